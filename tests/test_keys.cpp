#include "fixture.h"

#include "draw/schematic_painter.h"
#include "screen/accessibility.h"

#include <QAccessible>
#include <QApplication>

#include <string>

namespace {

const QString kRefusal = message_texts::modeRefusal();

// One circuit screen as the keys see it.
struct CircuitScreen {
    SchematicScreen *form;
    Circuit *circuit;
    ScreenId diagram;
    ScreenId help;
    QAction *automatic;
};

class CircuitKeys : public ProgramTest, public ::testing::WithParamInterface<ScreenId> {
protected:
    CircuitScreen open()
    {
        reach(GetParam());
        EXPECT_TRUE(activate(nav().screen(GetParam())));
        if (GetParam() == Form1)
            return {&program->form1(), &program->encoder(), Form2, Form8, program->form1().N4};
        return {&program->form3(), &program->decoder(), Form5, Form9, program->form3().N5};
    }
    static void key(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); }
};

TEST_P(CircuitKeys, StepKeysStepLikeTheButtonAndBackKeysTakeBack)
{
    const CircuitScreen s = open();
    EXPECT_EQ(QApplication::focusWidget(), s.form->Button1) << "\"Шаг\" has the focus when the screen opens";
    QWidget *w = s.form->Button1;
    int steps = 0;
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Right}) {
        key(w, k);
        EXPECT_EQ(s.circuit->steps(), ++steps) << k;
    }
    EXPECT_EQ(s.circuit->shownLevel(0), 1) << "G after three steps";
    for (auto [k, m] : {std::pair{Qt::Key_Backspace, Qt::NoModifier}, std::pair{Qt::Key_Left, Qt::NoModifier},
                        std::pair{Qt::Key_Z, Qt::ControlModifier}}) {
        key(w, k, m);
        EXPECT_EQ(s.circuit->steps(), --steps) << k;
    }
    key(w, Qt::Key_Backspace);
    EXPECT_EQ(s.circuit->steps(), 0);
    // A key step is a manual step: the automatic run is refused afterwards.
    key(w, Qt::Key_Right);
    key(w, Qt::Key_F5);
    EXPECT_EQ(messages, std::vector<QString>{kRefusal});
    EXPECT_EQ(s.circuit->steps(), 1);
}

// The keypad's Enter and arrows are the screen reader's commands (where am
// I, review): they neither step nor take back, wherever the focus is.
TEST_P(CircuitKeys, KeypadKeysAreLeftToTheScreenReader)
{
    const CircuitScreen s = open();
    key(s.form->Button1, Qt::Key_Return);
    ASSERT_EQ(s.circuit->steps(), 1);
    for (QWidget *w : {static_cast<QWidget *>(s.form->Button1), static_cast<QWidget *>(s.form)})
        for (Qt::Key k : {Qt::Key_Enter, Qt::Key_Return, Qt::Key_Right, Qt::Key_Left, Qt::Key_4, Qt::Key_6}) {
            key(w, k, Qt::KeypadModifier);
            EXPECT_EQ(s.circuit->steps(), 1) << k;
        }
    EXPECT_TRUE(messages.empty());
}

// Enter presses the focused button of the start and choice screens, as Space
// does; the keypad's Enter does not.
TEST_F(ProgramTest, EnterPressesTheFocusedButtonOnTheStartAndChoiceScreens)
{
    ASSERT_TRUE(activate(&program->form10()));
    program->form10().BitBtn2->setFocus();
    QTest::keyClick(program->form10().BitBtn2, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form10});
    QTest::keyClick(program->form10().BitBtn2, Qt::Key_Return);
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form4});
    ASSERT_TRUE(activate(&program->form4()));
    program->form4().Button1->setFocus();
    QTest::keyClick(program->form4().Button1, Qt::Key_Return);
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form1});
}

TEST_P(CircuitKeys, F5RunsTheWordAndStepKeysThenDoNothing)
{
    const CircuitScreen s = open();
    EXPECT_EQ(s.automatic->shortcut(), QKeySequence(Qt::Key_F5)) << "the menu item shows its key";
    key(s.form->Button1, Qt::Key_F5);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(s.form->Button1->isEnabled());
    const int end = s.circuit->steps();
    EXPECT_GT(end, 29);
    key(s.form, Qt::Key_Return);
    EXPECT_EQ(s.circuit->steps(), end);
    key(s.form, Qt::Key_Left);
    EXPECT_EQ(s.circuit->steps(), end - 1);
    EXPECT_TRUE(s.form->Button1->isEnabled());
}

