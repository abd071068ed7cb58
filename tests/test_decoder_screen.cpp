/*
 * Checks the decoder's drawing both as declared data and as pixels on the running screen. Two
 * small drawings first pin down how bus lines are painted and how joints tie wires into nets. The
 * DecoderDrawing tests then examine the Schematic from decoderSchematic(): element counts, nets,
 * dots, crossings and clearances. The DecoderSchematicScreen tests run the program, step it with
 * Button1 and compare the indicators, or a grabbed image of the form, with the levels expected.
 */
#include "fixture.h"
#include "schematic_checks.h"

#include "draw/indicator.h"
#include "draw/schematic.h"
#include "draw/schematic_nets.h"
#include "draw/schematic_painter.h"
#include "draw/schematic_templates.h"
#include "model/decoder_circuit.h"
#include "decoder/decoder_schematic.h"

#include <QImage>

#include <map>
#include <optional>
#include <set>

using namespace schematic;
using namespace schematic_checks;

namespace {

// ---- The kit's bus lines, on a small drawing of its own ----------------------

TEST(SchematicBus, ChipHidesABusLineUnderItWhichShowsTwoPixelsThickElsewhere)
{
    // The chip starts at x = 30 and the bus covers rows 20 and 21. Row 22 must be background
    // again, which fixes the thickness at two; x = 52 is still inside the chip and x = 57 is past
    // it.
    Schematic s;
    s.chips = {templates::andGateDecoder().place("Panel1", 25, {30, 10})};
    s.buses = {{"A", route({{0, 20}, {90, 20}}, 2)}};
    const QImage image = render(s, {100, 50});
    for (int x : {10, 70})
        for (int y : {20, 21})
            EXPECT_EQ(image.pixelColor(x, y), kBlack) << str({x, y});
    EXPECT_EQ(image.pixelColor(10, 22), kFace);
    EXPECT_EQ(image.pixelColor(29, 20), kBlack) << "bus up to the chip's edge";
    EXPECT_EQ(image.pixelColor(52, 20), kFace) << "the chip hides the bus (right of its symbol)";
    EXPECT_EQ(image.pixelColor(52, 21), kFace);
    EXPECT_EQ(image.pixelColor(57, 20), kBlack) << "bus on after the chip";
}

// A bus joins nothing by itself: wires meeting it are one net only where
// their joints name the same signal.
TEST(SchematicBus, JoinsWiresOfTheSameSignalOnly)
{
    Schematic s;
    // The bus stands on columns 10 and 11. The four wires below meet it but never one another, so
    // only the joints can tie them together.
    s.buses = {{"A", route({{10, 10}, {10, 60}}, 2)}};
    s.wires = route({{0, 20}, {11, 20}});       // signal 1 in
    auto more = {route({{10, 50}, {30, 50}}),  // signal 1 out
                 route({{0, 30}, {11, 30}}),    // signal 2 in
                 route({{10, 40}, {30, 40}})};  // signal 2 out
    for (const auto &m : more)
        s.wires.insert(s.wires.end(), m.begin(), m.end());
    // Joints pair by bus name and signal number: y = 20 goes with y = 50, and y = 30 with y = 40.
    // The last one, at x = 11, shows that a joint may lie on either column of the bus.
    s.joints = {{"A", 1, {10, 20}, {}}, {"A", 1, {10, 50}, {}}, {"A", 2, {10, 30}, {}}, {"A", 2, {11, 40}, {}}};

    const Nets n = nets(s);
    EXPECT_EQ(n.count, 2);
    EXPECT_EQ(n.at({0, 20}), n.at({30, 50}));
    EXPECT_EQ(n.at({0, 30}), n.at({30, 40}));
    EXPECT_NE(n.at({0, 20}), n.at({0, 30}));
    EXPECT_EQ(nets(conductors(s), s.dots).count, 4) << "without the joints every wire stands alone";
}

// ---- The decoder's declaration ----------------------------------------------

class DecoderDrawing : public ::testing::Test {
protected:
    const Schematic &s = decoderSchematic();
};

TEST_F(DecoderDrawing, HasEveryElementOfTheScreen)
{
    EXPECT_EQ(s.chips.size(), 31u);
    EXPECT_EQ(s.indicators.size(), 48u);
    EXPECT_EQ(s.bubbles.size(), 10u);
    EXPECT_EQ(s.resistors.size(), 0u);
    ASSERT_EQ(s.brackets.size(), 1u);
    EXPECT_EQ(s.brackets[0].rect, QRect(76, 248, 17, 19));
    EXPECT_EQ(s.dots.size(), 18u);

    size_t texts = 0, separators = 0;
    for (const Chip &c : s.chips) {
        texts += c.texts.size();
        separators += c.separators.size();
    }
    EXPECT_EQ(texts, 141u);
    EXPECT_EQ(separators, 23u);

    ASSERT_EQ(s.buses.size(), 3u);
    size_t busSegments = 0;
    for (const BusLine &b : s.buses)
        for (const Segment &w : b.segments) {
            ++busSegments;
            EXPECT_EQ(w.thickness, 2) << b.name.toStdString();
        }
    EXPECT_EQ(busSegments, 9u);

    const Label *plus = s.label("Label209");
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->text.text, "+");
    EXPECT_EQ(plus->text.at, QPoint(215, 144));
    EXPECT_EQ(plus->text.style.face, Face::Serif);
    // Signals 1 to 3 run on buses A, B and C and signal 4 on C only, with two ends each: 6, 6, 6
    // and 2 ends. The maroon digits come to 5, 6, 6 and 2, so signal 1 has one end more than it
    // has digits.
    std::map<QString, int> digits;
    for (const Label &l : s.labels)
        if (l.text.style.colour == kMaroon)
            ++digits[l.text.text];
    EXPECT_EQ(digits, (std::map<QString, int>{{"1", 5}, {"2", 6}, {"3", 6}, {"4", 2}}));
}

