#pragma once

#include "draw/schematic.h"

#include <vector>

// Reading the wiring back from a schematic's declaration: which pieces of
// wire form one net, where nets branch, where wires merely cross.
namespace schematic {

// Everything that carries one signal on the drawing: the wire segments and
// the three visible sides (top, left, bottom) of every tie bracket. Bus lines
// carry several signals and are not among them (see nets(Schematic)).
std::vector<Segment> conductors(const Schematic &schematic);

struct Nets {
    std::vector<Segment> segments;
    std::vector<int> netOf; // net number of each segment
    int count = 0;

    // The net that covers the pixel, or -1 where no wire lies.
    int at(QPoint pixel) const;
    // The segments of one net.
    std::vector<Segment> members(int net) const;
};

// Groups segments into nets. Two segments are joined where they share a
// pixel at the end of either one (a corner, a tee, a straight run on) or run
// along each other; two segments that cross, neither ending there, are
// joined only where a junction dot covers the crossing.
Nets nets(const std::vector<Segment> &segments, const std::vector<Dot> &dots);

// The nets of a whole schematic: its conductors grouped as above, and, for
// every bus line, the wires that join it for the same signal made one net.
Nets nets(const Schematic &schematic);

// Everything drawn for one net: its wire segments and bracket sides, the
// junction dots on it, and the stretches of bus line that carry its signal
// (each 2 px thick, as the bus is).
struct NetPieces {
    std::vector<Segment> segments;
    std::vector<Dot> dots;
    std::vector<QRect> busStretches;
};

// The pieces of `net` among the nets of `schematic`. A dot belongs to the net
// whose junction it marks; a bus line carries the net's signal between the
// outermost joints that join the net's wires to it.
NetPieces pieces(const Schematic &schematic, const Nets &nets, int net);

// The stretch of a bus line between the outermost of the given pixels (each
// on the bus), following the line round its corners, as parts of its
// segments. A bus line is a chain: each segment meets the next at a corner.
// A pixel within the bus's thickness of an end of the chain takes the end
// with it. Fewer than two pixels on the bus give no stretch.
std::vector<QRect> busStretch(const BusLine &bus, const std::vector<QPoint> &joints);

// Pixels where three or four arms of 1 px wire meet: tees and joined
// crossings. Plain crossings (two runs passing through each other) are not
// branches.
std::vector<QPoint> branchPoints(const std::vector<Segment> &segments);

// Pixels where two 1 px wires pass through each other, neither ending there.
std::vector<QPoint> crossings(const std::vector<Segment> &segments);

// Whether a junction dot stands on the junction at `pixel`: its box's left
// edge two pixels left of the vertical wire, its top one or two pixels above
// the horizontal wire.
bool marks(const Dot &dot, QPoint pixel);

} // namespace schematic
