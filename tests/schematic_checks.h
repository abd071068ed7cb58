#pragma once

// Checks that hold for every declared schematic, whichever screen it draws:
// each connection-table row is one net of its own, wires meet chip pins at
// the chip's edge in line with the pin names, dots stand on branches only,
// and no wire runs over an indicator, a chip or a label. They report through
// GoogleTest as they go, naming the row, pin or segment at fault.

#include "draw/schematic.h"
#include "draw/schematic_nets.h"
#include "draw/schematic_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace schematic_checks {

using namespace schematic;

// The screens' background.
inline const QColor kFace(212, 208, 200);

inline std::string str(QPoint p)
{
    std::ostringstream os;
    os << "(" << p.x() << ", " << p.y() << ")";
    return os.str();
}

inline std::string str(const Segment &w)
{
    return str(w.at) + (w.vertical ? " down " : " across ") + std::to_string(w.length);
}

// The schematic painted on the screen's background.
inline QImage render(const Schematic &s, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kFace);
    QPainter p(&image);
    paint(p, s, kFace);
    return image;
}

// Every row of the connection table reaches all its ends through one net, no
// two rows share a net, and no wire is left that belongs to no row.
inline void expectEveryConnectionIsOneNetOfItsOwn(const Schematic &s)
{
    const Nets n = nets(s);
    std::set<int> used;
    for (const Connection &c : s.connections) {
        ASSERT_GE(c.ends.size(), 2u) << c.what.toStdString();
        const int net = n.at(c.ends.front().pixel);
        ASSERT_GE(net, 0) << c.what.toStdString() << " has no wire at " << str(c.ends.front().pixel);
        for (const Terminal &t : c.ends)
            EXPECT_EQ(n.at(t.pixel), net) << c.what.toStdString() << " does not reach " << str(t.pixel);
        EXPECT_TRUE(used.insert(net).second) << c.what.toStdString() << " shares its net with another row";
    }
    EXPECT_EQ(static_cast<int>(used.size()), n.count) << "a wire that belongs to no connection";
}

// Every chip end of a connection stands one pixel outside the chip's edge,
// between its top and bottom, with a horizontal wire arriving along the pin's
// row, 4 to 9 px below the pin's name. The named input pins met are added to
// `wiredInputs` (chip number, pin name) where it is given.
inline void expectWiresMeetPinsAtTheChipEdgeInLineWithTheirNames(
    const Schematic &s, std::set<std::pair<int, QString>> *wiredInputs = nullptr)
{
    const std::vector<Segment> all = conductors(s);
    for (const Connection &c : s.connections)
        for (const Terminal &t : c.ends) {
            if (t.chip == 0)
                continue;
            const std::string where = c.what.toStdString() + " at " + str(t.pixel);
            const Chip *chip = s.chip(t.chip);
            ASSERT_NE(chip, nullptr) << where << ": no chip DD" << t.chip;
            const QRect r = chip->rect();
            const int edge = t.side == Role::Input ? r.left() - 1 : r.right() + 1;
            EXPECT_EQ(t.pixel.x(), edge) << where;
            EXPECT_TRUE(t.pixel.y() > r.top() && t.pixel.y() < r.bottom()) << where;
            // The wire arrives along the pin's row.
            const QPoint outside = t.pixel + QPoint(t.side == Role::Input ? -1 : 1, 0);
            EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Segment &w) {
                return !w.vertical && w.rect().contains(t.pixel) && w.rect().contains(outside);
            })) << where;
            if (!t.pin.isEmpty()) {
                const auto label = chip->pin(t.side, t.pin);
                ASSERT_TRUE(label.has_value()) << where;
                const int below = t.pixel.y() - label->at.y();
                EXPECT_TRUE(below >= 4 && below <= 9) << where << ": " << below << " px below the name";
                if (wiredInputs && t.side == Role::Input)
                    wiredInputs->insert({t.chip, t.pin});
            }
        }
}

// A junction dot on every branch of the wiring, and no dot elsewhere.
inline void expectDotsStandWhereNetsBranchAndNowhereElse(const Schematic &s)
{
    const std::vector<QPoint> branches = branchPoints(conductors(s));
    for (const QPoint &p : branches)
        EXPECT_TRUE(std::any_of(s.dots.begin(), s.dots.end(), [&](const Dot &d) { return marks(d, p); }))
            << "no dot at the branch " << str(p);
    for (const Dot &d : s.dots)
        EXPECT_TRUE(std::any_of(branches.begin(), branches.end(), [&](QPoint p) { return marks(d, p); }))
            << "dot at " << str(d.at) << " marks no branch";
}

// None of `lines` crosses an indicator (its wider "0" box), a chip or a
// screen label, and all of them lie within `area`.
inline void expectRunClearOfIndicatorsChipsAndLabels(const Schematic &s, const std::vector<Segment> &lines,
                                                     QRect area)
{
    for (const Segment &w : lines) {
        const std::string seg = str(w);
        for (const IndicatorPlace &i : s.indicators)
            EXPECT_FALSE(w.rect().intersects(QRect(i.at, indicatorSize(0)))) << seg << " crosses Label" << i.label;
        for (const Chip &c : s.chips)
            EXPECT_FALSE(w.rect().intersects(c.rect())) << seg << " runs into " << c.designation().toStdString();
        for (const Label &l : s.labels)
            EXPECT_FALSE(w.rect().intersects(l.rect()))
                << seg << " runs under " << l.name.toStdString();
        EXPECT_TRUE(area.contains(w.rect())) << seg;
    }
}

// The digit an indicator shows, read off a grab of its screen's client: a
// red "1" or a blue "0" in the 5 x 11 box whose top-left corner is `at`;
// -1 where the box holds neither colour.
inline int indicatorDigit(const QImage &image, QPoint at)
{
    bool red = false, blue = false;
    for (int y = at.y(); y < at.y() + 11; ++y)
        for (int x = at.x(); x < at.x() + 5; ++x) {
            const QColor c = image.pixelColor(x, y);
            red = red || c == kRed;
            blue = blue || c == kBlue;
        }
    return red == blue ? -1 : (red ? 1 : 0);
}

} // namespace schematic_checks