// Every bus line is one unbroken chain, and every joint lies where a wire
// meets its bus, with its number (if it has one) showing that signal beside it.
TEST_F(DecoderDrawing, WiresJoinTheBusLinesWhereTheirNumbersStand)
{
    // No dots are passed, so the segments of a bus have to connect by touching one another; a gap
    // would split it into two nets.
    for (const BusLine &b : s.buses)
        EXPECT_EQ(nets(b.segments, {}).count, 1) << "bus " << b.name.toStdString();
    std::map<QString, std::set<int>> seen;
    for (const BusJoint &j : s.joints) {
        const std::string where = j.bus.toStdString() + std::to_string(j.signal) + " at " + str(j.pixel);
        const BusLine *bus = s.bus(j.bus);
        ASSERT_NE(bus, nullptr) << where;
        EXPECT_TRUE(std::any_of(bus->segments.begin(), bus->segments.end(),
                                [&](const Segment &w) { return w.rect().contains(j.pixel); }))
            << where << " is off its bus";
        EXPECT_TRUE(std::any_of(s.wires.begin(), s.wires.end(),
                                [&](const Segment &w) { return w.rect().contains(j.pixel); }))
            << where << " has no wire";
        seen[j.bus].insert(j.signal);
        if (j.number.isEmpty())
            continue;
        const Label *number = s.label(j.number);
        ASSERT_NE(number, nullptr) << where;
        EXPECT_EQ(number->text.text, QString::number(j.signal)) << where;
        const QRect box = number->rect();
        // Half the box is taken off the centre distance, leaving the gap between label edge and
        // joint, negative when the joint lies within the label's span. For a box 7 wide, 7 / 2 =
        // 3: a centre 9 pixels away gives 6 and passes, 10 gives 7 and fails.
        EXPECT_LE(std::abs(box.center().x() - j.pixel.x()) - box.width() / 2, 6) << where;
        EXPECT_LE(std::abs(box.center().y() - j.pixel.y()) - box.height() / 2, 6) << where;
    }
    EXPECT_EQ(seen["A"], (std::set<int>{1, 2, 3}));
    EXPECT_EQ(seen["B"], (std::set<int>{1, 2, 3}));
    EXPECT_EQ(seen["C"], (std::set<int>{1, 2, 3, 4}));
    // Each signal joins its bus at both ends.
    for (const auto &[bus, numbers] : seen)
        for (int n : numbers)
            EXPECT_EQ(std::count_if(s.joints.begin(), s.joints.end(),
                                    [&](const BusJoint &j) { return j.bus == bus && j.signal == n; }),
                      2)
                << bus.toStdString() << n;
}

