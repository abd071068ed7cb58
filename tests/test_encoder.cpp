/*
 * Drives the encoder screen through its check boxes, step button and menu items, then looks at the
 * result from two sides: the indicators and messages on the screen, and the step count and traces
 * of the EncoderCircuit behind it. The word sent is taken from the circuit by wordOnLine and
 * compared with the one encoder_words computes from the ticked bits. EncoderWord covers complete
 * automatic runs; the ProgramTest cases mix single steps, automatic runs, leaving and coming back.
 */
#include "fixture.h"

#include "draw/indicator.h"
#include "model/encoder_circuit.h"
#include "model/encoder_words.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

const QString kRefusal = message_texts::modeRefusal();

// Every indicator of the encoder screen, by label number.
constexpr int kLabels[] = {1, 2, 7, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104};

using encoder_words::hamming;
using encoder_words::ones;
using encoder_words::text;
using encoder_words::Word;
using encoder_words::wordOf;
using encoder_words::wordOnLine;

// ---------------------------------------------------------------------------
// Whole words through the screen: the boxes, "Автоматический", the end.

class EncoderWord : public ProgramTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(EncoderWord, AutomaticRunSendsTheCodeWordOfTheTickedBits)
{
    // The parameter packs the four boxes into one number, a3 in bit 0 up to a7 in bit 3. The box
    // numbers do not follow that order: bit 1 is CheckBox4 and bit 3 is CheckBox2.
    const unsigned bits = GetParam();
    reach(Form1);
    TForm1 &f = program->form1();
    if (bits & 1) click(f.CheckBox1); // a3
    if (bits & 2) click(f.CheckBox4); // a5
    if (bits & 4) click(f.CheckBox3); // a6
    if (bits & 8) click(f.CheckBox2); // a7

    f.N4->trigger();

    const EncoderCircuit &c = program->encoder();
    const Word expected = wordOf(bits);
    EXPECT_TRUE(messages.empty());
    // A word takes 30 steps plus 6 for each one in it. With a7 alone the word is 1001011, which
    // has four ones: 30 + 6 * 4 = 54.
    EXPECT_EQ(c.state().stepCount, 30 + 6 * ones(expected));
    // The result is optional, so it has to be asserted before it is dereferenced below.
    const auto sent = wordOnLine(c, c.state().stepCount);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(text(*sent), text(expected));
    EXPECT_EQ(c.state().dd6Out, 0);
    EXPECT_EQ(c.state().dd7Out, 0);
    EXPECT_EQ(c.state().dd8Out, 0);
    EXPECT_FALSE(f.Button1->isEnabled());
    // The word ends in the step in which DD15 reaches 8, and only there.
    for (int col = 1; col <= c.state().stepCount; ++col)
        EXPECT_EQ(c.trace(EncoderCircuit::TraceDD15_8, col), col == c.state().stepCount ? 1 : 0) << "column " << col;
}

INSTANTIATE_TEST_SUITE_P(AllSixteenSettings, EncoderWord, ::testing::Range(0u, 16u),
                         [](const ::testing::TestParamInfo<unsigned> &info) {
                             // Prints the bits from a7 down to a3, so 9, with bits 3 and 0 set,
                             // becomes a7a6a5a3_1001.
                             return "a7a6a5a3_" + std::to_string((info.param >> 3) & 1) +
                                    std::to_string((info.param >> 2) & 1) + std::to_string((info.param >> 1) & 1) +
                                    std::to_string(info.param & 1);
                         });

// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// Through the screen.

QColor colourOf(const Indicator *i) { return i->palette().color(QPalette::WindowText); }

// Takes a snapshot of every indicator's text, keyed by label, so that two moments of the screen
// can be compared with one assertion.
std::map<int, QString> indicatorTexts(TForm1 &f)
{
    std::map<int, QString> m;
    for (int l : kLabels)
        m[l] = f.indicator(l)->text();
    return m;
}

TEST_F(ProgramTest, EncoderScreenHasAnIndicatorForEveryNode)
{
    reach(Form1);
    for (int l : kLabels) {
        Indicator *i = program->form1().indicator(l);
        ASSERT_NE(i, nullptr) << "Label" << l;
        const bool dd16 = l == 104; // shown released by the choice
        EXPECT_EQ(i->text(), dd16 ? "1" : "0") << "Label" << l;
        EXPECT_EQ(colourOf(i), dd16 ? QColor(Qt::red) : QColor(Qt::blue)) << "Label" << l;
    }
}

