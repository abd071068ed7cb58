#include "fixture.h"
#include "schematic_checks.h"

#include <QImage>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

using schematic_checks::indicatorDigit;

class StepBackOnScreen : public ProgramTest {
protected:
    // What the student sees of a circuit: the digit on every indicator, read
    // off the screen, the state of "Шаг", and the diagram.
    struct Seen {
        std::vector<int> digits;
        bool stepEnabled;
        QImage diagram;
        bool operator==(const Seen &) const = default;
    };

    template <class Form>
    static Seen seen(Form &f, const schematic::Schematic &drawing, QWidget *diagram)
    {
        const QImage image = f.client()->grab().toImage();
        Seen s{{}, f.Button1->isEnabled(), diagram->grab().toImage()};
        for (const schematic::IndicatorPlace &p : drawing.indicators)
            s.digits.push_back(indicatorDigit(image, p.at));
        return s;
    }
    Seen encoderSeen() { return seen(program->form1(), encoderSchematic(), program->form2().client()); }
    Seen decoderSeen() { return seen(program->form3(), decoderSchematic(), program->form5().client()); }

    void keys(QWidget *w, Qt::Key key, int times)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(w, key);
    }
};

// Steps forward and back by the keys: the screen shows what it showed before,
// mid-word and at the end of the word, where "Шаг" comes back.
TEST_F(StepBackOnScreen, EncoderShowsWhatItShowedBefore)
{
    reach(Form1);
    TForm1 &f = program->form1();
    ASSERT_TRUE(activate(&f));
    click(f.CheckBox2); // a7
    click(f.CheckBox1); // a3: 1 0 0 1 1 0 0, 48 steps
    keys(f.Button1, Qt::Key_Return, 15);
    const Seen at15 = encoderSeen();
    keys(f.Button1, Qt::Key_Return, 5);
    keys(f.Button1, Qt::Key_Backspace, 5);
    EXPECT_EQ(program->encoder().steps(), 15);
    EXPECT_TRUE(encoderSeen() == at15);

    keys(f.Button1, Qt::Key_Return, 32);
    const Seen at47 = encoderSeen();
    click(f.Button1);
    ASSERT_FALSE(f.Button1->isEnabled());
    QTest::keyClick(f.CheckBox1, Qt::Key_Left);
    EXPECT_TRUE(encoderSeen() == at47);
    EXPECT_TRUE(f.Button1->isEnabled());
}

// The automatic run taken back three steps shows what three steps fewer by
// "Шаг" show in another program.
TEST_F(StepBackOnScreen, DecoderAfterTheAutomaticRun)
{
    program->words().clickCodeBit(1);
    program->words().clickErrorBit(7);
    ASSERT_TRUE(program->words().acceptError());
    reach(Form3);
    TForm3 &f = program->form3();
    ASSERT_TRUE(activate(&f));
    f.N5->trigger();
    const int total = program->decoder().steps();
    ASSERT_EQ(total, 48);
    keys(f.Button1, Qt::Key_Backspace, 3);
    const Seen back = decoderSeen();

    Program reference;
    reference.decoder().presetForDecoderChoice();
    reference.words().clickCodeBit(1);
    reference.words().clickErrorBit(7);
    ASSERT_TRUE(reference.words().acceptError());
    for (int i = 0; i < total - 3; ++i)
        reference.decoder().manualStep();
    const Seen ahead = seen(reference.form3(), decoderSchematic(), reference.form5().client());
    EXPECT_EQ(back.digits, ahead.digits);
    EXPECT_EQ(back.stepEnabled, true);
    EXPECT_TRUE(back.diagram == ahead.diagram);
    EXPECT_TRUE(messages.empty());
}

} // namespace