TEST_F(DecoderDrawing, EveryConnectionIsOneNetOfItsOwn)
{
    expectEveryConnectionIsOneNetOfItsOwn(s);
}

TEST_F(DecoderDrawing, WiresMeetPinsAtTheChipEdgeInLineWithTheirNames)
{
    std::set<std::pair<int, QString>> wiredInputs;
    // A fatal failure inside the helper returns from the helper only, so the macro stops this test
    // too. Otherwise the set could be left partly filled, and the checks below for absent pins
    // would pass for the wrong reason.
    ASSERT_NO_FATAL_FAILURE(expectWiresMeetPinsAtTheChipEdgeInLineWithTheirNames(s, &wiredInputs));
    // Pins that stay unwired, and no pin wired twice.
    for (const auto &[chip, pin] : std::vector<std::pair<int, QString>>{
             {12, "R"}, {14, "D1"}, {14, "D2"}, {14, "D3"}, {14, "D4"}, {14, "C"}})
        EXPECT_FALSE(wiredInputs.count({chip, pin})) << "DD" << chip << " " << pin.toStdString();
}

TEST_F(DecoderDrawing, DotsStandWhereNetsBranchAndNowhereElse)
{
    expectDotsStandWhereNetsBranchAndNowhereElse(s);
    // A plain crossing keeps clear of every dot, so that it never reads as one.
    for (const QPoint &p : crossings(conductors(s)))
        EXPECT_FALSE(std::any_of(s.dots.begin(), s.dots.end(),
                                 [&](const Dot &d) { return d.rect().adjusted(-3, -3, 3, 3).contains(p); }))
            << "dot beside the crossing " << str(p);
}

// Wires of different nets keep a pixel of background between them: they
// meet only where one passes straight through the other, away from both
// ends, so that no crossing reads as a joint.
TEST_F(DecoderDrawing, WiresOfDifferentNetsOnlyCrossCleanly)
{
    const Nets n = nets(s);
    for (size_t i = 0; i < n.segments.size(); ++i)
        for (size_t j = i + 1; j < n.segments.size(); ++j) {
            if (n.netOf[i] == n.netOf[j])
                continue;
            const Segment &a = n.segments[i], &b = n.segments[j];
            // Growing one box by a pixel makes direct neighbours intersect too. With a ending at x
            // = 10, a wire starting at 11 is examined further, while one starting at 12 leaves the
            // required pixel of background and is skipped.
            if (!a.rect().adjusted(-1, -1, 1, 1).intersects(b.rect()))
                continue;
            // For wires that lie side by side without overlapping this is an empty rectangle of
            // width 0, so the size test below rejects them.
            const QRect crossing = a.rect() & b.rect();
            // Each wire is shortened by 2 pixels at both ends along its length, and the shared
            // pixel must lie in what remains. A horizontal wire from x = 10 to 30 may be crossed
            // from 12 to 28, but not at 11.
            const bool clean = a.vertical != b.vertical && crossing.width() == 1 && crossing.height() == 1 &&
                               a.rect().adjusted(a.vertical ? 0 : 2, a.vertical ? 2 : 0, a.vertical ? 0 : -2,
                                                 a.vertical ? -2 : 0)
                                   .contains(crossing) &&
                               b.rect().adjusted(b.vertical ? 0 : 2, b.vertical ? 2 : 0, b.vertical ? 0 : -2,
                                                 b.vertical ? -2 : 0)
                                   .contains(crossing);
            EXPECT_TRUE(clean) << str(a) << " and " << str(b) << " touch";
        }
}

