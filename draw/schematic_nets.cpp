/*
 * Groups wire segments into nets with a union-find, then answers questions about them: the net at
 * a pixel, everything drawn for a net, where wires branch or cross. Both nets() overloads join
 * touching segments first and number the groups last; the one for a whole schematic merges wires
 * that share a bus signal in between. pieces() needs the Nets built from the same schematic, since
 * it matches dots and bus joints to net numbers by pixel. Branches and crossings come from the
 * segments alone.
 */
#include "draw/schematic_nets.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <utility>

namespace schematic {
namespace {

// QPoint has no ordering of its own and std::map needs one. With x compared first, branchPoints()
// and crossings() list their pixels column by column.
struct PointLess {
    bool operator()(QPoint a, QPoint b) const { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); }
};

int find(std::vector<int> &parent, int i)
{
    // A root is its own parent. Each step hangs i on its grandparent, which shortens the path for
    // later calls, so even a lookup writes to `parent`.
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

// Whether the overlap of two crossing segments reaches an end of `s`.
bool endsWithin(const Segment &s, const QRect &overlap)
{
    const QRect r = s.rect();
    // Only the axis the segment runs along counts: a horizontal one over x 0 to 20 meets a
    // vertical one at x 20 on its own right edge, so it ends there.
    return s.vertical ? (overlap.top() == r.top() || overlap.bottom() == r.bottom())
                      : (overlap.left() == r.left() || overlap.right() == r.right());
}

bool contains(const Segment &s, QPoint p) { return s.rect().contains(p); }

} // namespace

std::vector<Segment> conductors(const Schematic &schematic)
{
    std::vector<Segment> out = schematic.wires;
    for (const Bracket &b : schematic.brackets) {
        const QRect r = b.rect;
        out.push_back({r.topLeft(), r.width(), false});
        out.push_back({r.topLeft(), r.height(), true});
        out.push_back({r.bottomLeft(), r.width(), false});
    }
    return out;
}

int Nets::at(QPoint pixel) const
{
    // The first segment covering the pixel wins, so where two separate nets cross, the wire listed
    // earlier gives the answer.
    for (size_t i = 0; i < segments.size(); ++i)
        if (contains(segments[i], pixel))
            return netOf[i];
    return -1;
}

std::vector<Segment> Nets::members(int net) const
{
    std::vector<Segment> out;
    for (size_t i = 0; i < segments.size(); ++i)
        if (netOf[i] == net)
            out.push_back(segments[i]);
    return out;
}

namespace {

// Union-find over the segments: joined where they touch as the drawing
// shows it.
std::vector<int> joinTouching(const std::vector<Segment> &segments, const std::vector<Dot> &dots)
{
    const int n = static_cast<int>(segments.size());
    std::vector<int> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const Segment &a = segments[i], &b = segments[j];
            const QRect overlap = a.rect() & b.rect();
            // Segments that lie side by side without a common pixel have an empty overlap and stay
            // apart.
            if (overlap.isEmpty())
                continue;
            bool joined = a.vertical == b.vertical || endsWithin(a, overlap) || endsWithin(b, overlap);
            if (!joined)
                joined = std::any_of(dots.begin(), dots.end(),
                                     [&](const Dot &d) { return d.rect().intersects(overlap); });
            // Joins the two whole groups by their roots; setting parent[i] itself could tear i out
            // of the group it is already in.
            if (joined)
                parent[find(parent, i)] = find(parent, j);
        }
    return parent;
}

Nets numbered(const std::vector<Segment> &segments, std::vector<int> &parent)
{
    const int n = static_cast<int>(segments.size());
    Nets out;
    out.segments = segments;
    out.netOf.resize(n);
    // Roots are arbitrary segment indices, so net numbers are handed out as groups first appear
    // and run from 0 to count - 1 without gaps: roots 4, 4, 2, 4, 4 become 0, 0, 1, 0, 0.
    std::map<int, int> numbers;
    for (int i = 0; i < n; ++i) {
        const int root = find(parent, i);
        auto it = numbers.find(root);
        if (it == numbers.end())
            it = numbers.emplace(root, out.count++).first;
        out.netOf[i] = it->second;
    }
    return out;
}

} // namespace

