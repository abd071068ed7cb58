#include "fixture.h"

#include "wordsetup/bit_box.h"

#include <QApplication>
#include <QColor>
#include <QCursor>

#include <array>
#include <functional>
#include <limits>
#include <string>

namespace {

const QString kWeightRefusal = message_texts::errorWeightRefusal();

// Positions 1 ... 7 (a7 ... a1 or e7 ... e1) as a string of digits, a7 first.
template <size_t N>
std::string bits(const std::array<int32_t, N> &levels)
{
    std::string s;
    for (int k = 1; k <= 7; ++k)
        s += levels[k] == 1 ? '1' : (levels[k] == 0 ? '0' : '?');
    return s;
}

template <class Dialog>
std::string digits(Dialog &d)
{
    std::string s;
    for (BitDigit *l : {d.Label8, d.Label9, d.Label10, d.Label11, d.Label12, d.Label13, d.Label14})
        s += l->text().toStdString();
    return s;
}

// The value boxes by position 1 ... 7 and their digits.
template <class Dialog>
std::array<BitBox *, 8> valueBoxes(Dialog &d)
{
    return {nullptr, d.Panel8, d.Panel9, d.Panel10, d.Panel14, d.Panel11, d.Panel12, d.Panel13};
}

template <class Dialog>
std::array<BitDigit *, 8> valueDigits(Dialog &d)
{
    return {nullptr, d.Label8, d.Label9, d.Label10, d.Label11, d.Label12, d.Label13, d.Label14};
}

void leftClick(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

class WordSetupTest : public ProgramTest {
protected:
    TForm6 &f6() { return program->form6(); }
    TForm7 &f7() { return program->form7(); }
    WordSetup &words() { return program->words(); }

    std::string codeWord() { return bits(words().codeWord()); }
    std::string errorVector() { return bits(words().errorVector()); }

    // A click on the code word dialog's value box of position 1 ... 7.
    void clickCode(int position) { leftClick(valueBoxes(f6())[position]); }
    void clickError(int position) { leftClick(valueBoxes(f7())[position]); }

    // From the code word dialog: "Внести ошибку", the given error bits
    // clicked once each, "Принять".
    void acceptError(std::initializer_list<int> errorPositions)
    {
        click(f6().Button2);
        ASSERT_EQ(visible(), std::vector<ScreenId>{Form7});
        for (int p : errorPositions)
            clickError(p);
        click(f7().Button1);
    }

    // The decoder screen closed with its close box, then the decoder chosen
    // again: back in the code word dialog, nothing reset.
    void reenterThroughCloseBox()
    {
        program->form3().close();
        ASSERT_EQ(visible(), std::vector<ScreenId>{Form4});
        click(program->form4().Button2);
        ASSERT_EQ(visible(), std::vector<ScreenId>{Form6});
    }
};

// ---- Code word dialog -------------------------------------------------------

struct WorkedValue {
    const char *name;
    std::vector<int> clicked; // information positions: 1 a7, 2 a6, 3 a5, 5 a3
    std::string word;         // a7 ... a1
};

void PrintTo(const WorkedValue &v, std::ostream *os) { *os << v.name; }

class WorkedValues : public WordSetupTest, public ::testing::WithParamInterface<WorkedValue> {};

TEST_P(WorkedValues, ClickedInformationBitsGiveTheirCodeWord)
{
    reach(Form6);
    EXPECT_EQ(digits(f6()), "0000000");
    for (int p : GetParam().clicked)
        clickCode(p);
    EXPECT_EQ(codeWord(), GetParam().word);
    EXPECT_EQ(digits(f6()), GetParam().word);

    click(f6().Button1);
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form3});
    EXPECT_EQ(codeWord(), GetParam().word);
}

