/*
 * Moves the whole program from screen to screen, by triggers a user has and by direct calls, and
 * checks which screens are left on view, which close handlers ran and in what order, and how often
 * the program's end was called. Navigation is checked twice: against rows written out by hand, and
 * against a small model that replays the steps of a move. Both start with reach(), which has to
 * leave one screen on view and an empty close log. Further tests fix the look of the screens and
 * the Escape key, and the last two build their own Program to check screens made on demand.
 */
#include "fixture.h"

#include "draw/indicator.h"
#include "lab/lab_screen.h"
#include "lab/lab_sign_in.h"
#include "lab/lab_task_page.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>

#include <functional>
#include <set>

namespace {

// One hand-written row: start on `from`, run `trigger`, expect `visibleAfter` alone on view and
// `closeHandlers` as the full log, first to run first. `row` serves just to name the test and
// print the case; 2 and 18 are not used. It must stay unique, as GoogleTest rejects two parameters
// with the same test name.
struct NavigationCase {
    int row;
    ScreenId from;
    std::function<void(Program &)> trigger;
    ScreenId visibleAfter;
    std::vector<ScreenId> closeHandlers;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NavigationCase. Without it a failure would print the case as raw bytes.
void PrintTo(const NavigationCase &c, std::ostream *os) { *os << "row " << c.row; }

// WithParamInterface adds the parameter alone. ProgramTest is a test fixture already, so deriving
// from TestWithParam as well would bring in a second ::testing::Test base.
class NavigationTable : public ProgramTest, public ::testing::WithParamInterface<NavigationCase> {};

// Every row of the navigation table: from its screen, the trigger leaves
// exactly one screen on view, after running the close handlers in order.
TEST_P(NavigationTable, LeavesOneScreenAfterTheCloseHandlersInOrder)
{
    const NavigationCase &c = GetParam();
    reach(c.from);
    // Fatal, because the expectations below say something about the trigger only if it started
    // from this one screen.
    ASSERT_EQ(visible(), std::vector<ScreenId>{c.from});

    c.trigger(*program);

    EXPECT_EQ(visible(), std::vector<ScreenId>{c.visibleAfter});
    // Vectors are compared, so the order and the number of runs count: a handler run twice fails
    // the row just as a missing one does.
    EXPECT_EQ(nav().closeHandlersRun(), c.closeHandlers);
    EXPECT_EQ(programEnds, 0);
    // A refusal leaves a message and keeps its screen, so an empty list shows that the move went
    // through. For row 17 this means that an untouched error vector is accepted.
    EXPECT_TRUE(messages.empty());
}

// The close lists are longer than one where a close brings up a screen that has to go too. In row
// 6 closing Form1 brings back Form4 (see the CloseBox cases), so Form4 is closed next and the log
// reads Form1, Form4. Row 17 goes one level deeper: Form7, then Form6, then Form4. Form10 is in no
// list: leaving it for Form4 in row 1 runs no close handler.
INSTANTIATE_TEST_SUITE_P(
    Rows, NavigationTable,
    ::testing::Values(
        NavigationCase{1, Form10, [](Program &p) { p.form10().BitBtn2Click(); }, Form4, {}},
        NavigationCase{3, Form4, [](Program &p) { p.form4().Button1Click(); }, Form1, {Form4}},
        NavigationCase{4, Form4, [](Program &p) { p.form4().Button2Click(); }, Form6, {Form4}},
        NavigationCase{5, Form4, [](Program &p) { p.form4().Button3Click(); }, Form10, {Form4}},
        NavigationCase{6, Form1, [](Program &p) { p.form1().File1->trigger(); }, Form2, {Form1, Form4}},
        NavigationCase{7, Form1, [](Program &p) { p.form1().N3->trigger(); }, Form4, {Form1}},
        NavigationCase{8, Form1, [](Program &p) { p.form1().N2->trigger(); }, Form8, {Form1}},
        NavigationCase{9, Form2, [](Program &p) { p.form2().N1->trigger(); }, Form1, {Form2}},
        NavigationCase{10, Form3, [](Program &p) { p.form3().N1->trigger(); }, Form5, {Form3, Form4}},
        NavigationCase{11, Form3, [](Program &p) { p.form3().N4->trigger(); }, Form4, {Form3}},
        NavigationCase{12, Form3, [](Program &p) { p.form3().N3->trigger(); }, Form9, {Form3}},
        NavigationCase{13, Form5, [](Program &p) { p.form5().N1->trigger(); }, Form3, {Form5}},
        NavigationCase{14, Form6, [](Program &p) { p.form6().Button1Click(); }, Form3, {Form6, Form4}},
        NavigationCase{15, Form6, [](Program &p) { p.form6().Button2Click(); }, Form7, {Form6, Form4}},
        NavigationCase{16, Form6, [](Program &p) { p.form6().Button3Click(); }, Form4, {Form6}},
        NavigationCase{17, Form7, [](Program &p) { p.form7().Button1Click(); }, Form3, {Form7, Form6, Form4}},
        NavigationCase{19, Form7, [](Program &p) { p.form7().Button3Click(); }, Form6, {Form7}},
        NavigationCase{20, Form8, [](Program &p) { p.form8().N1->trigger(); }, Form1, {Form8}},
        NavigationCase{21, Form9, [](Program &p) { p.form9().N1->trigger(); }, Form3, {Form9}}),
    [](const ::testing::TestParamInfo<NavigationCase> &info) { return "Row" + std::to_string(info.param.row); });

// Every move of the program's table, made by its trigger, leaves on view and
// runs the close handlers of what its steps say, worked out here from the
// steps alone (a close runs its screen's close move first). The rows above
// keep their own expectations, so the table cannot vouch for itself.
struct MoveTrigger {
    // The move under test; its steps give the expectation, so a case holds no expected screens of
    // its own.
    Move move;
    ScreenId from;
    std::function<void()> trigger;
    bool closeBox = false; // the move of the close handler that the close box runs
};

// Holds the model that EveryMoveDoesWhatItsStepsSay compares the running program with. The model
// knows three effects, show, hide and close, and works on plain sets and vectors without touching
// a window.
class MoveTable : public ProgramTest {
public:
    void SetUp() override
    {
        // Comes before the base set-up, so that whatever is started there already works with the
        // test's own data folder. The lab screens write a student's work, which must not land
        // among the user's files.
        useOwnDataFolder();
        ProgramTest::SetUp();
    }
    void signInToLab()
    {
        // The lab has to be on view with its sign-in page. Name and group are filled in before the
        // click, as the button submits what the two fields hold at that moment.
        program->lab().signIn->studentEdit->setText(QStringLiteral("Иванов"));
        program->lab().signIn->groupEdit->setText(QStringLiteral("ТМ-1"));
        click(program->lab().signIn->beginButton);
    }
    // What the steps of `move` do to the screens on view and the close log.
    static void workOut(Move move, std::set<ScreenId> &onView, std::vector<ScreenId> &closed, int &ends)
    {
        // Steps are applied in table order to the caller's sets, so nested calls add to the same
        // result. `onView`, `closed` and `ends` are therefore not reset here; the caller sets
        // their starting values.
        for (const NavigationStep &s : steps(move)) {
            if (s.op == NavigationStep::Show) {
                onView.insert(s.screen);
            } else if (s.op == NavigationStep::Hide) {
                onView.erase(s.screen);
            } else if (s.screen == Form10) {
                // Closing the start screen counts as an end of the program and is neither logged
                // nor taken off view, so the model expects Form10 to be still visible afterwards.
                ++ends;
            } else {
                // The screen is logged before its close move is worked out, which puts outer
                // closes ahead of the ones they cause. It leaves the view last, after the steps of
                // its own handler. With Form7 on view, a close logs Form7, its close move brings
                // up Form6, and then Form7 is erased, leaving Form6. The recursion ends only as
                // long as close moves do not lead back to each other.
                closed.push_back(s.screen);
                workOut(closeMove(s.screen), onView, closed, ends);
                onView.erase(s.screen);
            }
        }
    }
};

TEST_F(MoveTable, EveryMoveDoesWhatItsStepsSay)
{
    
    // The lambdas look up `program` when they run, not when the array is built. The loop below
    // replaces the program for each entry, so a reference or widget pointer taken here beforehand
    // would dangle.
    const MoveTrigger triggers[] = {
        {Move::Enter, Form10, [this] { Program &p = *program; click(p.form10().BitBtn2); }},
        {Move::ChooseEncoder, Form4, [this] { Program &p = *program; click(p.form4().Button1); }},
        {Move::ChooseDecoder, Form4, [this] { Program &p = *program; click(p.form4().Button2); }},
        {Move::LeaveChoice, Form4, [this] { Program &p = *program; click(p.form4().Button3); }},
        {Move::ChoiceClosed, Form4, [this] { nav().screen(Form4)->close(); }, true},
        {Move::EncoderExit, Form1, [this] { Program &p = *program; choose(p.form1().N3); }},
        {Move::EncoderDiagram, Form1, [this] { Program &p = *program; choose(p.form1().File1); }},
        {Move::EncoderHelp, Form1, [this] { Program &p = *program; choose(p.form1().N2); }},
        {Move::EncoderToDecoder, Form1, [this] { Program &p = *program; choose(p.form1().toDecoderItem); }},
        {Move::EncoderToLab, Form1, [this] { Program &p = *program; choose(p.form1().labItem); }},
        {Move::EncoderClosed, Form1, [this] { nav().screen(Form1)->close(); }, true},
        {Move::EncoderDiagramOff, Form2, [this] { Program &p = *program; choose(p.form2().N1); }},
        {Move::EncoderDiagramClosed, Form2, [this] { nav().screen(Form2)->close(); }, true},
        {Move::EncoderHelpOff, Form8, [this] { Program &p = *program; choose(p.form8().N1); }},
        {Move::EncoderHelpClosed, Form8, [this] { nav().screen(Form8)->close(); }, true},
        {Move::DecoderExit, Form3, [this] { Program &p = *program; choose(p.form3().N4); }},
        {Move::DecoderDiagram, Form3, [this] { Program &p = *program; choose(p.form3().N1); }},
        {Move::DecoderHelp, Form3, [this] { Program &p = *program; choose(p.form3().N3); }},
        {Move::DecoderToLab, Form3, [this] { Program &p = *program; choose(p.form3().labItem); }},
        {Move::DecoderToError, Form3, [this] { Program &p = *program; choose(p.form3().errorItem); }},
        {Move::DecoderClosed, Form3, [this] { nav().screen(Form3)->close(); }, true},
        {Move::DecoderDiagramOff, Form5, [this] { Program &p = *program; choose(p.form5().N1); }},
        {Move::DecoderDiagramClosed, Form5, [this] { nav().screen(Form5)->close(); }, true},
        {Move::DecoderHelpOff, Form9, [this] { Program &p = *program; choose(p.form9().N1); }},
        {Move::DecoderHelpClosed, Form9, [this] { nav().screen(Form9)->close(); }, true},
        {Move::AcceptWord, Form6, [this] { Program &p = *program; click(p.form6().Button1); }},
        {Move::ToErrorVector, Form6, [this] { Program &p = *program; click(p.form6().Button2); }},
        {Move::LeaveWord, Form6, [this] { Program &p = *program; click(p.form6().Button3); }},
        {Move::WordClosed, Form6, [this] { nav().screen(Form6)->close(); }, true},
        {Move::AcceptError, Form7, [this] { Program &p = *program; click(p.form7().Button1); }},
        {Move::LeaveError, Form7, [this] { Program &p = *program; click(p.form7().Button3); }},
        {Move::ErrorClosed, Form7, [this] { nav().screen(Form7)->close(); }, true},
        // The lab's way to the decoder needs a lab at a decoder task: the
        // lab's own tests take it.
        {Move::LabToEncoder, FormLab,
         [this] {
             // The task page's circuit button is used after signing in, so this trigger has a
             // preparation of its own. The log is cleared in between, so that it holds what the
             // click alone causes, which is all the model works out.
             signInToLab();
             nav().clearCloseLog();
             click(program->lab().taskPage->circuitButton);
         }},
        {Move::LeaveLab, FormLab, [this] { Program &p = *program; click(p.lab().taskPage->closeButton); }},
        {Move::LabClosed, FormLab, [this] { nav().screen(FormLab)->close(); }, true},
        {Move::EncoderGuide, Form1, [this] { Program &p = *program; choose(p.form1().guideItem); }},
        {Move::EncoderGuideOff, FormGuide1, [this] { Program &p = *program; choose(p.guide(Form1).N1); }},
        {Move::EncoderGuideClosed, FormGuide1, [this] { nav().screen(FormGuide1)->close(); }, true},
        {Move::DecoderGuide, Form3, [this] { Program &p = *program; choose(p.form3().guideItem); }},
        {Move::DecoderGuideOff, FormGuide3, [this] { Program &p = *program; choose(p.guide(Form3).N1); }},
        {Move::DecoderGuideClosed, FormGuide3, [this] { nav().screen(FormGuide3)->close(); }, true},
        {Move::StartGuide, Form10, [this] { Program &p = *program; p.form10().guideKey->trigger(); }},
        {Move::StartGuideOff, FormGuide10, [this] { Program &p = *program; choose(p.guide(Form10).N1); }},
        {Move::StartGuideClosed, FormGuide10, [this] { nav().screen(FormGuide10)->close(); }, true},
        {Move::ScenarioToEncoder, Form3, [this] { program->takeScenario({}); }},
        {Move::ScenarioToDecoder, Form1,
         [this] {
             // The scenario's circuit decides the target. The entry above passes a default
             // scenario and expects the encoder; here the decoder is asked for by name. Each
             // starts on the other circuit's screen, so that a real move has to happen.
             lesson::Scenario s;
             s.circuit = lesson::Scenario::Circuit::Decoder;
             program->takeScenario(s);
         }},
        {Move::End, Form10, [this] { Program &p = *program; click(p.form10().BitBtn1); }},
    };
    // LabToDecoder is entered as tried from the start, since it has no trigger in the array.
    // Without it the count at the end would be one short of kMoveCount.
    std::set<Move> tried{Move::LabToDecoder};
    for (const MoveTrigger &m : triggers) {
        SCOPED_TRACE(static_cast<int>(m.move));
        // The old program is destroyed before the next one is made. Assigning make_unique alone
        // would build the new one while the old one still lives.
        program.reset();
        program = std::make_unique<Program>();
        // A new Program does not know the end handler of the one before, so the handler is set
        // again and the count starts from zero for this move.
        programEnds = 0;
        nav().setProgramEnd([this] { ++programEnds; });
        program->start();
        reach(m.from);
        ASSERT_EQ(visible(), std::vector<ScreenId>{m.from});

        m.trigger();

        // The model starts from the same state as the program: the one screen just reached, an
        // empty log and no ends.
        std::set<ScreenId> onView{m.from};
        std::vector<ScreenId> closed;
        int ends = 0;
        // The close box closes the screen itself, which is not a step of the move. The model adds
        // that part around workOut(): the screen is logged first, the move's steps follow, and the
        // screen leaves the view at the end. For Form7 the log begins with Form7, and the ASSERT
        // makes sure that the move named in the case is the one its close handler runs.
        if (m.closeBox) {
            ASSERT_EQ(closeMove(m.from), m.move);
            closed.push_back(m.from);
        }
        workOut(m.move, onView, closed, ends);
        if (m.closeBox)
            onView.erase(m.from);
        // The set yields its screens in ascending ScreenId order, so visible() has to report them
        // in that order too if more than one is on view.
        EXPECT_EQ(visible(), std::vector<ScreenId>(onView.begin(), onView.end()));
        EXPECT_EQ(nav().closeHandlersRun(), closed);
        EXPECT_EQ(programEnds, ends);
        tried.insert(m.move);
    }
    // A set is counted, so listing a move twice cannot make up for one left out. A move added to
    // the program fails here until it gets a trigger above.
    EXPECT_EQ(tried.size(), static_cast<size_t>(kMoveCount)) << "a move without its trigger here";
}

TEST_F(ProgramTest, RefusedErrorVectorStaysOnItsDialogWithTheMessage)
{
    reach(Form7);
    // Two bits, 1 and 4, make the vector too heavy. The refusal has to come before any step is
    // taken, hence the empty close log along with the dialog still on view.
    program->words().clickErrorBit(1);
    program->words().clickErrorBit(4);

    program->form7().Button1Click();

    EXPECT_EQ(visible(), std::vector<ScreenId>{Form7});
    EXPECT_TRUE(nav().closeHandlersRun().empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], message_texts::errorWeightRefusal());
}

// The hand-written table calls the Click methods of these two screens and of Form6 directly, which
// would pass even with a button connected to nothing. Here the clicks go through the buttons, down
// to Form6 and back to the start screen.
TEST_F(ProgramTest, ButtonsOfTheStartScreenAndTheChoiceAnswerRealClicks)
{
    click(program->form10().BitBtn2);
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form4});
    click(program->form4().Button2);
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form6});
    click(program->form6().Button3);
    click(program->form4().Button3);
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form10});
    EXPECT_EQ(programEnds, 0);
}