TEST_P(CircuitKeys, F2OpensTheDiagramAndF1TheHelp)
{
    const CircuitScreen s = open();
    key(s.form->Button1, Qt::Key_F2);
    EXPECT_EQ(visible(), std::vector<ScreenId>{s.diagram});
    nav().Close(s.diagram);
    ASSERT_EQ(visible(), std::vector<ScreenId>{GetParam()});
    key(s.form->Button1, Qt::Key_F1);
    EXPECT_EQ(visible(), std::vector<ScreenId>{s.help});
}

TEST_P(CircuitKeys, StepButtonNamesItsKeys)
{
    const CircuitScreen s = open();
    const QString tip = s.form->Button1->toolTip();
    for (const char *k : {"Enter", "Backspace", "Ctrl+Z", "F5", "F2", "F1"})
        EXPECT_TRUE(tip.contains(QLatin1String(k))) << k;
}

// A screen reader reads the keys (the tooltip) on the first focus of "Шаг"
// only; after that the description names Ctrl+K, which tells them again.
TEST_P(CircuitKeys, TheKeyListIsReadOnceThenOnRequest)
{
    const CircuitScreen s = open();
    QAccessibleInterface *step = QAccessible::queryAccessibleInterface(s.form->Button1);
    ASSERT_EQ(QApplication::focusWidget(), s.form->Button1);
    // (The decoder's "Шаг" has already had the focus and lost it on the way
    // through the word dialogs.)
    if (GetParam() == Form1) {
        EXPECT_EQ(step->text(QAccessible::Description), s.form->Button1->toolTip());
    }
    s.form->canvas()->setFocusPolicy(Qt::StrongFocus);
    s.form->canvas()->setFocus();
    s.form->Button1->setFocus();
    EXPECT_EQ(step->text(QAccessible::Description), QStringLiteral("Клавиши: Ctrl+K"));
    QStringList told;
    accessibility::setWatcher([&told](QAccessibleEvent *e) {
        if (e->type() == QAccessible::ObjectShow)
            told << e->accessibleInterface()->text(QAccessible::Name);
    });
    key(s.form->Button1, Qt::Key_K, Qt::ControlModifier);
    accessibility::setWatcher({});
    EXPECT_EQ(told, QStringList{s.form->Button1->toolTip()});
}

INSTANTIATE_TEST_SUITE_P(BothCircuits, CircuitKeys, ::testing::Values(Form1, Form3),
                         [](const auto &info) { return std::string(info.param == Form1 ? "Encoder" : "Decoder"); });

// The digit keys tick and clear the information bits, wherever the focus is;
// the step keys step with the focus on a box.
TEST_F(ProgramTest, EncoderDigitKeysTickTheBitsAndStepKeysWorkFromABox)
{
    reach(Form1);
    TForm1 &f = program->form1();
    ASSERT_TRUE(activate(&f));
    const struct {
        Qt::Key key;
        QCheckBox *box;
    } bits[] = {{Qt::Key_3, f.CheckBox1}, {Qt::Key_5, f.CheckBox4}, {Qt::Key_6, f.CheckBox3}, {Qt::Key_7, f.CheckBox2}};
    for (const auto &b : bits) {
        QTest::keyClick(f.Button1, b.key);
        EXPECT_TRUE(b.box->isChecked()) << b.key;
        QTest::keyClick(f.CheckBox1, b.key);
        EXPECT_FALSE(b.box->isChecked()) << b.key;
    }
    QTest::keyClick(f.CheckBox2, Qt::Key_7);
    ASSERT_TRUE(program->encoder().checkBox2);
    f.CheckBox3->setFocus();
    QTest::keyClick(f.CheckBox3, Qt::Key_Return);
    QTest::keyClick(f.CheckBox3, Qt::Key_Right);
    EXPECT_EQ(program->encoder().steps(), 2);
    EXPECT_EQ(program->encoder().state().dd17Out3, 1) << "a7 read by the register";
    EXPECT_FALSE(f.CheckBox3->isChecked());
}

} // namespace