INSTANTIATE_TEST_SUITE_P(Words, WorkedValues,
                         ::testing::Values(WorkedValue{"none", {}, "0000000"},
                                           WorkedValue{"a7", {1}, "1001011"},
                                           WorkedValue{"a6", {2}, "0101010"},
                                           WorkedValue{"a5", {3}, "0011001"},
                                           WorkedValue{"a3", {5}, "0000111"},
                                           WorkedValue{"all", {1, 2, 3, 5}, "1111111"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(WordSetupTest, SecondClickOnBoxOrDigitRestoresBitAndCheckBits)
{
    reach(Form6);
    clickCode(2); // a6
    const std::array<int, 4> positions{1, 2, 3, 5};
    for (int p : positions) {
        SCOPED_TRACE(p);
        const std::string before = codeWord();
        clickCode(p);
        EXPECT_NE(codeWord(), before);
        leftClick(valueDigits(f6())[p]); // the digit runs the same handler
        EXPECT_EQ(codeWord(), before);
        EXPECT_EQ(digits(f6()), before);
    }
    EXPECT_EQ(words().state().a6Clicks, 3);
    EXPECT_EQ(words().state().a7Clicks, 2);
}

// A counter at its largest value wraps on the next click and the bit still
// flips: from 1 (odd) to 0, and on to 1 again.
TEST_F(WordSetupTest, CounterAtItsLargestValueStillFlipsTheBit)
{
    reach(Form6);
    words().stateForTesting().a7Clicks = std::numeric_limits<int32_t>::max();
    words().stateForTesting().e4Clicks = std::numeric_limits<int32_t>::max();
    ASSERT_EQ(words().shownCodeBit(1), 1);
    clickCode(1);
    EXPECT_EQ(codeWord(), "0000000");
    EXPECT_EQ(digits(f6()), "0000000");
    clickCode(1);
    EXPECT_EQ(codeWord(), "1001011");

    ASSERT_EQ(words().errorBit(4), 1);
    click(f6().Button2);
    clickError(4);
    EXPECT_EQ(errorVector(), "0000000");
    clickError(4);
    EXPECT_EQ(errorVector(), "0001000");
}

TEST_F(WordSetupTest, CheckBitBoxesAndDigitsTakeNoClick)
{
    reach(Form6);
    clickCode(1);
    for (int p : {4, 6, 7}) {
        SCOPED_TRACE(p);
        leftClick(valueBoxes(f6())[p]);
        leftClick(valueDigits(f6())[p]);
        EXPECT_EQ(codeWord(), "1001011");
        EXPECT_EQ(digits(f6()), "1001011");
        EXPECT_EQ(valueBoxes(f6())[p]->cursor().shape(), Qt::ArrowCursor);
    }
    EXPECT_EQ(words().state().a7Clicks, 1);
}

// Clicks delivered where the designed boxes stand: the visible strip of each
// overlapped box and its digit reach that column's handler, and only it.
TEST_F(WordSetupTest, ClicksAtDesignedPositionsReachTheirColumn)
{
    struct Dialog {
        QWidget *client;
        int firstLeft, valueTop;
        bool errors;
    };
    for (const Dialog &d : {Dialog{f6().client(), 40, 48, false}, Dialog{f7().client(), 24, 44, true}}) {
        for (int p = 1; p <= 7; ++p) {
            const int left = d.firstLeft + 32 * (p - 1);
            const QPoint corner(left + 3, d.valueTop + 3), digit(left + 16, d.valueTop + 16),
                rightStrip(left + 30, d.valueTop + 29);
            EXPECT_NE(qobject_cast<BitDigit *>(d.client->childAt(digit)), nullptr);
            for (QPoint at : {corner, digit, rightStrip}) {
                SCOPED_TRACE(testing::Message() << (d.errors ? "e" : "a") << 8 - p << " at " << at.x() << ","
                                                << at.y());
                QWidget *target = d.client->childAt(at);
                ASSERT_NE(target, nullptr);
                const std::string word = codeWord(), error = errorVector();
                QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(d.client, at));
                if (d.errors) {
                    std::string expected = error;
                    expected[p - 1] = error[p - 1] == '1' ? '0' : '1';
                    EXPECT_EQ(errorVector(), expected);
                    EXPECT_EQ(codeWord(), word);
                } else if (p == 4 || p == 6 || p == 7) {
                    EXPECT_EQ(codeWord(), word);
                } else {
                    EXPECT_NE(codeWord()[p - 1], word[p - 1]);
                }
            }
        }
    }
    // Three clicks on every clickable bit leave each of them at 1.
    EXPECT_EQ(codeWord(), "1111111");
    EXPECT_EQ(errorVector(), "1111111");
}

TEST_F(WordSetupTest, DialogsShowTheirColoursHintsAndPointers)
{
    const QColor grey(0x9D, 0x9D, 0x9D), silver(0xC0, 0xC0, 0xC0), face(212, 208, 200);
    const std::array<BitBox *, 7> h6{f6().Panel1, f6().Panel2, f6().Panel3, f6().Panel4,
                                     f6().Panel5, f6().Panel6, f6().Panel7};
    const std::array<BitBox *, 7> h7{f7().Panel1, f7().Panel2, f7().Panel3, f7().Panel4,
                                     f7().Panel5, f7().Panel6, f7().Panel7};
    const char *const hints[] = {"Изменение значения возможно", "Изменение значения возможно",
                                 "Изменение значения возможно", "Изменение значения не возможно",
                                 "Изменеие значения возможно", "Изменение значения не возможно",
                                 "Изменение значения не возможно"};
    for (int p = 1; p <= 7; ++p) {
        SCOPED_TRACE(p);
        const bool check = p == 4 || p == 6 || p == 7;
        const int width = p == 7 ? 33 : 41;
        EXPECT_EQ(h6[p - 1]->geometry(), QRect(40 + 32 * (p - 1), 8, width, 33));
        EXPECT_EQ(valueBoxes(f6())[p]->geometry(), QRect(40 + 32 * (p - 1), 48, width, 33));
        EXPECT_EQ(h7[p - 1]->geometry(), QRect(24 + 32 * (p - 1), 8, width, 33));
        EXPECT_EQ(valueBoxes(f7())[p]->geometry(), QRect(24 + 32 * (p - 1), 44, width, 33));
        EXPECT_EQ(valueDigits(f6())[p]->pos(), QPoint(14, 10));
        EXPECT_EQ(valueDigits(f7())[p]->pos(), QPoint(14, 10));

        EXPECT_EQ(h6[p - 1]->face(), check ? grey : silver);
        EXPECT_EQ(valueBoxes(f6())[p]->face(), check ? grey : face);
        EXPECT_EQ(h6[p - 1]->toolTip(), QString::fromUtf8(hints[p - 1]));
        EXPECT_EQ(valueBoxes(f6())[p]->cursor().shape(), check ? Qt::ArrowCursor : Qt::PointingHandCursor);

        EXPECT_EQ(h7[p - 1]->face(), grey);
        EXPECT_EQ(valueBoxes(f7())[p]->face(), check ? silver : face);
        EXPECT_TRUE(h7[p - 1]->toolTip().isEmpty());
        EXPECT_EQ(valueBoxes(f7())[p]->cursor().shape(), Qt::PointingHandCursor);

        EXPECT_EQ(h6[p - 1]->caption(), QStringLiteral("a%1").arg(8 - p));
        EXPECT_EQ(h7[p - 1]->caption(), QStringLiteral("e%1").arg(8 - p));
    }
}

// ---- From the keyboard ------------------------------------------------------

// The dialog on view takes keys as the window system delivers them.
void press(QWidget *window, Qt::Key key) { QTest::keyClick(window->windowHandle(), key); }

// Tab goes from box to box and on to the buttons, round again; each opening
// starts on the first box; Space on a box is a click on it, Enter and Return
// on a box do nothing at all.
TEST_F(WordSetupTest, TabGoesThroughTheBoxesAndSpaceClicksTheOneWithTheFocus)
{
    struct Dialog {
        ScreenId id;
        std::vector<QWidget *> order; // Tab by Tab from the opening
        std::function<std::string()> bits;
    };
    reach(Form6);
    const Dialog dialogs[] = {
        {Form6,
         {f6().Panel8, f6().Panel9, f6().Panel10, f6().Panel11, f6().Button1, f6().Button2, f6().Button3},
         [this] { return codeWord(); }},
        {Form7,
         {f7().Panel8, f7().Panel9, f7().Panel10, f7().Panel14, f7().Panel11, f7().Panel12, f7().Panel13,
          f7().Button1, f7().Button3},
         [this] { return errorVector(); }},
    };
    for (const Dialog &d : dialogs) {
        SCOPED_TRACE(d.id == Form6 ? "code word dialog" : "error vector dialog");
        if (d.id == Form7)
            click(f6().Button2);
        QWidget *window = nav().screen(d.id);
        ASSERT_TRUE(activate(window));
        for (size_t i = 0; i <= d.order.size(); ++i) {
            QWidget *expected = d.order[i % d.order.size()];
            ASSERT_EQ(QApplication::focusWidget(), expected) << "after " << i << " Tab(s)";
            auto *box = qobject_cast<BitBox *>(expected);
            if (box && i < d.order.size()) {
                const std::string before = d.bits();
                for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter})
                    press(window, k);
                EXPECT_EQ(d.bits(), before) << "Enter on a box";
                EXPECT_EQ(visible(), std::vector<ScreenId>{d.id}) << "Enter on a box";
                press(window, Qt::Key_Space);
                EXPECT_NE(d.bits(), before) << "Space on a box";
                const std::string once = d.bits();
                // Space is a click: a click on the box flips it back.
                leftClick(box);
                EXPECT_EQ(d.bits(), before);
                EXPECT_EQ(QApplication::focusWidget(), box);
                press(window, Qt::Key_Space);
                EXPECT_EQ(d.bits(), once);
            }
            press(window, Qt::Key_Tab);
        }
    }
    // Every box was toggled once: each clickable bit is 1.
    EXPECT_EQ(errorVector(), "1111111");
    EXPECT_EQ(codeWord(), "1111111");

    // The next opening starts on the first box again.
    click(f7().Button3);
    ASSERT_TRUE(activate(&f6()));
    EXPECT_EQ(QApplication::focusWidget(), f6().Panel8);
}