// A screen and the one that must be on view once its window is closed.
struct CloseBoxCase {
    ScreenId screen;
    ScreenId visibleAfter;
};

// ScreenId is cast to int so that the output shows the same number as the test's name.
void PrintTo(const CloseBoxCase &c, std::ostream *os) { *os << "Form" << int(c.screen); }

// Parameterised in the same way as NavigationTable, with a fresh ProgramTest set-up for each
// screen.
class CloseBox : public ProgramTest, public ::testing::WithParamInterface<CloseBoxCase> {};

// The window's close box runs the screen's close handler once and hides it.
TEST_P(CloseBox, RunsTheCloseHandlerOnceAndLeavesOneScreen)
{
    const CloseBoxCase &c = GetParam();
    reach(c.screen);

    // QWidget::close() sends the window the same close event as a click on its close box, so the
    // screen's own handling of that event is what runs.
    nav().screen(c.screen)->close();

    EXPECT_EQ(visible(), std::vector<ScreenId>{c.visibleAfter});
    // Exactly one entry: the screen that comes up instead must not be closed in turn, and the
    // handler must not run a second time when the window is hidden.
    EXPECT_EQ(nav().closeHandlersRun(), std::vector<ScreenId>{c.screen});
    EXPECT_EQ(programEnds, 0);
}

