/*
 * Paints a schematic onto a QPainter out of one-pixel fills, filled rectangles and text. paint()
 * goes kind by kind, wires first and labels last, so what comes later covers what came before.
 * Drawing and measuring text both take their font from fontOf(), so a label's background fits its
 * letters. SchematicView fills itself with the window colour and hands paint() the same colour as
 * the face of chips and labels.
 */
#include "app/schematic_painter.h"

#include "app/fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace schematic {
namespace {

const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);

// Each '#' fills one pixel, counted from origin; other characters leave what was painted there
// before.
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
    // QRect::bottom() is y + height - 1, so the edge stays inside: y 10 and height 5 put it at 14.
    p.fillRect(r.x(), r.bottom(), r.width(), 1, kBlack);
    p.fillRect(r.x(), r.y(), 1, r.height(), kBlack);
    p.fillRect(r.right(), r.y(), 1, r.height(), kBlack);
}

void drawText(QPainter &p, const Text &t, QPoint origin)
{
    const QFont f = fontOf(t.style);
    p.setFont(f);
    p.setPen(t.style.colour);
    // QPainter takes the baseline here, so the ascent is added to make t.at the top of the text.
    p.drawText(origin + t.at + QPoint(0, QFontMetrics(f).ascent()), t.text);
}

void paintChip(QPainter &p, const Chip &chip, const QColor &face)
{
    const QRect r = chip.rect();
    p.save();
    // Text wider than the chip is cut at its edge; restore() lifts the clip again.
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
        drawText(p, t, chip.at);
    p.restore();
}

} // namespace

QFont fontOf(const TextStyle &style)
{
    switch (style.face) {
    case Face::Small:
        return fonts::small(style.pixels);
    case Face::Sans:
        return fonts::sans(style.pixels);
    case Face::Serif:
        return fonts::serif(style.pixels);
    }
    return fonts::small(style.pixels);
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
    for (const Bracket &b : s.brackets)
        outline(p, b.rect);
    for (const Resistor &r : s.resistors)
        outline(p, r.rect());
    // The pattern is 4 pixels wide; for a wide dot it starts one pixel in, so a left edge of 20
    // fills columns 21 to 24.
    for (const Dot &d : s.dots)
        pixels(p, d.rect().topLeft() + QPoint(d.wide ? 1 : 0, 0), {".##.", "####", "####", ".##."}, kBlack);
    for (const Bubble &b : s.bubbles) {
        // The circle only; what lies beneath shows through its interior.
        pixels(p, b.at, {".###.", "#...#", "#...#", "#...#", ".###."}, kBlack);
    }
    for (const Chip &c : s.chips)
        paintChip(p, c, face);
    for (const Label &l : s.labels) {
        // Blanks the wires under the label before its text is drawn.
        p.fillRect(QRect(l.text.at, labelSize(l.text)), face);
        drawText(p, l.text, {});
    }
}

SchematicView::SchematicView(const Schematic &schematic, QWidget *parent) : QWidget(parent), schematic_(schematic)
{
    // Qt does not clear the background first, so paintEvent() must fill the whole widget.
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
