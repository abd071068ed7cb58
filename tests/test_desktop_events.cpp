#include "fixture.h"
#include "press_twice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>

#include <functional>
#include <string>

// What a desktop session can throw at the program besides ordinary clicks:
// close requests for windows that are not on view, a window closed while a
// message box is open, and a control pressed twice before the program got to
// the first press. Each leaves exactly one screen on view and every state
// whole.

namespace {

std::string name(ScreenId id) { return "Form" + std::to_string(int(id)); }

void sendClose(QWidget *window)
{
    QCloseEvent close;
    QApplication::sendEvent(window, &close);
}

class HiddenScreenClose : public ProgramTest, public ::testing::WithParamInterface<ScreenId> {};

// A close request for a screen not on view closes nothing: no close handler
// runs (Form4's would show the start screen beside the screen on view), and
// the start screen's does not end the program.
TEST_P(HiddenScreenClose, ChangesNothing)
{
    const ScreenId onView = GetParam();
    reach(onView);
    for (int id = Form1; id <= Form10; ++id) {
        if (id == onView)
            continue;
        SCOPED_TRACE(name(static_cast<ScreenId>(id)));
        sendClose(nav().screen(static_cast<ScreenId>(id)));
        EXPECT_EQ(visible(), std::vector<ScreenId>{onView});
        EXPECT_TRUE(nav().closeHandlersRun().empty());
    }
    EXPECT_EQ(programEnds, 0);
    // The screen on view still closes as its close box says.
    sendClose(nav().screen(onView));
    if (onView == Form10)
        EXPECT_EQ(programEnds, 1);
    else
        EXPECT_EQ(nav().closeHandlersRun(), std::vector<ScreenId>{onView});
}

INSTANTIATE_TEST_SUITE_P(EveryScreenOnView, HiddenScreenClose,
                         ::testing::Values(Form10, Form4, Form1, Form2, Form3, Form5, Form6, Form7, Form8, Form9),
                         [](const auto &info) { return name(info.param); });

// While the refusal of a second error bit is open over the error vector
// dialog, or the refusal of the automatic run over a circuit screen, the
// desktop closes a window: the dialog itself, or one that is not on view.
// The refusal changes nothing either way, and one screen stays on view.
struct MessageCase {
    const char *name;
    ScreenId screen;   // where the message comes from
    ScreenId closed;   // the window closed while it is open
    ScreenId onViewAfter;
};

void PrintTo(const MessageCase &c, std::ostream *os) { *os << c.name; }

class CloseDuringMessage : public ProgramTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(CloseDuringMessage, LeavesOneScreenAndTheStateAsItWas)
{
    const MessageCase &c = GetParam();
    reach(c.screen);
    WordSetup &words = program->words();
    if (c.screen == Form7) {
        words.clickCodeBit(1);
        words.clickErrorBit(1);
        words.clickErrorBit(4);
    } else {
        click(c.screen == Form1 ? program->form1().Button1 : program->form3().Button1);
    }
    const WordSetup::State wordsBefore = words.state();
    const auto codeWordBefore = words.codeWord();
    const EncoderState encoderBefore = program->encoder().state();
    const DecoderState decoderBefore = program->decoder().state();
    setInformationHandler([&](QWidget *, const QString &text) {
        messages.push_back(text);
        sendClose(nav().screen(c.closed));
    });

    if (c.screen == Form7)
        click(program->form7().Button1);
    else
        (c.screen == Form1 ? program->form1().N4 : program->form3().N5)->trigger();

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(visible(), std::vector<ScreenId>{c.onViewAfter});
    EXPECT_EQ(words.state(), wordsBefore);
    EXPECT_EQ(words.codeWord(), codeWordBefore);
    EXPECT_TRUE(program->encoder().state() == encoderBefore);
    EXPECT_TRUE(program->decoder().state() == decoderBefore);
    EXPECT_EQ(programEnds, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloseDuringMessage,
    ::testing::Values(MessageCase{"ErrorDialogClosesItself", Form7, Form7, Form6},
                      MessageCase{"ErrorDialogHiddenCodeWordDialogClosed", Form7, Form6, Form7},
                      MessageCase{"ErrorDialogHiddenStartScreenClosed", Form7, Form10, Form7},
                      MessageCase{"EncoderClosesItself", Form1, Form1, Form4},
                      MessageCase{"EncoderHiddenChoiceClosed", Form1, Form4, Form1},
                      MessageCase{"DecoderClosesItself", Form3, Form3, Form4},
                      MessageCase{"DecoderHiddenDiagramClosed", Form3, Form5, Form3}),
    [](const auto &info) { return std::string(info.param.name); });

// A control pressed twice before the program handled the first press: the
// second press reaches the control after the first has already acted, on a
// screen that may no longer be on view.
struct TwiceCase {
    const char *name;
    ScreenId from;
    std::function<QWidget *(Program &)> control;
    ScreenId onViewAfter;
};

void PrintTo(const TwiceCase &c, std::ostream *os) { *os << c.name; }

class PressedTwice : public ProgramTest, public ::testing::WithParamInterface<TwiceCase> {};

TEST_P(PressedTwice, LeavesOneScreen)
{
    const TwiceCase &c = GetParam();
    reach(c.from);
    pressTwiceInOneTurn(c.control(*program));
    EXPECT_EQ(visible(), std::vector<ScreenId>{c.onViewAfter});
    EXPECT_EQ(programEnds, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PressedTwice,
    ::testing::Values(
        TwiceCase{"StartEnter", Form10, [](Program &p) { return p.form10().BitBtn2; }, Form4},
        TwiceCase{"ChoiceEncoder", Form4, [](Program &p) { return p.form4().Button1; }, Form1},
        TwiceCase{"ChoiceDecoder", Form4, [](Program &p) { return p.form4().Button2; }, Form6},
        TwiceCase{"ChoiceBack", Form4, [](Program &p) { return p.form4().Button3; }, Form10},
        TwiceCase{"CodeWordAccept", Form6, [](Program &p) { return p.form6().Button1; }, Form3},
        TwiceCase{"CodeWordError", Form6, [](Program &p) { return p.form6().Button2; }, Form7},
        TwiceCase{"CodeWordBack", Form6, [](Program &p) { return p.form6().Button3; }, Form4},
        TwiceCase{"ErrorAccept", Form7, [](Program &p) { return p.form7().Button1; }, Form3},
        TwiceCase{"ErrorBack", Form7, [](Program &p) { return p.form7().Button3; }, Form6}),
    [](const auto &info) { return std::string(info.param.name); });

// Twice on a bit box is two clicks: the bit and its check bits are back as
// they were. Twice on "Шаг" is two steps, as two clicks are.
TEST_F(ProgramTest, BitBoxAndStepPressedTwiceInOneTurnCountTwice)
{
    reach(Form6);
    program->words().clickCodeBit(2);
    const auto word = program->words().codeWord();
    pressTwiceInOneTurn(program->form6().Panel8);
    EXPECT_EQ(program->words().state().a7Clicks, 2);
    EXPECT_EQ(program->words().codeWord(), word);
    EXPECT_EQ(program->form6().Label8->text(), QStringLiteral("0"));

    click(program->form6().Button1);
    pressTwiceInOneTurn(program->form3().Button1);
    EXPECT_EQ(program->decoder().steps(), 2);
    EXPECT_EQ(program->decoder().shownLevel(0), 0) << "G after two steps";
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form3});
}

} // namespace
