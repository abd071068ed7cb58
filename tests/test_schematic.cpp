/*
 * Tests schematic drawings on three levels: small hand-made drawings rendered and read back pixel
 * by pixel, the encoder's declared schematic examined as plain data, and the running encoder
 * screen grabbed as an image. The kit tests build a Schematic, pass it through render() and
 * compare single pixels, while the net tests work on segments alone, with no image. The
 * EncoderDrawing tests share one reference to the declaration. The EncoderScreen tests must call
 * reach(Form1) before they grab or look up an indicator, and the last of them steps the circuit
 * model and compares screen and model after each click.
 */
#include "fixture.h"
#include "schematic_checks.h"

#include "draw/indicator.h"
#include "draw/schematic.h"
#include "draw/schematic_nets.h"
#include "draw/schematic_painter.h"
#include "draw/schematic_templates.h"
#include "encoder/encoder_schematic.h"

#include <QImage>

#include <set>

using namespace schematic;
using namespace schematic_checks;

namespace {

QColor pixel(const QImage &image, int x, int y) { return image.pixelColor(x, y); }

// ---- The kit, on small drawings of its own --------------------------------

TEST(SchematicKit, ChipHidesAWireUnderItAndClipsItsSeparators)
{
    Schematic s;
    Chip chip = templates::jkTrigger().place("Panel1", 6, {20, 10});
    // Separator coordinates count from the chip's corner: x 12 lands on column 20 + 12 = 32, and
    // 100 rows from y -20 span rows -10 to 89. Without clipping, the pixels checked at rows 9 and
    // 51 would be black.
    chip.separators.push_back({12, -20, 1, 100}); // longer than the chip
    s.chips = {chip};
    s.wires = route({{0, 30}, {80, 30}});
    const QImage image = render(s, {100, 80});

    EXPECT_EQ(pixel(image, 19, 30), kBlack) << "wire up to the chip's edge";
    EXPECT_EQ(pixel(image, 56, 30), kBlack) << "wire on after the chip";
    // kFace is the background colour too, so this pixel proves something only because it lies on
    // row 30, where the wire would otherwise show black.
    EXPECT_EQ(pixel(image, 40, 30), kFace) << "the chip's face hides the wire";
    EXPECT_EQ(pixel(image, 20, 12), QColor(255, 255, 255)) << "highlight on the left";
    EXPECT_EQ(pixel(image, 54, 20), QColor(128, 128, 128)) << "shadow on the right";
    EXPECT_EQ(pixel(image, 32, 10), kBlack) << "separator across the chip";
    EXPECT_EQ(pixel(image, 32, 9), kFace) << "separator clipped above the chip";
    EXPECT_EQ(pixel(image, 32, 51), kFace) << "separator clipped below the chip";
}

TEST(SchematicKit, DotIsSolidWhileBubbleAndResistorShowWhatLiesBeneath)
{
    Schematic s;
    // Row 12 runs through the dot, the bubble and the resistor alike, so one wire shows which of
    // them cover it and which let it through.
    s.wires = route({{0, 12}, {60, 12}});
    s.dots = {{{3, 10}}};
    s.bubbles = {{{20, 10}}};
    s.resistors = {{{40, 7}}};
    const QImage image = render(s, {64, 24});

    // Dot: a 4 px disc in the left four columns of its box.
    for (int y = 10; y < 14; ++y)
        for (int x = 3; x < 7; ++x) {
            const bool corner = (x == 3 || x == 6) && (y == 10 || y == 13);
            EXPECT_EQ(pixel(image, x, y), corner && y != 12 ? kFace : kBlack) << str({x, y});
        }
    // Bubble: outline, the wire through its centre, background elsewhere inside.
    EXPECT_EQ(pixel(image, 22, 10), kBlack);
    EXPECT_EQ(pixel(image, 20, 12), kBlack);
    EXPECT_EQ(pixel(image, 22, 12), kBlack) << "the wire shows through the bubble";
    // The rows directly above and below the wire must stay background: a filled bubble would pass
    // the check on row 12 but fail here.
    EXPECT_EQ(pixel(image, 22, 11), kFace);
    EXPECT_EQ(pixel(image, 22, 13), kFace);
    // Resistor: outline only.
    EXPECT_EQ(pixel(image, 40, 7), kBlack);
    EXPECT_EQ(pixel(image, 42, 9), kFace);
    EXPECT_EQ(pixel(image, 42, 12), kBlack) << "the wire shows through the resistor";
}

TEST(SchematicKit, ScreenLabelHidesWiresUnderItsWholeRectangle)
{
    Schematic s;
    s.wires = route({{0, 1}, {60, 1}});
    s.labels = {supplyMark("Label1", {20, 0})};
    const QImage image = render(s, {64, 20});
    const QSize size = s.labels[0].size;
    // The width comes from the label itself, so a zero width would let the loop below pass without
    // checking a single pixel.
    ASSERT_GT(size.width(), 2);
    for (int x = 20; x < 20 + size.width(); ++x)
        EXPECT_EQ(pixel(image, x, 1), kFace) << x;
    // The first pixel on either side of the label is still wire, so the hidden stretch is exactly
    // as wide as the declared size.
    EXPECT_EQ(pixel(image, 19, 1), kBlack);
    EXPECT_EQ(pixel(image, 20 + size.width(), 1), kBlack);
}

TEST(SchematicKit, AndSymbolShowsAsOneAmpersand)
{
    const Chip chip = templates::andGateEncoder().place("Panel10", 13, {0, 0});
    ASSERT_FALSE(chip.texts.empty());
    EXPECT_EQ(chip.texts[0].text, "&");
    EXPECT_EQ(chip.texts[1].text, "DD13");
}

// Segments that share an end are one net; segments that pass through each
// other are two, unless a dot joins them.
TEST(SchematicNets, TeesJoinCrossingsNeedADot)
{
    std::vector<Segment> w = route({{0, 10}, {20, 10}}); // horizontal
    auto tee = route({{10, 10}, {10, 30}});               // ends on it
    auto cross = route({{15, 0}, {15, 20}});              // passes through it
    w.insert(w.end(), tee.begin(), tee.end());
    w.insert(w.end(), cross.begin(), cross.end());

    Nets plain = nets(w, {});
    // The horizontal wire and the tee make one net, and the crossing wire makes the other. Merely
    // sharing pixel (15, 10) must not join them.
    EXPECT_EQ(plain.count, 2);
    EXPECT_EQ(plain.at({10, 30}), plain.at({0, 10}));
    EXPECT_NE(plain.at({15, 0}), plain.at({0, 10}));
    EXPECT_EQ(branchPoints(w), std::vector<QPoint>{QPoint(10, 10)});
    EXPECT_EQ(crossings(w), std::vector<QPoint>{QPoint(15, 10)});

    // A dot is placed by its box's corner, not its centre: a box at (13, 8) marks (13 + 2, 8 + 2)
    // = (15, 10), the crossing, and so merges the two nets into one.
    Nets dotted = nets(w, {{{13, 8}}});
    EXPECT_EQ(dotted.count, 1);
    // A dot marks a point two columns right of its corner and either one or two rows below it.
    // Corners (8, 8) and (8, 9) therefore both mark (10, 10), while (9, 8) is one column off.
    EXPECT_TRUE(marks({{8, 8}}, {10, 10}));
    EXPECT_TRUE(marks({{8, 9}}, {10, 10}));
    EXPECT_FALSE(marks({{9, 8}}, {10, 10}));
}

// ---- The encoder's declaration ---------------------------------------------

class EncoderDrawing : public ::testing::Test {
protected:
    const Schematic &s = encoderSchematic();
};

TEST_F(EncoderDrawing, HasEveryElementOfTheScreen)
{
    EXPECT_EQ(s.chips.size(), 14u);
    EXPECT_EQ(s.indicators.size(), 21u);
    EXPECT_EQ(s.bubbles.size(), 8u);
    EXPECT_EQ(s.resistors.size(), 2u);
    // Must stop the test on a mismatch, because brackets[3] is read below. The order of
    // declaration counts as well: the small bracket has to be the fourth.
    ASSERT_EQ(s.brackets.size(), 4u);
    EXPECT_EQ(std::count_if(s.brackets.begin(), s.brackets.end(),
                            [](const Bracket &b) { return b.rect.size() == QSize(29, 25); }),
              3);
    EXPECT_EQ(s.brackets[3].rect.size(), QSize(17, 17));
    EXPECT_EQ(s.dots.size(), 16u);
    EXPECT_EQ(std::count_if(s.dots.begin(), s.dots.end(), [](const Dot &d) { return d.wide; }), 1);

    // Only the sums over all chips are compared, so a text moved from one chip to another goes
    // unnoticed here.
    size_t texts = 0, separators = 0;
    for (const Chip &c : s.chips) {
        texts += c.texts.size();
        separators += c.separators.size();
    }
    EXPECT_EQ(texts, 82u);
    EXPECT_EQ(separators, 13u);
    EXPECT_EQ(std::count_if(s.labels.begin(), s.labels.end(), [](const Label &l) { return l.text.text == "+"; }), 2);
    EXPECT_EQ(std::count_if(s.labels.begin(), s.labels.end(),
                            [](const Label &l) { return l.text.style.colour == kPurple; }),
              8);
}

TEST_F(EncoderDrawing, EveryConnectionIsOneNetOfItsOwn)
{
    expectEveryConnectionIsOneNetOfItsOwn(s);
}

TEST_F(EncoderDrawing, WiresMeetPinsAtTheChipEdgeInLineWithTheirNames)
{
    expectWiresMeetPinsAtTheChipEdgeInLineWithTheirNames(s);
}

TEST_F(EncoderDrawing, DotsStandWhereNetsBranchAndNowhereElse)
{
    expectDotsStandWhereNetsBranchAndNowhereElse(s);
}

TEST_F(EncoderDrawing, WiresRunClearOfIndicatorsChipsAndLabels)
{
    expectRunClearOfIndicatorsChipsAndLabels(s, s.wires, QRect(0, 0, 573, 268));
}

// ---- The encoder screen as drawn --------------------------------------------

class EncoderScreen : public ProgramTest {
protected:
    QImage grab() { return program->form1().client()->grab().toImage(); }
    Indicator *label(int n) { return program->form1().indicator(n); }
};

TEST_F(EncoderScreen, ChipsHideWhatRunsUnderThemAndBubblesShowTheirWire)
{
    reach(Form1);
    const QImage image = grab();
    // The bracket that ties J and K of DD6 runs on under the chip.
    EXPECT_EQ(pixel(image, 140, 40), kBlack);
    // Rows 40 and 64 are the top and bottom sides of a bracket 25 px high (40 + 24 = 64). Both
    // must disappear at column 155, where the chip lies over them.
    EXPECT_EQ(pixel(image, 155, 40), kFace);
    EXPECT_EQ(pixel(image, 155, 64), kFace);
    // The multiplexer's inverted output: its wire through the bubble's centre.
    EXPECT_EQ(pixel(image, 259, 99), kBlack);
    // Same pattern as the kit's bubble at rows 10, 11 and 12: outline on row 97, background on 98,
    // wire on 99.
    EXPECT_EQ(pixel(image, 259, 98), kFace);
    EXPECT_EQ(pixel(image, 259, 97), kBlack);
}

TEST_F(EncoderScreen, BeforeAnyStepEveryIndicatorShowsABlueZeroButTheOnePreset)
{
    reach(Form1);
    for (const IndicatorPlace &p : encoderSchematic().indicators) {
        Indicator *i = label(p.label);
        ASSERT_NE(i, nullptr) << p.label;
        // Label104 is the preset one: it shows "1" before any step, so its box is 3 px wide
        // instead of the 5 px of a "0".
        EXPECT_EQ(i->geometry(), QRect(p.at, QSize(p.label == 104 ? 3 : 5, 11))) << p.label;
        EXPECT_EQ(i->text(), p.label == 104 ? "1" : "0") << "Label" << p.label;
        EXPECT_EQ(i->palette().color(QPalette::WindowText), p.label == 104 ? kRed : kBlue) << p.label;
    }
}

TEST_F(EncoderScreen, IndicatorTurningToOneKeepsItsLeftEdgeAndUncoversItsRightStrip)
{
    reach(Form1);
    Indicator *dd9 = label(97); // beside DD9's output, its wire 5 px below
    const QImage before = grab();
    // A copy, not a reference: setLevel() changes the widget's geometry, and the old box is still
    // needed for the scan and for the final comparison.
    const QRect zero = dd9->geometry();
    dd9->setLevel(1);
    const QImage after = grab();
    const QRect one = dd9->geometry();

    EXPECT_EQ(one.topLeft(), zero.topLeft());
    EXPECT_EQ(one.size(), QSize(3, 11));
    // Collects each colour in the box that is not background. Comparing with a set of exactly one
    // colour fails on a blank indicator, on blended edge shades and on a wire that strays into the
    // box.
    std::set<QRgb> zeroInk, oneInk;
    for (int y = zero.top(); y <= zero.bottom(); ++y) {
        for (int x = zero.left(); x <= zero.right(); ++x)
            if (before.pixel(x, y) != kFace.rgb())
                zeroInk.insert(before.pixel(x, y));
        for (int x = one.left(); x <= one.right(); ++x)
            if (after.pixel(x, y) != kFace.rgb())
                oneInk.insert(after.pixel(x, y));
        // The two columns that "1" no longer covers show the background again.
        for (int x = one.right() + 1; x <= zero.right(); ++x)
            EXPECT_EQ(after.pixelColor(x, y), kFace) << str({x, y});
    }
    EXPECT_EQ(zeroInk, std::set<QRgb>{kBlue.rgb()});
    EXPECT_EQ(oneInk, std::set<QRgb>{kRed.rgb()});

    // Going back to "0" must widen the box again from 3 to 5 px at the same place.
    dd9->setLevel(0);
    EXPECT_EQ(dd9->geometry(), zero);
}

// Every indicator, where it must stand, shows its node's level after every
// step of a word: read off the screen, not off the declaration, so two
// indicators swapped in the drawing are caught.
TEST_F(EncoderScreen, EachIndicatorStandsBesideItsNode)
{
    using N = EncoderCircuit::Node;
    // Positions are the top-left corners of the indicators, typed in by hand. The 21 rows match
    // the 21 indicators counted in the declaration; a new indicator needs its own row, since the
    // loop below would not miss it.
    const struct {
        QPoint at;
        N node;
    } places[] = {
        {{372, 2}, N::gOut},       {{373, 40}, N::gOutInverted}, {{298, 12}, N::dd5Out},    {{101, 24}, N::dd1Out1},
        {{101, 48}, N::dd1Out2},   {{101, 72}, N::dd1Out4},      {{181, 42}, N::dd6Out},    {{181, 93}, N::dd7Out},
        {{181, 140}, N::dd8Out},   {{101, 136}, N::dd17Out0},    {{101, 160}, N::dd17Out1}, {{101, 184}, N::dd17Out2},
        {{101, 208}, N::dd17Out3}, {{258, 84}, N::dd9Out},       {{298, 98}, N::dd18Out},   {{362, 82}, N::dd11Out},
        {{373, 178}, N::dd14Out},  {{428, 112}, N::dd13Out},     {{489, 101}, N::dd15Out4}, {{489, 128}, N::dd15Out8},
        {{552, 96}, N::dd16Out},
    };
    reach(Form1);
    TForm1 &f = program->form1();
    click(f.CheckBox2); // a7
    click(f.CheckBox4); // a5
    // Held by reference, so each nodeLevel() call below reads the state that the latest click
    // left.
    const EncoderCircuit &c = program->encoder();
    int steps = 0;
    // The run ends when the program disables the button. The limit of 100 keeps a button that
    // stays enabled from hanging the test, and the count check after the loop then fails.
    while (f.Button1->isEnabled() && steps < 100) {
        click(f.Button1);
        ++steps;
        // Grabbed after the click and once per step, so all places are read from the same moment.
        const QImage image = grab();
        for (const auto &p : places)
            EXPECT_EQ(indicatorDigit(image, p.at), c.nodeLevel(p.node))
                << "step " << steps << " at " << str(p.at);
    }
    // Also proves that the loop ran: with the button disabled from the start, no indicator would
    // have been compared and nothing else would fail.
    EXPECT_EQ(steps, 48); // 1 0 1 0 0 1 0
}

} // namespace