Nets nets(const std::vector<Segment> &segments, const std::vector<Dot> &dots)
{
    std::vector<int> parent = joinTouching(segments, dots);
    return numbered(segments, parent);
}

Nets nets(const Schematic &schematic)
{
    const std::vector<Segment> segments = conductors(schematic);
    std::vector<int> parent = joinTouching(segments, schematic.dots);
    // The first wire seen at each bus signal; later joints of the same signal
    // join theirs to it.
    std::map<std::pair<QString, int>, int> first;
    for (const BusJoint &j : schematic.joints) {
        int wire = -1;
        for (size_t i = 0; i < segments.size() && wire < 0; ++i)
            if (contains(segments[i], j.pixel))
                wire = static_cast<int>(i);
        // A joint whose pixel lies on no conductor joins nothing.
        if (wire < 0)
            continue;
        auto [it, fresh] = first.emplace(std::pair(j.bus, j.signal), wire);
        if (!fresh)
            parent[find(parent, wire)] = find(parent, it->second);
    }
    return numbered(segments, parent);
}

namespace {

int along(const Segment &s, QPoint p) { return s.vertical ? p.y() : p.x(); }

} // namespace

std::vector<QRect> busStretch(const BusLine &bus, const std::vector<QPoint> &joints)
{
    const std::vector<Segment> &seg = bus.segments;
    if (joints.size() < 2 || seg.empty())
        return {};
    // The chain as a run of points along the segments' axes: the free end of
    // the first segment, the corner of each segment with the next, the free
    // end of the last one.
    const size_t n = seg.size();
    std::vector<QPoint> corner(n + 1);
    for (size_t i = 0; i + 1 < n; ++i)
        corner[i + 1] = (seg[i].rect() & seg[i + 1].rect()).topLeft();
    // A segment may be declared in either direction, so its free end is whichever end lies farther
    // from the corner.
    const auto farEnd = [](const Segment &s, QPoint near) {
        return std::abs(along(s, s.at) - along(s, near)) >= std::abs(along(s, s.end()) - along(s, near)) ? s.at
                                                                                                         : s.end();
    };
    corner[0] = n > 1 ? farEnd(seg[0], corner[1]) : seg[0].at;
    corner[n] = n > 1 ? farEnd(seg[n - 1], corner[n - 1]) : seg[0].end();
    // Distance along the chain to the start of each segment.
    std::vector<int> start(n + 1, 0);
    for (size_t i = 0; i < n; ++i)
        start[i + 1] = start[i] + std::abs(along(seg[i], corner[i + 1]) - along(seg[i], corner[i]));

    int lo = std::numeric_limits<int>::max(), hi = std::numeric_limits<int>::min(), found = 0;
    for (QPoint p : joints)
        for (size_t i = 0; i < n; ++i)
            if (contains(seg[i], p)) {
                // Example: a 2 px thick bus runs right from (0, 0) for 102 px and turns down at x
                // 100. Joints at (40, 0) and (100, 30) get distances 40 and 100 + 30 = 130.
                const int d = start[i] + std::abs(along(seg[i], p) - along(seg[i], corner[i]));
                lo = std::min(lo, d);
                hi = std::max(hi, d);
                ++found;
                // A joint in a corner lies on two segments; it counts once, on the earlier.
                break;
            }
    if (found < 2)
        return {};
    // A joint within the bus's thickness of an end takes the end with it.
    const int thickness = seg.front().thickness;
    if (lo < thickness)
        lo = 0;
    if (hi > start[n] - thickness)
        hi = start[n];

    std::vector<QRect> out;
    for (size_t i = 0; i < n; ++i) {
        // The stretch's share of this segment, still as distance along the chain. In the example
        // the first segment gets 40 to 100 and the second 100 to 130.
        const int a = std::max(lo, start[i]), b = std::min(hi, start[i + 1]);
        if (a > b)
            continue;
        const int origin = along(seg[i], corner[i]);
        // The chain may run towards smaller coordinates on this segment; the sign turns distances
        // back into pixels, and min and max then put the ends in ascending order.
        const int sign = along(seg[i], corner[i + 1]) >= origin ? 1 : -1;
        const int from = std::min(origin + sign * (a - start[i]), origin + sign * (b - start[i]));
        const int to = std::max(origin + sign * (a - start[i]), origin + sign * (b - start[i])) +
                       seg[i].thickness - 1; // to the far side of a corner
        const QRect r = seg[i].rect();
        const QRect part = seg[i].vertical ? QRect(r.x(), from, r.width(), to - from + 1)
                                           : QRect(from, r.y(), to - from + 1, r.height());
        // The added thickness can reach past the segment, so the part is cut back to it. The
        // example's first part covers x 40 to 101, corner included.
        out.push_back(part & r);
    }
    return out;
}