// Enter presses the button with the focus; with the focus on no button and
// on no box it presses "Принять", which shows as the default button then.
TEST_F(WordSetupTest, EnterPressesTheFocusedButtonElseTheDefaultOne)
{
    struct Case {
        const char *what;
        std::function<QWidget *()> focus; // nullptr: the focus on no control
        ScreenId leadsTo;
        std::function<QPushButton *()> shownDefault;
    };
    const Case cases[] = {
        {"\"Вернуться\"", [this] { return f6().Button3; }, Form4, [this] { return f6().Button3; }},
        {"\"Внести ошибку\"", [this] { return f6().Button2; }, Form7, [this] { return f6().Button2; }},
        {"\"Принять\"", [this] { return f6().Button1; }, Form3, [this] { return f6().Button1; }},
        {"no control", [] { return nullptr; }, Form3, [this] { return f6().Button1; }},
        {"a box", [this] { return f6().Panel10; }, Form6, [] { return nullptr; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        program = std::make_unique<Program>();
        nav().setProgramEnd([this] { ++programEnds; });
        program->start();
        reach(Form6);
        ASSERT_TRUE(activate(&f6()));
        if (QWidget *w = c.focus())
            w->setFocus();
        else
            QApplication::focusWidget()->clearFocus();
        for (QPushButton *b : {f6().Button1, f6().Button2, f6().Button3})
            EXPECT_EQ(b->isDefault(), b == c.shownDefault()) << b->text().toStdString();
        press(&f6(), Qt::Key_Return);
        EXPECT_EQ(visible(), std::vector<ScreenId>{c.leadsTo});
        EXPECT_EQ(codeWord(), "0000000");
    }

    // The error vector dialog's "Принять" by Enter refuses two errors, and
    // the focus is back on it to try again.
    reach(Form7);
    ASSERT_TRUE(activate(&f7()));
    press(&f7(), Qt::Key_Space);
    press(&f7(), Qt::Key_Tab);
    press(&f7(), Qt::Key_Space);
    QApplication::focusWidget()->clearFocus();
    press(&f7(), Qt::Key_Return);
    ASSERT_EQ(messages, std::vector<QString>{kWeightRefusal});
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form7});
}

