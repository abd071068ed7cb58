#include "fixture.h"

#include "draw/indicator.h"
#include "screen/paced_play.h"

namespace {

// Paced play on the encoder screen, as a teacher starts it with Shift+F5.
class Play : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        reach(Form1);
        ASSERT_TRUE(activate(&form()));
    }
    TForm1 &form() { return program->form1(); }
    PacedPlay &play() { return *form().play; }
    const EncoderCircuit &circuit() { return program->encoder(); }

    void startPlay() { QTest::keyClick(form().Button1, Qt::Key_F5, Qt::ShiftModifier); }
    // Waits, within reason, until `steps` steps have been taken.
    bool waitForSteps(int steps)
    {
        return QTest::qWaitFor([&] { return circuit().steps() >= steps || !play().playing(); }, 20000);
    }
};

// Played to its end, a word leaves exactly what as many presses of "Шаг" leave.
TEST_F(Play, WordPlayedToItsEndEqualsPressingStepThatOften)
{
    click(form().CheckBox2); // a7
    click(form().CheckBox1); // a3
    startPlay();
    ASSERT_TRUE(play().playing());
    EXPECT_EQ(play().interval(), PacedPlay::kStart);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(form().Button1, Qt::Key_Plus);
    EXPECT_EQ(play().interval(), PacedPlay::kFastest);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !play().playing(); }, 20000));

    EncoderCircuit reference;
    reference.checkBox2 = reference.checkBox1 = true;
    reference.presetForEncoderChoice();
    while (reference.stepEnabled())
        reference.manualStep();
    EXPECT_EQ(circuit().steps(), 48);
    EXPECT_TRUE(circuit().state() == reference.state());
    EXPECT_FALSE(form().Button1->isEnabled());
    for (const schematic::IndicatorPlace &p : encoderSchematic().indicators)
        EXPECT_EQ(form().indicator(p.label)->text(), QString::number(circuit().shownLevel(p.node)))
            << "Label" << p.label;
    // The steps were manual ones: the automatic run is refused now.
    form().N4->trigger();
    EXPECT_EQ(messages.size(), 1u);
}

// Any other key stops the play at once and does nothing else; so does a click.
TEST_F(Play, AKeyOrAClickStopsItAndDoesNothingElse)
{
    startPlay();
    ASSERT_TRUE(waitForSteps(1));
    QTest::keyClick(form().Button1, Qt::Key_Return);
    EXPECT_FALSE(play().playing());
    const int steps = circuit().steps();
    QTest::qWait(3 * PacedPlay::kStart);
    EXPECT_EQ(circuit().steps(), steps) << "neither the timer nor the key stepped";

    startPlay();
    ASSERT_TRUE(waitForSteps(steps + 1));
    const int before = circuit().steps();
    click(form().Button1);
    EXPECT_FALSE(play().playing());
    EXPECT_EQ(circuit().steps(), before) << "the click only stopped the play";
    EXPECT_TRUE(messages.empty());
}

// "+" and "-" move the pace between its bounds and keep it playing.
TEST_F(Play, PaceKeysMoveBetweenTheBounds)
{
    startPlay();
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(form().Button1, Qt::Key_Minus);
    EXPECT_EQ(play().interval(), PacedPlay::kSlowest);
    QTest::keyClick(form().Button1, Qt::Key_Plus);
    EXPECT_LT(play().interval(), PacedPlay::kSlowest);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(form().Button1, Qt::Key_Plus);
    EXPECT_EQ(play().interval(), PacedPlay::kFastest);
    EXPECT_TRUE(play().playing());
}

// Leaving the screen stops the play; at the end of a word it does not start.
TEST_F(Play, HidingTheScreenStopsItAndAnEndedWordDoesNotPlay)
{
    startPlay();
    ASSERT_TRUE(play().playing());
    form().close(); // the close box: back to the operation choice
    EXPECT_FALSE(play().playing());
    const int steps = circuit().steps();
    QTest::qWait(2 * PacedPlay::kStart);
    EXPECT_EQ(circuit().steps(), steps);

    click(program->form4().Button1);
    form().N3->trigger(); // "Выход": a new word
    click(program->form4().Button1);
    ASSERT_TRUE(activate(&form()));
    form().N4->trigger();
    ASSERT_FALSE(form().Button1->isEnabled());
    startPlay();
    EXPECT_FALSE(play().playing());
}

} // namespace