TEST_F(DecoderDrawing, WiresAndBusLinesRunClearOfIndicatorsChipsAndLabels)
{
    // Buses are held apart from the wires, so they are added to a copy; otherwise only the wires
    // would be checked.
    std::vector<Segment> all = s.wires;
    for (const BusLine &b : s.buses)
        all.insert(all.end(), b.segments.begin(), b.segments.end());
    expectRunClearOfIndicatorsChipsAndLabels(s, all, QRect(0, 0, 550, 343));
}

// ---- The decoder screen as drawn ----------------------------------------------

class DecoderSchematicScreen : public ProgramTest {
protected:
    TForm3 &form() { return program->form3(); }
    Indicator *label(int n) { return form().indicator(n); }
    QImage grab() { return form().client()->grab().toImage(); }
};

TEST_F(DecoderSchematicScreen, BeforeAnyStepEveryIndicatorShowsABlueZero)
{
    reach(Form3);
    for (const IndicatorPlace &p : decoderSchematic().indicators) {
        Indicator *i = label(p.label);
        ASSERT_NE(i, nullptr) << p.label;
        EXPECT_EQ(i->geometry(), QRect(p.at, QSize(5, 11))) << p.label;
        EXPECT_EQ(i->text(), "0") << "Label" << p.label;
        EXPECT_EQ(i->palette().color(QPalette::WindowText), kBlue) << p.label;
    }
}

// The line indicator at DD12's input and the one at its output show the same
// level after every step; DD34's indicator never leaves "0".
TEST_F(DecoderSchematicScreen, LineIndicatorsAgreeAndDD34StaysZeroThroughAWord)
{
    reach(Form3);
    int steps = 0, ones = 0;
    // The limit of 100 ends the loop if the button never becomes disabled; the check on Button1
    // after it then fails instead of the test hanging.
    while (form().Button1->isEnabled() && steps < 100) {
        click(form().Button1);
        ++steps;
        EXPECT_EQ(label(137)->text(), label(189)->text()) << "step " << steps;
        EXPECT_EQ(label(137)->palette().color(QPalette::WindowText),
                  label(189)->palette().color(QPalette::WindowText))
            << "step " << steps;
        // Two indicators stuck at 0 would agree all the way, so the steps showing 1 are counted
        // and must come out above zero.
        ones += label(189)->text() == "1";
        EXPECT_EQ(label(157)->text(), "0") << "step " << steps;
    }
    EXPECT_GT(ones, 0);
    EXPECT_FALSE(form().Button1->isEnabled());
    EXPECT_EQ(label(157)->text(), "0");
    EXPECT_EQ(label(157)->palette().color(QPalette::WindowText), kBlue);
}

TEST_F(DecoderSchematicScreen, BusLinesShowTwoPixelsThickAndBubblesShowTheirWire)
{
    reach(Form3);
    const QImage image = grab();
    // Bus line C along the bottom: two pixels thick.
    EXPECT_EQ(image.pixelColor(260, 288), kBlack);
    EXPECT_EQ(image.pixelColor(260, 289), kBlack);
    EXPECT_NE(image.pixelColor(260, 290), kBlack);
    // DD12's inverted output: the wire through the bubble's centre.
    EXPECT_EQ(image.pixelColor(59, 148), kBlack);
    // Row 148 carries the wire and row 146 is black again, with row 147 between them not black, so
    // a bubble painted solid black would fail.
    EXPECT_EQ(image.pixelColor(59, 146), kBlack);
    EXPECT_NE(image.pixelColor(59, 147), kBlack);
}