// The focus shows as a dotted frame inside the focused box, in the part its
// right neighbour leaves in view, clear of the bevels and the digit; nothing
// else of either dialog changes, so without a focused box it looks as laid
// out.
TEST_F(WordSetupTest, TheFocusFrameStaysInsideTheFocusedBox)
{
    reach(Form6);
    for (WordDialog *d : {static_cast<WordDialog *>(&f6()), static_cast<WordDialog *>(&f7())}) {
        SCOPED_TRACE(d->windowTitle().toStdString());
        d->show();
        ASSERT_TRUE(activate(d));
        // The focus on a button: no box has it.
        QList<QPushButton *> buttons = d->client()->findChildren<QPushButton *>();
        buttons.last()->setFocus();
        const QRect boxes(0, 0, d->client()->width(), d->value(1)->geometry().bottom() + 1);
        const QImage plain = d->client()->grab(boxes).toImage();
        for (int p = 1; p <= 7; ++p) {
            BitBox *box = d->value(p);
            if (box->focusPolicy() == Qt::NoFocus)
                continue;
            SCOPED_TRACE(p);
            box->setFocus();
            const QImage framed = d->client()->grab(boxes).toImage();
            const QRect frame = box->focusFrame().translated(box->pos());
            // Inside the box's lowered bevel and left of its right neighbour.
            EXPECT_TRUE(QRect(box->pos() + QPoint(2, 2), QSize(28, box->height() - 4)).contains(frame));
            EXPECT_TRUE(frame.adjusted(1, 1, -1, -1).contains(d->digit(p)->geometry().translated(box->pos())))
                << "the digit within the frame";
            int changed = 0;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x) {
                    if (plain.pixel(x, y) == framed.pixel(x, y))
                        continue;
                    ++changed;
                    const bool onOutline = frame.contains(x, y) && !frame.adjusted(1, 1, -1, -1).contains(x, y);
                    ASSERT_TRUE(onOutline) << "pixel " << x << "," << y << " changed off the frame";
                }
            // Every other pixel of the outline.
            EXPECT_EQ(changed, frame.width() + frame.height() - 2);
        }
        buttons.last()->setFocus();
        EXPECT_EQ(d->client()->grab(boxes).toImage(), plain);
        d->hide();
    }
}