// Form10 is not among the cases, because closing it ends the program and the test expects no end.
// OnlyClosingTheStartScreenEndsTheProgram covers it.
INSTANTIATE_TEST_SUITE_P(Screens, CloseBox,
                         ::testing::Values(CloseBoxCase{Form4, Form10}, CloseBoxCase{Form1, Form4},
                                           CloseBoxCase{Form2, Form1}, CloseBoxCase{Form3, Form4},
                                           CloseBoxCase{Form5, Form3}, CloseBoxCase{Form6, Form4},
                                           CloseBoxCase{Form7, Form6}, CloseBoxCase{Form8, Form1},
                                           CloseBoxCase{Form9, Form3}),
                         [](const ::testing::TestParamInfo<CloseBoxCase> &info) {
                             return "Form" + std::to_string(int(info.param.screen));
                         });

TEST_F(ProgramTest, OnlyClosingTheStartScreenEndsTheProgram)
{
    // Hiding the start screen, as nearly every step does, never ends it.
    reach(Form9);
    // Goes back up one screen at a time: closing Form9 brings back Form3, that one Form4, and that
    // one Form10.
    nav().Close(Form9);
    nav().Close(Form3);
    nav().Close(Form4);
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form10});

    click(program->form10().BitBtn1); // "Выход"
    // The count runs on: the button makes it 1 and the close box 2, so each way out calls the end
    // handler exactly once.
    EXPECT_EQ(programEnds, 1);
    program->form10().close(); // the close box
    EXPECT_EQ(programEnds, 2);
}

