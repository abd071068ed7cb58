/*
 * Draws a schematic in a fixed stacking order and runs the widget that lights the net under the
 * pointer. A mouse move asks the reading for the nearest net; light() stores it and schedules a
 * repaint of the old and new nets' areas, and paintEvent() hands the lit pieces and the dirty
 * region to paint(). Tooltip texts come from toolTipAt(), where a net goes before a chip. After
 * levelsChanged() an application-wide event filter waits for a key release to show the tooltip
 * again, unless clearLight() removes it first.
 */
#include "draw/schematic_painter.h"

#include "draw/fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace schematic {
namespace {

const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);

// Each string is one pixel row, from the origin down; '#' paints and any other character leaves
// what is there.
void pixels(QPainter &p, QPoint origin, std::initializer_list<const char *> rows, const QColor &colour)
{
    int y = origin.y();
    for (const char *row : rows) {
        for (int x = 0; row[x]; ++x)
            if (row[x] == '#')
                p.fillRect(origin.x() + x, y, 1, 1, colour);
        ++y;
    }
}

void outline(QPainter &p, const QRect &r)
{
    p.fillRect(r.x(), r.y(), r.width(), 1, kBlack);
    p.fillRect(r.x(), r.bottom(), r.width(), 1, kBlack);
    p.fillRect(r.x(), r.y(), 1, r.height(), kBlack);
    p.fillRect(r.right(), r.y(), 1, r.height(), kBlack);
}

void drawText(QPainter &p, const Text &t, QPoint origin, const QFont &f)
{
    p.setFont(f);
    p.setPen(t.style.colour);
    // Text positions mark the top left corner, while QPainter::drawText() takes the baseline,
    // hence the ascent.
    p.drawText(origin + t.at + QPoint(0, QFontMetrics(f).ascent()), t.text);
}

// A chip's text in its font; a designation that would run into the next
// separator or the chip's edge ("DD17" between the register's columns) is
// set a pixel closer.
QFont fitted(const Chip &chip, const Text &t)
{
    QFont f = fontOf(t.style);
    if (t.role != Role::Designation)
        return f;
    int limit = chip.size.width() - 1;
    // A limit is a 1 px wide separator right of the text's start that begins no lower than the
    // text. With text at x 10 and such a line at x 30, an advance of 22 exceeds the 20 px of room,
    // so the spacing shrinks by 1.
    for (const QRect &s : chip.separators)
        if (s.width() == 1 && s.x() > t.at.x() && s.top() <= t.at.y())
            limit = std::min(limit, s.x());
    if (QFontMetrics(f).horizontalAdvance(t.text) > limit - t.at.x())
        f.setLetterSpacing(QFont::AbsoluteSpacing, f.letterSpacing() - 1);
    return f;
}

void paintChip(QPainter &p, const Chip &chip, const QColor &face)
{
    const QRect r = chip.rect();
    p.save();
    // Cuts off text that overruns the chip; restore() lifts the clip again for later drawing.
    p.setClipRect(r);
    p.fillRect(r, face);
    // Raised bevel: highlight along the top and left, shadow along the
    // bottom and right (the shadow owns the two far corners).
    p.fillRect(r.x(), r.y(), r.width() - 1, 1, kHighlight);
    p.fillRect(r.x(), r.y(), 1, r.height() - 1, kHighlight);
    p.fillRect(r.x(), r.bottom(), r.width(), 1, kShadow);
    p.fillRect(r.right(), r.y(), 1, r.height(), kShadow);
    for (const QRect &s : chip.separators)
        p.fillRect(s.translated(chip.at), kBlack);
    for (const Text &t : chip.texts)
        drawText(p, t, chip.at, fitted(chip, t));
    p.restore();
}

} // namespace

QFont fontOf(const TextStyle &style)
{
    QFont f = style.face == Face::Sans    ? fonts::sans(style.pixels)
              : style.face == Face::Serif ? fonts::serif(style.pixels)
                                          : fonts::small(style.pixels);
    if (style.spacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, style.spacing);
    return f;
}

QRect litRect(const Segment &w)
{
    if (w.thickness != 1)
        return w.rect();
    // A vertical wire at (10, 5) of length 20 covers x 10 to 11 and y 5 to 25. A horizontal one
    // reaching its foot from the left, at y 24, covers rows 24 to 25 up to x 11, so the corner is
    // filled.
    return w.vertical ? QRect(w.at.x(), w.at.y(), 2, w.length + 1) : QRect(w.at.x(), w.at.y(), w.length + 1, 2);
}

QRegion litArea(const NetPieces &lit)
{
    // Has to take in whatever paintIn() draws for a lit net: light() repaints only this area, and
    // a pixel left out would keep its old colour.
    QRegion area;
    for (const Segment &w : lit.segments)
        area += litRect(w);
    for (const Dot &d : lit.dots)
        area += d.rect();
    for (const QRect &r : lit.busStretches)
        area += r;
    return area;
}

