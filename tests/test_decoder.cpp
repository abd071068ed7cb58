/*
 * Drives the decoder screen through its controls and checks the circuit's state together with the
 * digits shown. A word is run either in one go with N5 or step by step with Button1, and the
 * indicators are then compared with circuit().state(). One manual step makes N5 refuse until N4
 * resets the circuit. Closing the window does not reset it, so a word half done continues on
 * return.
 */
#include "fixture.h"

#include "draw/indicator.h"
#include "model/decoder_words.h"

#include <QPalette>

#include <array>
#include <map>
#include <set>
#include <vector>

namespace {

using namespace decoder_words;

// --- The decoder screen ---------------------------------------------------

const QString kRefusal = message_texts::modeRefusal();

class DecoderScreen : public ProgramTest {
protected:
    TForm3 &form() { return program->form3(); }
    DecoderCircuit &circuit() { return program->decoder(); }

    void expectAllIndicatorsZero()
    {
        for (int label : allLabels()) {
            Indicator *i = form().indicator(label);
            ASSERT_NE(i, nullptr) << "Label" << label;
            EXPECT_EQ(i->text(), "0") << "Label" << label;
            EXPECT_EQ(i->palette().color(QPalette::WindowText), QColor(0, 0, 255)) << "Label" << label;
        }
    }

    // kIndicators pairs a label number with a pointer to a member of the state, so each digit is
    // compared with the field behind it. Label 157 is checked apart, against a constant 0.
    void expectIndicatorsShowState()
    {
        for (const IndicatorOf &i : kIndicators)
            EXPECT_EQ(form().indicator(i.label)->text(), QString::number(circuit().state().*(i.level)))
                << "Label" << i.label;
        EXPECT_EQ(form().indicator(157)->text(), "0");
    }
};

TEST_F(DecoderScreen, AutomaticRunShowsTheWordAndDisablesTheStepButton)
{
    reach(Form3);
    expectAllIndicatorsZero();
    setWord(program->words(), hammingWord(8));

    choose(form().N5);

    EXPECT_TRUE(messages.empty());
    // A full word takes 30 steps plus 6 for each 1 in it; hammingWord(8) has four ones, so 30 + 6
    // * 4 = 54.
    EXPECT_EQ(circuit().state().stepCount, 54);
    EXPECT_FALSE(form().Button1->isEnabled());
    EXPECT_EQ(form().indicator(188)->text(), "1");
    EXPECT_EQ(form().indicator(188)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    expectIndicatorsShowState();

    // A second automatic run is accepted, as no manual step was taken, and adds a single step.
    choose(form().N5);
    EXPECT_EQ(circuit().state().stepCount, 55);
    EXPECT_TRUE(messages.empty());
}

TEST_F(DecoderScreen, StepOneShowsTheGatesThatAreOneWhenCleared)
{
    reach(Form3);
    click(form().Button1);
    EXPECT_EQ(circuit().state().manualStepUsed, 1);
    for (int label : {173, 174, 175, 135, 137, 189})
        EXPECT_EQ(form().indicator(label)->text(), "1") << "Label" << label;
    for (int label : {136, 138, 157})
        EXPECT_EQ(form().indicator(label)->text(), "0") << "Label" << label;
    expectIndicatorsShowState();
    EXPECT_TRUE(form().Button1->isEnabled());
}

// "Шаг" blocks the automatic run until "Выход"; "Выход" resets the decoder,
// its indicators and the step button.
TEST_F(DecoderScreen, RefusalAndExit)
{
    reach(Form3);
    click(form().Button1);
    choose(form().N5);
    EXPECT_EQ(messages, std::vector<QString>{kRefusal});
    EXPECT_EQ(circuit().state().stepCount, 1);

    // No word was set, so there are no ones to add and the steps end at the base count of 30.
    while (form().Button1->isEnabled())
        click(form().Button1);
    EXPECT_EQ(circuit().state().stepCount, 30);

    choose(form().N4);
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form4});
    EXPECT_EQ(circuit().state().manualStepUsed, 0);
    EXPECT_EQ(circuit().state().stepCount, 0);
    EXPECT_TRUE(form().Button1->isEnabled());
    expectAllIndicatorsZero();

    click(program->form4().Button2);
    click(program->form6().Button1);
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form3});
    setWord(program->words(), hammingWord(5));
    choose(form().N5);
    // The one message is still the refusal from before the exit, so this run was accepted.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(circuit().state().stepCount, 30 + 6 * ones(hammingWord(5)));
    // 5 = 4 + 1 sets a6 and a3 and leaves a7 and a5 at 0.
    EXPECT_EQ(form().indicator(185)->text(), "1"); // a3
    EXPECT_EQ(form().indicator(186)->text(), "0"); // a5
    EXPECT_EQ(form().indicator(187)->text(), "1"); // a6
    EXPECT_EQ(form().indicator(188)->text(), "0"); // a7
}

// The decoder closed by its close box mid-word with the line at 1 and chosen
// again, once directly (after step 3) and once after a visit to the encoder
// (after step 47, just before the write): the word goes on in step and main
// memory still receives the word sent.
TEST_F(DecoderScreen, ReenteredMidWordStillWritesTheWordSent)
{
    reach(Form3);
    setWord(program->words(), hammingWord(8));
    for (int leaveAfter : {3, 47}) {
        // The count survives the close, so the second round goes on from step 3 up to 47 rather
        // than starting over.
        while (circuit().state().stepCount < leaveAfter)
            click(form().Button1);
        ASSERT_EQ(circuit().state().dd12Out, 1);

        nav().screen(Form3)->close();
        if (leaveAfter == 47) {
            click(program->form4().Button1);
            ASSERT_EQ(visible(), std::vector<ScreenId>{Form1});
            nav().screen(Form1)->close();
        }
        click(program->form4().Button2);
        click(program->form6().Button1);
        ASSERT_EQ(visible(), std::vector<ScreenId>{Form3});
    }

    while (form().Button1->isEnabled())
        click(form().Button1);
    // 54 is also the length of this word run without a break, so neither return lost or repeated a
    // step.
    EXPECT_EQ(circuit().state().stepCount, 54);
    for (int label : {185, 186, 187})
        EXPECT_EQ(form().indicator(label)->text(), "0") << "Label" << label;
    EXPECT_EQ(form().indicator(188)->text(), "1");
}

} // namespace
