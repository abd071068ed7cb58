/*
 * Turns a declared schematic into lookup tables once, in the constructor, so that questions from
 * the pointer need no regrouping of wires. Two lists of rectangles, the visible parts of wires and
 * the indicator boxes, lead from a pixel to a net number. That number then indexes the net's
 * pieces, its connection and its indicator, from which names and levels follow. Chips are looked
 * up straight in the schematic.
 */
#include "draw/schematic_reading.h"

#include "draw/schematic_painter.h"

#include <QRegion>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>
#include <QCoreApplication>

namespace schematic {
namespace {

// Distance from a pixel to a rectangle, the larger of across and along.
int distance(QPoint p, const QRect &r)
{
    // Each term is 0 between the edges, so a pixel inside has distance 0; one 3 px left of the
    // rectangle and 1 px above it has 3.
    const int dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    const int dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return std::max(dx, dy);
}

// Where a connection's signal comes from: its chip output, or else the free
// end of a wire (the line coming in, a supply, a check box).
std::optional<QPoint> source(const Connection &c)
{
    // The first match in declared order wins; a connection with nothing but chip inputs has no
    // source.
    for (const Terminal &t : c.ends)
        if (t.chip != 0 && t.side == Role::Output)
            return t.pixel;
    for (const Terminal &t : c.ends)
        if (t.chip == 0)
            return t.pixel;
    return std::nullopt;
}

// The connection whose source an indicator stands beside, or nullptr.
const Connection *besideIndicator(const IndicatorPlace &indicator, const std::vector<Connection> &connections)
{
    const QRect box(indicator.at, indicatorSize(0));
    const Connection *best = nullptr;
    // Order of preference: below the box, then the nearer row, then the
    // nearer column.
    std::tuple<bool, int, int> bestRank{true, 0, 0};
    for (const Connection &c : connections) {
        const std::optional<QPoint> s = source(c);
        if (!s)
            continue;
        const int right = box.left() - s->x();
        const bool below = s->y() > box.bottom();
        // Counts the rows strictly between box and source. For a box over rows 10 to 19, a source
        // in row 22 gives 22 - 19 - 1 = 2 and one in row 7 gives 10 - 1 - 7 = 2; one level with
        // the box comes out negative and is passed over.
        const int gap = below ? s->y() - box.bottom() - 1 : box.top() - 1 - s->y();
        if (right < -1 || right > Reading::kIndicatorColumns || gap < 0 || gap > Reading::kIndicatorRows)
            continue;
        // false sorts before true, so a source below the box beats any above it; on equal ranks
        // the connection declared earlier stays.
        const std::tuple<bool, int, int> rank{!below, gap, std::abs(right)};
        if (!best || rank < bestRank) {
            best = &c;
            bestRank = rank;
        }
    }
    return best;
}

} // namespace

// Members are initialised in the order the class declares them, so schematic_ must come before
// nets_, which reads it. connection_ points into the schematic, which therefore has to stay in
// place.
Reading::Reading(Schematic declared)
    : schematic_(std::make_shared<const Schematic>(std::move(declared))), nets_(schematic::nets(*schematic_))
{
    const Schematic &schematic = *schematic_;
    // What shows of each wire: chips and the screen's labels hide the rest.
    QRegion cover;
    for (const Chip &c : schematic.chips)
        cover += c.rect();
    for (const Label &l : schematic.labels)
        cover += l.rect();
    // A wire with a chip across its middle falls into separate visible parts of the same net; a
    // wholly covered one gives none.
    for (size_t i = 0; i < nets_.segments.size(); ++i)
        for (const QRect &r : QRegion(nets_.segments[i].rect()) - cover)
            shown_.push_back({r, nets_.netOf[i]});

    pieces_.reserve(nets_.count);
    for (int net = 0; net < nets_.count; ++net)
        pieces_.push_back(schematic::pieces(schematic, nets_, net));

    connection_.assign(nets_.count, nullptr);
    for (const Connection &c : schematic.connections) {
        // The first end alone decides the net; if several connections land on one net, the first
        // declared is kept.
        const int net = c.ends.empty() ? -1 : nets_.at(c.ends.front().pixel);
        if (net >= 0 && !connection_[net])
            connection_[net] = &c;
    }

    indicator_.assign(nets_.count, 0);
    for (const IndicatorPlace &i : schematic.indicators)
        if (const Connection *c = besideIndicator(i, schematic.connections)) {
            const int net = nets_.at(c->ends.front().pixel);
            if (net < 0)
                continue;
            // 0 means no indicator yet. The first one gives the net its label, but the boxes of
            // later ones are kept too, so each leads to the net.
            if (indicator_[net] == 0)
                indicator_[net] = i.label;
            indicatorBoxes_.push_back({QRect(i.at, indicatorSize(0)), net});
        }
}

int Reading::netNear(QPoint pixel) const
{
    // Indicators cover no wire: on one, the pointer is on what it shows.
    for (const Shown &s : indicatorBoxes_)
        if (s.rect.contains(pixel))
            return s.net;
    // Starting one beyond kReach admits distances up to kReach itself; on a tie the earlier part
    // stays.
    int best = -1, bestDistance = kReach + 1;
    for (const Shown &s : shown_) {
        const int d = distance(pixel, s.rect);
        if (d < bestDistance) {
            best = s.net;
            bestDistance = d;
        }
    }
    return best;
}

const Chip *Reading::chipAt(QPoint pixel) const
{
    for (const Chip &c : schematic_->chips)
        if (c.rect().contains(pixel))
            return &c;
    return nullptr;
}

// at() throws for a number out of range, a negative one included, where connection() and
// indicator() answer null and 0.
const NetPieces &Reading::pieces(int net) const { return pieces_.at(static_cast<size_t>(net)); }

const Connection *Reading::connection(int net) const
{
    return net >= 0 && net < nets_.count ? connection_[static_cast<size_t>(net)] : nullptr;
}

int Reading::indicator(int net) const
{
    return net >= 0 && net < nets_.count ? indicator_[static_cast<size_t>(net)] : 0;
}

QString Reading::signalName(int net) const
{
    const Connection *c = connection(net);
    if (!c)
        return {};
    // A declared name goes first, then the first chip output among the ends, and last the
    // connection's own text.
    if (const SignalName *n = schematic_->signalName(c->what))
        return QCoreApplication::translate("SchematicTooltips", n->text.toUtf8().constData());
    for (const Terminal &t : c->ends) {
        if (t.chip == 0 || t.side != Role::Output)
            continue;
        if (!t.pin.isEmpty())
            return QCoreApplication::translate("SchematicReading", "DD%1, выход %2").arg(t.chip).arg(t.pin);
        // A chip with a direct and an inverted output, neither named.
        std::set<std::pair<int, int>> unnamed;
        // One output can appear in several connections, so outputs are told apart by their pixels.
        for (const Connection &other : schematic_->connections)
            for (const Terminal &o : other.ends)
                if (o.chip == t.chip && o.side == Role::Output && o.pin.isEmpty())
                    unnamed.insert({o.pixel.x(), o.pixel.y()});
        if (unnamed.size() < 2)
            return QCoreApplication::translate("SchematicReading", "DD%1, выход").arg(t.chip);
        // The bubble's box is widened by one column on the left, so a terminal directly beside it
        // there counts as inverted too.
        const bool inverted = std::any_of(schematic_->bubbles.begin(), schematic_->bubbles.end(), [&](const Bubble &b) {
            return b.rect().adjusted(-1, 0, 0, 0).contains(t.pixel);
        });
        return QStringLiteral("DD%1, %2").arg(t.chip).arg(inverted ? QCoreApplication::translate("SchematicReading", "инверсный выход")
                                                                    : QCoreApplication::translate("SchematicReading", "прямой выход"));
    }
    return c->what;
}

std::optional<int> Reading::fixedLevel(int net) const
{
    // There is no value for a net without a connection or whose signal has no declared name.
    if (const Connection *c = connection(net))
        if (const SignalName *n = schematic_->signalName(c->what))
            return n->level;
    return std::nullopt;
}

QString Reading::chipText(const Chip &chip) const
{
    // The result is rich text, so the role's text is escaped first and &nbsp; put in afterwards;
    // the other way round its ampersand would be escaped and shown.
    const QString designation = QStringLiteral("<b>%1</b>").arg(chip.designation());
    const ChipRole *role = schematic_->role(chip.number);
    if (!role)
        return designation;
    // A dash never starts a line of the wrapped text.
    const QString text = QCoreApplication::translate("SchematicTooltips", role->text.toUtf8().constData())
                             .toHtmlEscaped().replace(QStringLiteral(" —"), QStringLiteral("&nbsp;—"));
    return designation + QStringLiteral("<br>") + text;
}

} // namespace schematic
