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

Chip ChipTemplate::place(const QString &panel, int number, QPoint at) const
{
    Chip chip{panel, number, at, size, separators, texts};
    for (Text &t : chip.texts)
        if (t.role == Role::Designation)
            t.text = chip.designation();
    return chip;
}

Chip &moveTexts(Chip &chip, Role role, const std::vector<QPoint> &places)
{
    size_t i = 0;
    for (Text &t : chip.texts)
        if (t.role == role && i < places.size())
            t.at = places[i++];
    return chip;
}

const Chip *Schematic::chip(int number) const
{
    for (const Chip &c : chips)
        if (c.number == number)
            return &c;
    return nullptr;
}

const Label *Schematic::label(const QString &name) const
{
    for (const Label &l : labels)
        if (l.name == name)
            return &l;
    return nullptr;
}

const BusLine *Schematic::bus(const QString &name) const
{
    for (const BusLine &b : buses)
        if (b.name == name)
            return &b;
    return nullptr;
}

const Connection *Schematic::connection(const QString &what) const
{
    for (const Connection &c : connections)
        if (c.what == what)
            return &c;
    return nullptr;
}

const ChipRole *Schematic::role(int chip) const
{
    for (const ChipRole &r : roles)
        if (r.chip == chip)
            return &r;
    return nullptr;
}

const SignalName *Schematic::signalName(const QString &connection) const
{
    for (const SignalName &n : signalNames)
        if (n.connection == connection)
            return &n;
    return nullptr;
}

std::vector<Segment> route(std::initializer_list<QPoint> corners, int thickness)
{
    std::vector<Segment> out;
    const QPoint *prev = nullptr;
    for (const QPoint &p : corners) {
        if (prev) {
            if (prev->x() != p.x() && prev->y() != p.y())
                throw std::logic_error("wire corners must share a row or a column");
            const bool vertical = prev->x() == p.x() && prev->y() != p.y();
            const QPoint start(std::min(prev->x(), p.x()), std::min(prev->y(), p.y()));
            const int length = 1 + std::abs(vertical ? p.y() - prev->y() : p.x() - prev->x());
            out.push_back({start, length, vertical, thickness});
        }
        prev = &p;
    }
    return out;
}

Label supplyMark(const QString &name, QPoint at, const TextStyle &style) { return {name, {"+", at, style}}; }

std::vector<Label> inputBitCaption(const QString &letterName, const QString &digitName, QPoint at,
                                   const QString &digit)
{
    return {{letterName, {"a", at, {Face::Sans, 11, kPurple}}},
            {digitName, {digit, at + QPoint(6, 9), {Face::Small, 8, kPurple}}}};
}

Label busLineNumber(const QString &name, QPoint at, const QString &digit)
{
    return {name, {digit, at, {Face::Small, 9, kMaroon}}};
}

QSize indicatorSize(int level) { return level == 1 ? QSize(3, 11) : QSize(5, 11); }

} // namespace schematic
