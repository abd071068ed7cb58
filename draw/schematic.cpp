/*
 * Supplies the operations behind the schematic's plain values: stamping chips from templates,
 * turning corner points into wire segments, making standard labels and finding elements by key.
 * Chip texts stay relative to their chip until pin() converts them, while segments and labels are
 * in client pixels from the start.
 */
#include "draw/schematic.h"

#include <cstdlib>
#include <stdexcept>

namespace schematic {

std::optional<Text> Chip::pin(Role side, const QString &name) const
{
    for (const Text &t : texts)
        if (t.role == side && t.text == name)
            return Text{t.text, at + t.at, t.style, t.role};
    return std::nullopt;
}

// The chip gets its own copy of the texts, so moving them later leaves the template as it was.
// Number 11 turns the "DD" text into "DD11".
Chip ChipTemplate::place(const QString &panel, int number, QPoint at) const
{
    Chip chip{panel, number, at, size, separators, texts};
    for (Text &t : chip.texts)
        if (t.role == Role::Designation)
            t.text = chip.designation();
    return chip;
}

// Surplus places are ignored, and texts beyond the end of the list stay where they were.
Chip &moveTexts(Chip &chip, Role role, const std::vector<QPoint> &places)
{
    size_t i = 0;
    for (Text &t : chip.texts)
        if (t.role == role && i < places.size())
            t.at = places[i++];
    return chip;
}

namespace {

// The first item whose key member equals the value, or nullptr.
template <class T, class K>
const T *findBy(const std::vector<T> &items, K T::*key, const K &value)
{
    for (const T &item : items)
        if (item.*key == value)
            return &item;
    return nullptr;
}

} // namespace

// The pointers lead into the schematic's own vectors and become invalid if those are resized or
// destroyed.
const Chip *Schematic::chip(int number) const { return findBy(chips, &Chip::number, number); }
const Label *Schematic::label(const QString &name) const { return findBy(labels, &Label::name, name); }
const BusLine *Schematic::bus(const QString &name) const { return findBy(buses, &BusLine::name, name); }
const Connection *Schematic::connection(const QString &what) const
{
    return findBy(connections, &Connection::what, what);
}
const ChipRole *Schematic::role(int chip) const { return findBy(roles, &ChipRole::chip, chip); }
const SignalName *Schematic::signalName(const QString &connection) const
{
    return findBy(signalNames, &SignalName::connection, connection);
}

// Corners (10, 5), (10, 20), (30, 20) give a vertical segment of length 16 at (10, 5) and a
// horizontal one of length 21 at (10, 20), both covering the shared corner. Fewer than two corners
// give nothing.
std::vector<Segment> route(std::initializer_list<QPoint> corners, int thickness)
{
    std::vector<Segment> out;
    const QPoint *prev = nullptr;
    for (const QPoint &p : corners) {
        if (prev) {
            if (prev->x() != p.x() && prev->y() != p.y())
                throw std::logic_error("wire corners must share a row or a column");
            // Two equal points count as horizontal and give a single segment of length 1.
            const bool vertical = prev->x() == p.x() && prev->y() != p.y();
            // Segments run right or down from their start, so the smaller coordinates are taken
            // whichever way the corners were listed.
            const QPoint start(std::min(prev->x(), p.x()), std::min(prev->y(), p.y()));
            const int length = 1 + std::abs(vertical ? p.y() - prev->y() : p.x() - prev->x());
            out.push_back({start, length, vertical, thickness});
        }
        prev = &p;
    }
    return out;
}

// The boxes of the labels' texts: "+" and "a" in the 11 px faces, a digit in
// the 8 px and the 9 px small face.
constexpr QSize kPlusBox(6, 12), kLetterBox(6, 12), kSubscriptDigitBox(4, 9), kDigitBox(5, 10);

Label supplyMark(const QString &name, QPoint at, const TextStyle &style) { return {name, {"+", at, style}, kPlusBox}; }

std::vector<Label> inputBitCaption(const QString &letterName, const QString &digitName, QPoint at,
                                   const QString &digit)
{
    // The digit's offset of 6 equals the letter box's width, so the two opaque boxes touch without
    // overlapping.
    return {{letterName, {"a", at, {Face::Sans, 11, kPurple}}, kLetterBox},
            {digitName, {digit, at + QPoint(6, 9), {Face::Small, 8, kPurple}}, kSubscriptDigitBox}};
}

Label busLineNumber(const QString &name, QPoint at, const QString &digit)
{
    return {name, {digit, at, {Face::Small, 9, kMaroon}}, kDigitBox};
}

QSize indicatorSize(int level) { return level == 1 ? QSize(3, 11) : QSize(5, 11); }

} // namespace schematic