// ---- Error vector dialog ----------------------------------------------------

TEST_F(WordSetupTest, WeightZeroOpensDecoderWithWordUnchanged)
{
    reach(Form6);
    clickCode(1);
    acceptError({});
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form3});
    EXPECT_EQ(codeWord(), "1001011");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(words().state().errorWeight, 0);
}

class SingleError : public WordSetupTest, public ::testing::WithParamInterface<int> {};

TEST_P(SingleError, InvertsExactlyItsBitAndKeepsTheErrorShown)
{
    const int p = GetParam();
    reach(Form6);
    clickCode(1); // 1001011
    acceptError({p});

    std::string expected = "1001011";
    expected[p - 1] = expected[p - 1] == '1' ? '0' : '1';
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form3});
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(codeWord(), expected);
    EXPECT_EQ(words().state().errorWeight, 0);
    // The dialogs keep what was set: the word without the error, and the error.
    std::string error(7, '0');
    error[p - 1] = '1';
    EXPECT_EQ(errorVector(), error);
    EXPECT_EQ(digits(f7()), error);
    EXPECT_EQ(digits(f6()), "1001011");
}

INSTANTIATE_TEST_SUITE_P(EachPosition, SingleError, ::testing::Range(1, 8),
                         [](const auto &info) { return "e" + std::to_string(8 - info.param); });

TEST_F(WordSetupTest, WeightTwoIsRefusedUntilOneBitIsClickedOff)
{
    reach(Form6);
    clickCode(5); // 0000111
    click(f6().Button2);
    clickError(1);
    leftClick(f7().Label13); // e2 through its digit
    click(f7().Button1);

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], kWeightRefusal);
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form7});
    EXPECT_EQ(codeWord(), "0000111");
    EXPECT_EQ(errorVector(), "1000010");
    EXPECT_EQ(digits(f7()), "1000010");
    EXPECT_EQ(words().state().errorWeight, 0);

    clickError(1); // e7 off again
    click(f7().Button1);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form3});
    EXPECT_EQ(codeWord(), "0000101");
}

TEST_F(WordSetupTest, AllSevenBitsAreRefusedAndNothingChanges)
{
    reach(Form6);
    clickCode(1);
    acceptError({1, 2, 3, 4, 5, 6, 7});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], kWeightRefusal);
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form7});
    EXPECT_EQ(codeWord(), "1001011");
    EXPECT_EQ(errorVector(), "1111111");
    EXPECT_EQ(digits(f7()), "1111111");
    EXPECT_EQ(words().state().errorWeight, 0);
}