// Every indicator, where it must stand, shows its node's level after every
// step of a word with an error: read off the screen, not off the
// declaration, so two indicators swapped in the drawing are caught.
TEST_F(DecoderSchematicScreen, EachIndicatorStandsBesideItsNode)
{
    using N = DecoderCircuit::Node;
    // The table has 48 rows, as many as the declaration has indicators; a new indicator needs a
    // row here to be covered.
    const struct {
        QPoint at;
        std::optional<N> node; // none: DD34, always "0"
    } places[] = {
        {{10, 122}, N::dd12Out},   {{57, 122}, N::dd12Out},   {{57, 151}, N::dd12OutInverted},
        {{58, 257}, N::gOut},      {{58, 277}, N::gOutInverted}, {{60, 205}, N::dd35Out},
        {{133, 210}, N::dd18Out1}, {{133, 234}, N::dd18Out2}, {{133, 256}, N::dd18Out4},
        {{223, 203}, N::dd17Out2}, {{223, 226}, N::dd17Out4}, {{223, 239}, N::dd17Out5},
        {{223, 251}, N::dd17Out6}, {{287, 100}, N::dd14Out1}, {{287, 123}, N::dd14Out2},
        {{287, 147}, N::dd14Out4}, {{212, 106}, std::nullopt}, {{367, 89}, N::dd15Out0},
        {{367, 129}, N::dd15Out3}, {{367, 152}, N::dd15Out5}, {{367, 165}, N::dd15Out6},
        {{367, 177}, N::dd15Out7}, {{68, 45}, N::dd25Out},    {{124, 45}, N::dd27Out},
        {{180, 45}, N::dd29Out},   {{257, 29}, N::dd1Out},    {{313, 29}, N::dd2Out},
        {{370, 29}, N::dd3Out},    {{146, 125}, N::dd13Out3}, {{145, 149}, N::dd13Out5},
        {{145, 162}, N::dd13Out6}, {{145, 174}, N::dd13Out7}, {{279, 208}, N::dd31Out},
        {{316, 210}, N::dd32Out},  {{376, 231}, N::dd16Out},  {{316, 252}, N::dd33Out},
        {{420, 44}, N::dd21Out},   {{420, 98}, N::dd22Out},   {{420, 162}, N::dd23Out},
        {{420, 224}, N::dd24Out},  {{476, 40}, N::dd4Out},    {{476, 96}, N::dd5Out},
        {{476, 160}, N::dd6Out},   {{476, 224}, N::dd7Out},   {{532, 34}, N::dd8Out},
        {{532, 90}, N::dd9Out},    {{532, 154}, N::dd10Out},  {{532, 218}, N::dd11Out},
    };
    // 1 0 1 0 1 0 1 (a7, a5, a3 set) received with a6 wrong.
    WordSetup &words = program->words();
    for (int position : {1, 3, 5})
        words.clickCodeBit(position);
    // Positions count from the left, so 1, 3 and 5 are a7, a5 and a3, and 2 is a6. The error turns
    // the a6 sent as 0 into a received 1.
    words.clickErrorBit(2);
    ASSERT_TRUE(words.acceptError());
    reach(Form3);
    const DecoderCircuit &c = program->decoder();
    int steps = 0;
    while (form().Button1->isEnabled() && steps < 100) {
        click(form().Button1);
        ++steps;
        const QImage image = grab();
        for (const auto &p : places)
            EXPECT_EQ(indicatorDigit(image, p.at), p.node ? c.nodeLevel(*p.node) : 0)
                << "step " << steps << " at " << str(p.at);
    }
    // The word sent has four ones and the wrong a6 adds a fifth; at 30 steps plus 6 for each 1
    // received, that is 30 + 6 * 5 = 60.
    EXPECT_EQ(steps, 60);
    // Only a7, a5 and a3 are left at 1, which gives 3: the error has been corrected. With the
    // wrong a6 kept, the sum would be 4.
    EXPECT_EQ(c.state().dd10Out + c.state().dd11Out + c.state().dd9Out + c.state().dd8Out, 3);
}

} // namespace
