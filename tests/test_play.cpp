#include "fixture.h"

#include "draw/indicator.h"
#include "screen/paced_play.h"

#include <QApplication>
#include <QKeyEvent>

#include <iterator>
#include <vector>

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

// One press of "+" or "-" moves the pace exactly one notch, both ways, and
// stays at either end; whether the key goes to the focused control or comes
// through the window as the window system delivers it, from the main keys or
// the keypad, with or without Shift.
TEST_F(Play, OnePressMovesThePaceOneNotch)
{
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int pace; // after the press
    };
    const Press presses[] = {
        {Qt::Key_Plus, Qt::ShiftModifier, 160},   {Qt::Key_Equal, Qt::NoModifier, 100},
        {Qt::Key_Plus, Qt::KeypadModifier, 60},   {Qt::Key_Plus, Qt::ShiftModifier, 60},
        {Qt::Key_Minus, Qt::NoModifier, 100},     {Qt::Key_Minus, Qt::KeypadModifier, 160},
        {Qt::Key_Minus, Qt::NoModifier, 250},     {Qt::Key_Underscore, Qt::ShiftModifier, 400},
        {Qt::Key_Minus, Qt::NoModifier, 630},     {Qt::Key_Minus, Qt::NoModifier, 1000},
        {Qt::Key_Minus, Qt::KeypadModifier, 1000}, {Qt::Key_Plus, Qt::ShiftModifier, 630},
    };
    // The presses walk every notch, both ends included.
    ASSERT_EQ(std::vector<int>(std::begin(PacedPlay::kPaces), std::end(PacedPlay::kPaces)),
              (std::vector<int>{60, 100, 160, 250, 400, 630, 1000}));

    enum Route { ToTheFocus, ThroughTheWindow, PassedOnByAControl };
    for (const Route route : {ToTheFocus, ThroughTheWindow, PassedOnByAControl}) {
        SCOPED_TRACE(route == ToTheFocus         ? "to the focused control"
                     : route == ThroughTheWindow ? "through the window"
                                                 : "passed on by a control");
        startPlay();
        ASSERT_TRUE(play().playing());
        ASSERT_EQ(play().interval(), PacedPlay::kStart);
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        for (const Press &p : presses) {
            if (route == ToTheFocus) {
                QTest::keyClick(focus, p.key, p.modifiers);
            } else if (route == ThroughTheWindow) {
                QTest::keyClick(form().windowHandle(), p.key, p.modifiers);
            } else {
                // A key that a control did not take travels on to its parents.
                QKeyEvent press(QEvent::KeyPress, p.key, p.modifiers);
                press.ignore();
                QApplication::sendEvent(focus, &press);
            }
            EXPECT_EQ(play().interval(), p.pace) << "after key " << p.key << " to " << p.pace;
            ASSERT_TRUE(play().playing());
        }
        // A key held down repeats, but the pace moves by the presses alone.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(focus, &repeated);
        EXPECT_EQ(play().interval(), 630);
        ASSERT_TRUE(play().playing());
        QTest::keyClick(focus, Qt::Key_Escape);
        ASSERT_FALSE(play().playing());
    }
}

// Each play starts at the usual pace, whatever pace the last one ended at;
// a pace chosen during a play holds for the rest of it.
TEST_F(Play, EachPlayStartsAtTheUsualPace)
{
    startPlay();
    QTest::keyClick(form().Button1, Qt::Key_Minus);
    QTest::keyClick(form().Button1, Qt::Key_Minus);
    ASSERT_EQ(play().interval(), 630);
    QTest::keyClick(form().Button1, Qt::Key_Escape);
    ASSERT_FALSE(play().playing());

    startPlay();
    EXPECT_EQ(play().interval(), PacedPlay::kStart);
    QTest::keyClick(form().Button1, Qt::Key_Plus);
    EXPECT_EQ(play().interval(), 160);
    const int steps = circuit().steps();
    ASSERT_TRUE(waitForSteps(steps + 2));
    EXPECT_EQ(play().interval(), 160) << "the pace chosen holds while the play goes on";
    QTest::keyClick(form().Button1, Qt::Key_Escape);

    startPlay();
    EXPECT_EQ(play().interval(), PacedPlay::kStart);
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
