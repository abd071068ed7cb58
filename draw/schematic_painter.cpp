#include "draw/schematic_painter.h"

#include "draw/fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace schematic {
namespace {

const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);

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

QSize labelSize(const Text &text)
{
    const QFontMetrics m(fontOf(text.style));
    return {m.horizontalAdvance(text.text), m.height()};
}

void paint(QPainter &p, const Schematic &s, const QColor &face)
{
    for (const Segment &w : s.wires)
        p.fillRect(w.rect(), kBlack);
    for (const BusLine &b : s.buses)
        for (const Segment &w : b.segments)
            p.fillRect(w.rect(), kBlack);
    for (const Bracket &b : s.brackets)
        outline(p, b.rect);
    for (const Resistor &r : s.resistors)
        outline(p, r.rect());
    for (const Dot &d : s.dots)
        pixels(p, d.rect().topLeft() + QPoint(d.wide ? 1 : 0, 0), {".##.", "####", "####", ".##."}, kBlack);
    for (const Bubble &b : s.bubbles) {
        // The circle only; what lies beneath shows through its interior.
        pixels(p, b.at, {".###.", "#...#", "#...#", "#...#", ".###."}, kBlack);
    }
    for (const Chip &c : s.chips)
        paintChip(p, c, face);
    for (const Label &l : s.labels) {
        p.fillRect(QRect(l.text.at, labelSize(l.text)), face);
        drawText(p, l.text, {}, fontOf(l.text.style));
    }
}

SchematicView::SchematicView(Schematic schematic, QWidget *parent)
    : QWidget(parent), schematic_(std::move(schematic))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (parent)
        resize(parent->size());
}

void SchematicView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor face = palette().color(QPalette::Window);
    p.fillRect(rect(), face);
    paint(p, schematic_, face);
}

} // namespace schematic