namespace {

void dot(QPainter &p, const Dot &d, const QColor &colour)
{
    pixels(p, d.rect().topLeft() + QPoint(d.wide ? 1 : 0, 0), {".##.", "####", "####", ".##."}, colour);
}

void paintIn(QPainter &p, const Schematic &s, const QColor &face, const NetPieces *lit, const QRegion *area)
{
    // Without an area everything is drawn. Items that reach in are drawn whole, and the lit net
    // without any test, so the painter's clip must keep them off what is stacked above them
    // outside the area.
    const auto reaches = [area](const QRect &r) { return !area || area->intersects(r); };
    for (const Segment &w : s.wires)
        if (reaches(w.rect()))
            p.fillRect(w.rect(), kBlack);
    for (const BusLine &b : s.buses)
        for (const Segment &w : b.segments)
            if (reaches(w.rect()))
                p.fillRect(w.rect(), kBlack);
    for (const Bracket &b : s.brackets)
        if (reaches(b.rect))
            outline(p, b.rect);
    for (const Resistor &r : s.resistors)
        if (reaches(r.rect()))
            outline(p, r.rect());
    for (const Dot &d : s.dots)
        if (reaches(d.rect()))
            dot(p, d, kBlack);
    if (lit) {
        // Over every other wire, so that the lit net runs on unbroken across
        // a plain crossing.
        for (const Segment &w : lit->segments)
            p.fillRect(litRect(w), kLitNet);
        for (const QRect &r : lit->busStretches)
            p.fillRect(r, kLitNet);
        for (const Dot &d : lit->dots)
            dot(p, d, kLitNet);
    }
    for (const Bubble &b : s.bubbles) {
        // The circle only; what lies beneath shows through its interior.
        if (reaches(b.rect()))
            pixels(p, b.at, {".###.", "#...#", "#...#", "#...#", ".###."}, kBlack);
    }
    for (const Chip &c : s.chips)
        if (reaches(c.rect()))
            paintChip(p, c, face);
    for (const Label &l : s.labels) {
        const QRect r = l.rect();
        if (!reaches(r))
            continue;
        p.fillRect(r, face);
        // A label's text is already in canvas coordinates, so it gets no origin, unlike a chip's.
        drawText(p, l.text, {}, fontOf(l.text.style));
    }
}

} // namespace

void paint(QPainter &p, const Schematic &s, const QColor &face, const NetPieces *lit)
{
    paintIn(p, s, face, lit, nullptr);
}

void paint(QPainter &p, const Schematic &s, const QColor &face, const NetPieces *lit, const QRegion &area)
{
    paintIn(p, s, face, lit, &area);
}

SchematicView::SchematicView(Schematic schematic, QWidget *parent)
    : QWidget(parent), reading_(std::move(schematic))
{
    // Qt does not clear the background of an opaque widget, so paintEvent() must fill its whole
    // region. Mouse tracking brings moves with no button held, which the lighting depends on.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    if (parent)
        resize(parent->size());
}

void SchematicView::light(int net)
{
    if (net == lit_)
        return;
    // The old net's area is needed to turn it dark, the new one's to light it. `net` must be below
    // the net count, as Reading::pieces() throws otherwise.
    QRegion changed;
    if (lit_ >= 0)
        changed += litArea(reading_.pieces(lit_));
    lit_ = net;
    if (lit_ >= 0)
        changed += litArea(reading_.pieces(lit_));
    update(changed);
}

void SchematicView::clearLight()
{
    light(-1);
    // Needed even when no net was lit and light() returned early: a filter left in place would
    // still react to the next key release.
    qApp->removeEventFilter(this);
    QToolTip::hideText();
}

void SchematicView::levelsChanged()
{
    // The net under the pointer stays lit (the pointer has not moved, or it
    // would have been put out or moved on), and its tooltip tells the level
    // now. A key that stepped hides any tooltip when it is let go, so the
    // tooltip comes again once the key's release has gone by.
    if (lit_ < 0)
        return;
    showNetTip();
    qApp->installEventFilter(this);
}

void SchematicView::showNetTip()
{
    // Checked here because the timer set in eventFilter() can fire after the net has gone dark.
    if (lit_ >= 0)
        QToolTip::showText(mapToGlobal(pointer_), toolTipAt(pointer_), this);
}

bool SchematicView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        // The first release of any key ends the wait. The zero timer runs once control is back in
        // the event loop, after this release has been dealt with; with `this` as context it is
        // dropped if the view is destroyed.
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, &SchematicView::showNetTip);
    }
    return QWidget::eventFilter(watched, event);
}

QString SchematicView::toolTipAt(QPoint pixel) const
{
    const int net = reading_.netNear(pixel);
    // The net's text stands even if it is empty; the chip is not tried then.
    if (net >= 0)
        return netText_ ? netText_(net) : reading_.signalName(net);
    if (const Chip *chip = reading_.chipAt(pixel))
        return reading_.chipText(*chip);
    return {};
}

bool SchematicView::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QString text = toolTipAt(help->pos());
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // A chip's tooltip goes when the pointer leaves the chip; a net's when
    // the pointer leaves the net (mouseMoveEvent).
    const Chip *chip = reading_.netNear(help->pos()) < 0 ? reading_.chipAt(help->pos()) : nullptr;
    // An empty rectangle ties the tooltip to no area, which leaves hiding it to mouseMoveEvent().
    QToolTip::showText(help->globalPos(), text, this, chip ? chip->rect() : QRect());
    return true;
}

void SchematicView::mouseMoveEvent(QMouseEvent *event)
{
    // Stored even when the net stays the same, because showNetTip() places its tooltip here.
    pointer_ = event->position().toPoint();
    const int net = reading_.netNear(pointer_);
    if (net != lit_) {
        light(net);
        QToolTip::hideText();
    }
    QWidget::mouseMoveEvent(event);
}

void SchematicView::leaveEvent(QEvent *event)
{
    clearLight();
    QWidget::leaveEvent(event);
}

void SchematicView::hideEvent(QHideEvent *event)
{
    // A hidden view gets no mouse moves that could put the net out later.
    clearLight();
    QWidget::hideEvent(event);
}

void SchematicView::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QColor face = palette().color(QPalette::Window);
    const QRegion &area = event->region();
    for (const QRect &r : area)
        p.fillRect(r, face);
    paint(p, reading_.schematic(), face, lit_ >= 0 ? &reading_.pieces(lit_) : nullptr, area);
}

} // namespace schematic