TEST_F(ProgramTest, AutomaticRunIsRefusedAfterAStepAndChangesNothing)
{
    reach(Form1);
    TForm1 &f = program->form1();
    click(f.CheckBox2);
    click(f.Button1);
    // Both snapshots are taken after the one step and before the refused run: the texts show what
    // the student sees, the traces what the circuit has recorded.
    const auto before = indicatorTexts(f);
    const auto traces = program->encoder().state().traces;

    f.N4->trigger();

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], kRefusal);
    EXPECT_EQ(program->encoder().state().stepCount, 1);
    EXPECT_EQ(indicatorTexts(f), before);
    EXPECT_EQ(program->encoder().state().traces, traces);
    EXPECT_TRUE(f.Button1->isEnabled());
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form1});

    // Stepping on by hand still works.
    click(f.Button1);
    EXPECT_EQ(program->encoder().state().stepCount, 2);
}

TEST_F(ProgramTest, ExitResetsTheEncoderAndANewWordMayRunAutomatically)
{
    reach(Form1);
    TForm1 &f = program->form1();
    click(f.CheckBox2);
    click(f.CheckBox1);
    for (int i = 0; i < 4; ++i)
        click(f.Button1); // in the middle of a7's long pulse
    ASSERT_EQ(f.indicator(7)->text(), "1");

    f.N3->trigger(); // "Выход"

    EXPECT_EQ(visible(), std::vector<ScreenId>{Form4});
    EXPECT_EQ(program->encoder().state().stepCount, 0);
    for (int l : kLabels) {
        EXPECT_EQ(f.indicator(l)->text(), "0") << "Label" << l;
        EXPECT_EQ(colourOf(f.indicator(l)), QColor(Qt::blue)) << "Label" << l;
    }
    EXPECT_TRUE(f.Button1->isEnabled());
    // Leaving clears the circuit but not the ticks. The automatic run further down relies on this:
    // it sends the word of a7 and a3 without a box being clicked again.
    EXPECT_TRUE(f.CheckBox2->isChecked());
    EXPECT_TRUE(f.CheckBox1->isChecked());

    click(program->form4().Button1);
    // Choosing the encoder releases DD16 again, so its indicator goes from the blue 0 left by the
    // exit to a red 1.
    EXPECT_EQ(f.indicator(104)->text(), "1");
    EXPECT_EQ(colourOf(f.indicator(104)), QColor(Qt::red));

    f.N4->trigger();
    EXPECT_TRUE(messages.empty());
    const Word w = hamming(1, 0, 0, 1);
    EXPECT_EQ(program->encoder().state().stepCount, 30 + 6 * ones(w));
    EXPECT_FALSE(f.Button1->isEnabled());
    const auto sent = wordOnLine(program->encoder(), program->encoder().state().stepCount);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(text(*sent), text(w));
}

TEST_F(ProgramTest, LeavingByTheCloseBoxAndChoosingTheEncoderKeepsTheWord)
{
    reach(Form1);
    TForm1 &f = program->form1();
    click(f.CheckBox2);
    for (int i = 0; i < 8; ++i)
        click(f.Button1); // a7 ends: DD16 resets the coding trigger
    ASSERT_EQ(f.indicator(104)->text(), "0");
    const auto before = indicatorTexts(f);

    // Unlike "Выход", the close box keeps the step count and the indicators, so the word goes on
    // from step 8.
    f.close();
    click(program->form4().Button1);

    EXPECT_EQ(visible(), std::vector<ScreenId>{Form1});
    EXPECT_EQ(indicatorTexts(f), before);
    // The step button is disabled when the word ends, which is what stops this loop.
    while (f.Button1->isEnabled())
        click(f.Button1);
    EXPECT_EQ(program->encoder().state().stepCount, 54);
    const auto sent = wordOnLine(program->encoder(), 54);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(text(*sent), "1001011");
}

TEST_F(ProgramTest, AutomaticRunAfterTheEndAddsOneStepOnTheScreen)
{
    reach(Form1);
    TForm1 &f = program->form1();
    click(f.CheckBox2);
    f.N4->trigger();
    ASSERT_EQ(program->encoder().state().stepCount, 54);
    // Steps have already been made, yet this run is not refused as it is in the middle of a word:
    // it adds one step, shows no message and leaves the step button disabled.
    f.N4->trigger();
    EXPECT_EQ(program->encoder().state().stepCount, 55);
    EXPECT_FALSE(f.Button1->isEnabled());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(f.indicator(1)->text(), "1"); // G high again on step 55
}

} // namespace