NetPieces pieces(const Schematic &schematic, const Nets &nets, int net)
{
    NetPieces out;
    out.segments = nets.members(net);
    for (const Dot &d : schematic.dots) {
        // The junction lies under the third column of the box, in its second
        // or third row.
        const QRect r = d.rect();
        if (nets.at({r.x() + 2, r.y() + 1}) == net || nets.at({r.x() + 2, r.y() + 2}) == net)
            out.dots.push_back(d);
    }
    // Kept apart by bus and signal, because a stretch is measured along a single bus.
    std::map<std::pair<QString, int>, std::vector<QPoint>> carried;
    for (const BusJoint &j : schematic.joints)
        if (nets.at(j.pixel) == net)
            carried[{j.bus, j.signal}].push_back(j.pixel);
    for (const auto &[signal, joints] : carried)
        if (const BusLine *bus = schematic.bus(signal.first)) {
            const std::vector<QRect> stretch = busStretch(*bus, joints);
            out.busStretches.insert(out.busStretches.end(), stretch.begin(), stretch.end());
        }
    return out;
}

namespace {

// Directions in which 1 px wire runs on from a pixel: bit 0 left, 1 right,
// 2 up, 3 down; and whether any segment ends there.
std::map<QPoint, std::pair<int, bool>, PointLess> arms(const std::vector<Segment> &segments)
{
    std::map<QPoint, std::pair<int, bool>, PointLess> at;
    for (const Segment &s : segments) {
        if (s.thickness != 1)
            continue;
        const QPoint step = s.vertical ? QPoint(0, 1) : QPoint(1, 0);
        const int back = s.vertical ? 4 : 1, forward = s.vertical ? 8 : 2;
        for (int k = 0; k < s.length; ++k) {
            // A new entry starts with no directions and no end; segments that share the pixel add
            // to the same entry. A horizontal run passing through sets 1 and 2, and a vertical one
            // starting there adds 8: three arms, a tee.
            auto &[dirs, ends] = at[s.at + step * k];
            if (k > 0)
                dirs |= back;
            if (k < s.length - 1)
                dirs |= forward;
            if (k == 0 || k == s.length - 1)
                ends = true;
        }
    }
    return at;
}

int bits(int v) { return std::popcount(static_cast<unsigned>(v)); }

} // namespace

std::vector<QPoint> branchPoints(const std::vector<Segment> &segments)
{
    std::vector<QPoint> out;
    for (const auto &[p, a] : arms(segments)) {
        const int n = bits(a.first);
        // Four arms count only if a segment ends on the pixel; otherwise crossings() lists it.
        // Dots play no part, and a plain corner, with two arms, is in neither list.
        if (n == 3 || (n == 4 && a.second))
            out.push_back(p);
    }
    return out;
}

std::vector<QPoint> crossings(const std::vector<Segment> &segments)
{
    std::vector<QPoint> out;
    for (const auto &[p, a] : arms(segments))
        if (bits(a.first) == 4 && !a.second)
            out.push_back(p);
    return out;
}

bool marks(const Dot &dot, QPoint pixel)
{
    // These are the same two pixels that pieces() probes, so the two places must change together.
    const QRect r = dot.rect();
    return pixel.x() == r.x() + 2 && (pixel.y() == r.y() + 1 || pixel.y() == r.y() + 2);
}

} // namespace schematic