TEST_F(ProgramTest, StartScreenIsTheOnlyScreenShownAtStart)
{
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form10});
    // A widget has the keyboard focus only in an active window, and without a window manager the
    // window may not be active. The focus is therefore demanded only when it is.
    EXPECT_TRUE(program->form10().BitBtn1->hasFocus() || !program->form10().isActiveWindow());
}

// The expected look of a screen. `client` is the size of the area inside the window, without the
// menu bar, and `position` is that of the window itself. An empty `menu` stands for a screen
// without menu items.
struct Design {
    ScreenId id;
    const char *caption;
    QSize client;
    QPoint position;
    QStringList menu;
};

TEST_F(ProgramTest, EveryScreenHasItsCaptionClientSizePositionAndMenu)
{
    const Design designs[] = {
        {Form10, "Кодер и декодер кода Хэмминга", {389, 263}, {120, 71}, {}},
        {Form4, "Выбор операции", {281, 113}, {186, 136}, {}},
        {Form1, "Кодер кода Хэмминга", {573, 268}, {42, 79}, {"Диаграмма", "Режим", "Справка", "Выход", "Урок"}},
        {Form2, "Временная диаграмма кодера", {576, 254}, {36, 94}, {"Убрать диаграмму"}},
        {Form3, "Декодер кода Хэмминга", {550, 343}, {50, 39}, {"Диаграмма", "Режим", "Справка", "Выход", "Урок"}},
        {Form5, "Временная диаграмма декодера", {575, 343}, {33, 39}, {"Убрать диаграмму"}},
        {Form6, "Задание кодового слова", {314, 136}, {191, 118}, {}},
        {Form7, "Задание вектора ошибки", {274, 131}, {190, 118}, {}},
        {Form8, "Справка", {497, 321}, {57, 68}, {"Убрать справку"}},
        {Form9, "Справка", {497, 321}, {57, 68}, {"Убрать справку"}},
    };
    for (const Design &d : designs) {
        SCOPED_TRACE(d.caption);
        Screen *s = nav().screen(d.id);
        ASSERT_NE(s, nullptr);
        // The captions are UTF-8 literals in plain char arrays and need fromUtf8() to compare
        // correctly as Cyrillic text.
        EXPECT_EQ(s->windowTitle(), QString::fromUtf8(d.caption));
        EXPECT_EQ(s->client()->size(), d.client);
        EXPECT_EQ(s->pos(), d.position);
        EXPECT_FALSE(s->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(s->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(s->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(s->windowIcon().isNull());

        // menuWidget() is asked first because QMainWindow::menuBar() creates an empty menu bar
        // when there is none, and the check would then change the window it looks at.
        QStringList menu;
        if (s->menuWidget())
            for (QAction *a : s->menuBar()->actions())
                menu << a->text();
        EXPECT_EQ(menu, d.menu);
        // Fixed size: the window cannot be resized.
        s->adjustSize();
        // Equal minimum and maximum sizes are how Qt expresses a fixed size; adjustSize() before
        // it gives the layout its chance to change them.
        EXPECT_EQ(s->minimumSize(), s->maximumSize());
    }
    // "Режим" holds the one item "Автоматический" on both circuit screens.
    EXPECT_EQ(program->form1().N1->actions().size(), 1);
    EXPECT_EQ(program->form1().N4->text(), QStringLiteral("Автоматический"));
    EXPECT_EQ(program->form3().N2->actions().size(), 1);
    EXPECT_EQ(program->form3().N5->text(), QStringLiteral("Автоматический"));
}

TEST_F(ProgramTest, StartScreenAndChoiceControlsStandAtTheirPlaces)
{
    TForm10 &f10 = program->form10();
    // The picture, 393 by 289, is larger than the 389 by 263 client area expected of this screen,
    // so its size is not a measure for the window.
    EXPECT_EQ(f10.Image1->geometry(), QRect(0, 0, 393, 289));
    EXPECT_EQ(f10.BitBtn1->geometry(), QRect(40, 216, 89, 25));
    EXPECT_EQ(f10.BitBtn2->geometry(), QRect(264, 216, 89, 25));
    EXPECT_EQ(f10.BitBtn1->text(), QStringLiteral("Выход"));
    EXPECT_EQ(f10.BitBtn2->text(), QStringLiteral("Вход"));
    // nextInFocusChain() names the immediate neighbour, so a widget created or ordered between the
    // two buttons fails this even if Tab would skip it.
    EXPECT_EQ(f10.BitBtn1->nextInFocusChain(), f10.BitBtn2);
    EXPECT_FALSE(f10.BitBtn1->icon().isNull());
    EXPECT_FALSE(f10.BitBtn2->icon().isNull());

    TForm4 &f4 = program->form4();
    // The three buttons stand 32 pixels apart (8, 40, 72) and are 25 high, which leaves gaps of 7.
    EXPECT_EQ(f4.Button1->geometry(), QRect(16, 8, 241, 25));
    EXPECT_EQ(f4.Button2->geometry(), QRect(16, 40, 241, 25));
    EXPECT_EQ(f4.Button3->geometry(), QRect(16, 72, 241, 25));
    EXPECT_EQ(f4.Button1->text(), QStringLiteral("Кодер кода Хэмминга"));
    EXPECT_EQ(f4.Button2->text(), QStringLiteral("Декодер кода Хэмминга"));
    EXPECT_EQ(f4.Button3->text(), QStringLiteral("Вернуться"));
    EXPECT_EQ(f4.Button1->nextInFocusChain(), f4.Button2);
    EXPECT_EQ(f4.Button2->nextInFocusChain(), f4.Button3);
}

// Escape on a diagram or help screen leaves it exactly as its menu item
// does, wherever the focus is in the window: on a help screen also in a
// description's text box or on the page tabs.
class EscapeKey : public ProgramTest, public ::testing::WithParamInterface<ScreenId> {};

// Repeats the key for each place the focus can be in, reopening the screen in between, so one
// screen object goes through several rounds.
TEST_P(EscapeKey, LeavesLikeTheMenuItem)
{
    const ScreenId id = GetParam();
    const bool encoder = id == Form2 || id == Form8;
    // The circuit screen's menu action that brings the tested screen back after Escape has closed
    // it.
    QAction *reopen = id == Form2   ? program->form1().File1
                      : id == Form5 ? program->form3().N1
                      : id == Form8 ? program->form1().N2
                                    : program->form3().N3;
    reach(id);
    Screen *screen = nav().screen(id);
    // A null entry means that no widget is given the focus and the key goes to the screen itself.
    std::vector<QWidget *> focus = {nullptr};
    if (id == Form8 || id == Form9) {
        // The cast holds for Form8 and Form9, which are the help screens, so it stays inside this
        // condition. The page is brought to the front first, as Qt gives the focus only to a
        // widget that is on view.
        HelpScreen *help = static_cast<HelpScreen *>(screen);
        help->PageControl1->setCurrentWidget(help->TabSheet1);
        focus = {nullptr, help->RichEdit1, help->PageControl1->findChild<QTabBar *>()};
    }
    for (QWidget *w : focus) {
        SCOPED_TRACE(w ? w->metaObject()->className() : "no focus");
        // setFocus() takes effect at once only in the active window, and under the offscreen
        // platform there is no window manager to activate it.
        QApplication::setActiveWindow(screen);
        if (w)
            w->setFocus();
        // The key is sent to the focused widget, so a text box or tab bar that swallowed Escape
        // for itself would show up here.
        QTest::keyClick(w ? w : screen, Qt::Key_Escape);
        EXPECT_EQ(visible(), std::vector<ScreenId>{encoder ? Form1 : Form3});
        EXPECT_EQ(nav().closeHandlersRun(), std::vector<ScreenId>{id});
        reopen->trigger();
        ASSERT_EQ(visible(), std::vector<ScreenId>{id});
        // Reopening runs close handlers as well. For Form2 it logs Form1 and Form4 (row 6), and
        // the next round, which expects Form2 alone, would fail on those leftovers.
        nav().clearCloseLog();
    }
}

INSTANTIATE_TEST_SUITE_P(DiagramAndHelpScreens, EscapeKey, ::testing::Values(Form2, Form5, Form8, Form9),
                         [](const ::testing::TestParamInfo<ScreenId> &info) {
                             return "Form" + std::to_string(info.param);
                         });

} // namespace

namespace {

// Only the start screen is made, also while the program idles there; each
// other screen is made when it is first asked for.
TEST(ProgramStart, OnlyTheStartScreenIsMadeUntilAnotherIsAskedFor)
{
    Program program;
    // An end handler that does nothing, as this test counts no ends.
    program.navigation().setProgramEnd([] {});
    program.start();
    // Several turns of the event loop let posted events and zero timers run, so that a screen made
    // in the background during idle time would be caught.
    for (int turn = 0; turn < 20; ++turn)
        QApplication::processEvents();
    // made() asks without creating, while an accessor such as form1() would make the very screen
    // whose absence is checked.
    for (ScreenId id : {Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, FormLab})
        EXPECT_FALSE(program.navigation().made(id)) << id;
    EXPECT_EQ(program.navigation().visibleScreens(), std::vector<ScreenId>{Form10});
    QTest::mouseClick(program.form10().BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(program.navigation().made(Form4));
    EXPECT_FALSE(program.navigation().made(Form1));
    EXPECT_EQ(program.navigation().visibleScreens(), std::vector<ScreenId>{Form4});
}

// A screen made after its circuit or the word has moved shows them as a screen
// made at start does: indicators, "Шаг", the boxes' ticks, the dialogs' digits.
TEST(ProgramStart, AScreenMadeLateShowsWhatAScreenMadeAtStartShows)
{
    // Brings a program to a fixed state, the same whether its screens exist or not. click()
    // toggles the box while the other branch sets the value, so the two agree only when the box
    // starts unticked.
    auto moveOn = [](Program &p) {
        // a7 ticked: on its box where the screen is made, else in the circuit.
        if (p.navigation().made(Form1))
            p.form1().CheckBox2->click();
        else
            p.encoder().checkBox2 = true;
        p.encoder().presetForEncoderChoice();
        for (int step = 0; step < 9; ++step)
            p.encoder().manualStep();
        // The word and error bits are clicked before the decoder's preset, so its five steps run
        // with them in place.
        p.words().clickCodeBit(1);
        p.words().clickErrorBit(4);
        p.decoder().presetForDecoderChoice();
        for (int step = 0; step < 5; ++step)
            p.decoder().manualStep();
    };
    // Lists what the screens show as lines of text that can be compared one by one. Reading has a
    // side effect: asking for a form makes it if it is not there yet.
    auto shown = [](Program &p) {
        std::vector<std::string> seen;
        auto note = [&seen](const std::string &what, const QString &value) {
            seen.push_back(what + " " + value.toStdString());
        };
        const struct {
            const char *name;
            SchematicScreen *form;
            const schematic::Schematic &drawing;
        } circuits[] = {{"Form1", &p.form1(), encoderSchematic()}, {"Form3", &p.form3(), decoderSchematic()}};
        for (const auto &c : circuits) {
            for (const schematic::IndicatorPlace &i : c.drawing.indicators) {
                // Text and colour are joined without a space, so an indicator showing 1 in red
                // gives "Form1 Label104 1#ff0000", the line looked for at the end.
                const Indicator *label = c.form->indicator(i.label);
                note(std::string(c.name) + " Label" + std::to_string(i.label),
                     label->text() + label->palette().color(QPalette::WindowText).name());
            }
            note(std::string(c.name) + " Button1", QString::number(c.form->Button1->isEnabled()));
        }
        TForm1 &f1 = p.form1();
        for (QCheckBox *box : {f1.CheckBox1, f1.CheckBox2, f1.CheckBox3, f1.CheckBox4})
            note("Form1 box", QString::number(box->isChecked()));
        // Both dialogs are read through their common base, digits 1 to 7, with id() telling their
        // lines apart.
        for (WordDialog *d : {static_cast<WordDialog *>(&p.form6()), static_cast<WordDialog *>(&p.form7())})
            for (int position = 1; position <= 7; ++position)
                note("Form" + std::to_string(d->id()) + " digit " + std::to_string(position),
                     d->digit(position)->text());
        return seen;
    };

    Program early;
    // Called for its side effect alone; the list it returns describes the state before the move
    // and is dropped.
    shown(early); // every screen made before the state moves
    moveOn(early);
    Program late;
    moveOn(late);
    // Makes sure that moveOn() did not create the encoder's screen. Otherwise both programs would
    // have had it early and the comparison would prove nothing about late making.
    ASSERT_FALSE(late.navigation().made(Form1));

    const std::vector<std::string> expected = shown(early);
    const std::vector<std::string> seen = shown(late);
    // Fatal, because the loop below indexes both lists by the same number.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], expected[i]);
    // Guards against an empty success: if moveOn() had changed nothing, the two lists would still
    // be equal. One indicator known to be lit after the steps shows that there was a change to
    // carry over.
    EXPECT_NE(std::find(expected.begin(), expected.end(), "Form1 Label104 1#ff0000"), expected.end())
        << "the encoder moved";
}

} // namespace