// ---- Leaving and coming back ------------------------------------------------

TEST_F(WordSetupTest, ReturnAndCloseBoxesKeepBothDialogs)
{
    reach(Form6);
    clickCode(1);
    clickCode(3); // 1010010

    // "Вернуться" and the close box of the code word dialog.
    for (auto leave : {std::function<void()>([this] { click(f6().Button3); }),
                       std::function<void()>([this] { f6().close(); })}) {
        leave();
        ASSERT_EQ(visible(), std::vector<ScreenId>{Form4});
        click(program->form4().Button2);
        ASSERT_EQ(visible(), std::vector<ScreenId>{Form6});
        EXPECT_EQ(digits(f6()), "1010010");
        EXPECT_EQ(codeWord(), "1010010");
    }

    // An error set but not accepted, left by "Вернуться" and by the close box.
    click(f6().Button2);
    clickError(4);
    for (auto leave : {std::function<void()>([this] { click(f7().Button3); }),
                       std::function<void()>([this] { f7().close(); })}) {
        leave();
        ASSERT_EQ(visible(), std::vector<ScreenId>{Form6});
        EXPECT_EQ(codeWord(), "1010010");
        click(f6().Button2);
        EXPECT_EQ(digits(f7()), "0001000");
    }

    // The code word dialog's "Принять" hands over the word without the error.
    click(f7().Button3);
    click(f6().Button1);
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form3});
    EXPECT_EQ(codeWord(), "1010010");
    EXPECT_EQ(errorVector(), "0001000");
    EXPECT_TRUE(messages.empty());
}

TEST_F(WordSetupTest, DecoderExitClearsBothDialogs)
{
    reach(Form6);
    clickCode(1);
    clickCode(2);
    acceptError({6});
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form3});

    program->form3().N4->trigger();

    EXPECT_EQ(visible(), std::vector<ScreenId>{Form4});
    EXPECT_EQ(codeWord(), "0000000");
    EXPECT_EQ(errorVector(), "0000000");
    EXPECT_EQ(digits(f6()), "0000000");
    EXPECT_EQ(digits(f7()), "0000000");
    EXPECT_EQ(words().symbol(WordSetup::kEndOfWordPosition), WordSetup::kEndOfWordSymbol);
    const WordSetup::State &w = words().state();
    for (int32_t c : {w.a7Clicks, w.a6Clicks, w.a5Clicks, w.a3Clicks, w.e7Clicks, w.e6Clicks, w.e5Clicks,
                      w.e4Clicks, w.e3Clicks, w.e2Clicks, w.e1Clicks, w.errorWeight})
        EXPECT_EQ(c, 0);

    // Counting starts afresh: the first click sets a bit.
    click(program->form4().Button2);
    clickCode(1);
    EXPECT_EQ(digits(f6()), "1001011");
    click(f6().Button2);
    clickError(6);
    EXPECT_EQ(digits(f7()), "0000010");
}

// ---- The error applies to the word as set -----------------------------------

TEST_F(WordSetupTest, AcceptingTheSameErrorAgainKeepsItApplied)
{
    reach(Form6);
    clickCode(1);
    acceptError({1});
    ASSERT_EQ(codeWord(), "0001011");

    reenterThroughCloseBox();
    EXPECT_EQ(digits(f6()), "1001011");
    click(f6().Button2);
    EXPECT_EQ(digits(f7()), "1000000");
    click(f7().Button1);

    EXPECT_EQ(visible(), std::vector<ScreenId>{Form3});
    EXPECT_EQ(codeWord(), "0001011");
}

TEST_F(WordSetupTest, ClickAfterAcceptedErrorWritesTheDialogsOwnWord)
{
    reach(Form6);
    clickCode(1);
    acceptError({2}); // a6 inverted in the received word
    ASSERT_EQ(codeWord(), "1101011");

    reenterThroughCloseBox();
    clickCode(3); // a5: the word a7 a5 with its own check bits, no trace of the error
    EXPECT_EQ(digits(f6()), "1010010");
    EXPECT_EQ(codeWord(), "1010010");

    // Accepting the still-set error now applies it to this word.
    click(f6().Button2);
    click(f7().Button1);
    EXPECT_EQ(codeWord(), "1110010");
}

} // namespace
