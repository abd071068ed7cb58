#include "fixture.h"

#include "model/hamming.h"
#include "model/line_progress.h"
#include "screen/paced_play.h"
#include "screen/word_panel.h"

#include <QApplication>

#include <array>
#include <string>

namespace {

using Word = hamming::Word;

Word codeWordOf(int info) { return hamming::codeWord(info >> 3 & 1, info >> 2 & 1, info >> 1 & 1, info & 1); }

class Lesson : public ProgramTest {
protected:
    // Ticks the encoder's boxes for the information bits a7 a6 a5 a3 of info.
    void tick(int info)
    {
        TForm1 &f = program->form1();
        QCheckBox *const boxes[] = {f.CheckBox2, f.CheckBox3, f.CheckBox4, f.CheckBox1}; // a7, a6, a5, a3
        for (int b = 0; b < 4; ++b)
            if (boxes[b]->isChecked() != (((info >> (3 - b)) & 1) == 1))
                click(boxes[b]);
    }
    // Clicks the information bits of the code word dialog to those of info.
    void setDialog(int info)
    {
        TForm6 &d = program->form6();
        const std::array<std::pair<int, void (TForm6::*)()>, 4> bits{
            {{1, &TForm6::Panel8Click}, {2, &TForm6::Panel9Click}, {3, &TForm6::Panel10Click}, {5, &TForm6::Panel11Click}}};
        const Word w = codeWordOf(info);
        for (const auto &[position, handler] : bits)
            if (program->words().shownCodeBit(position) != w[static_cast<size_t>(position)])
                (d.*handler)();
    }
    static std::string bits(const std::array<QString, 8> &cells, int count)
    {
        std::string s;
        for (int i = 0; i < count; ++i)
            s += cells[static_cast<size_t>(i)].toStdString();
        return s;
    }
    static std::string bits(const Word &w)
    {
        std::string s;
        for (int p = 1; p <= 7; ++p)
            s += std::to_string(w[static_cast<size_t>(p)]);
        return s;
    }
};

// After every step of a word the encoder's panel tells the step, marks the
// symbol the distributor is on, and shows the check bits once their symbol
// is reached.
TEST_F(Lesson, EncoderPanelFollowsEveryStep)
{
    for (int info : {0b1010, 0b0111}) {
        SCOPED_TRACE(info);
        reach(Form1);
        tick(info);
        TForm1 &f = program->form1();
        if (!f.panelItem->isChecked())
            choose(f.panelItem);
        ASSERT_TRUE(f.panel->isVisible());
        const Word word = codeWordOf(info);
        while (f.Button1->isEnabled()) {
            click(f.Button1);
            const EncoderCircuit &c = program->encoder();
            const PanelText &t = f.panel->text();
            const LineSymbol on = lineSymbol(c.state());
            ASSERT_EQ(t.step, QStringLiteral("Шаг %1").arg(c.steps()));
            ASSERT_EQ(t.words.size(), 1u);
            const bool onWord = on.kind == LineSymbol::Code || on.kind == LineSymbol::Phasing;
            EXPECT_EQ(t.words[0].onTheLine, onWord ? on.position - 1 : -1) << "step " << c.steps();
            for (int p = 1; p <= 7; ++p) {
                const bool shown = hamming::isInformationPosition(p) || !c.stepEnabled() || on.position >= p;
                EXPECT_EQ(t.words[0].cells[static_cast<size_t>(p - 1)],
                          shown ? QString::number(word[static_cast<size_t>(p)]) : QStringLiteral("?"))
                    << "step " << c.steps() << " position " << p;
            }
            if (on.kind == LineSymbol::Code && on.pulse) {
                EXPECT_TRUE(t.symbol.startsWith(QStringLiteral("На линии a%1").arg(on.bit()))) << t.symbol.toStdString();
            }
        }
        EXPECT_EQ(f.panel->text().symbol, QStringLiteral("Слово передано"));
        choose(f.N3);
    }
}

// After every step of a word the decoder's panel shows the word set, the
// error and the word received, the symbol on the line, the syndrome so far
// and main memory as the decoder holds them.
TEST_F(Lesson, DecoderPanelFollowsEveryStep)
{
    reach(Form6);
    setDialog(0b1011);
    click(program->form6().Button2);
    program->form7().Panel11Click(); // e3
    click(program->form7().Button1);
    TForm3 &f = program->form3();
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form3});
    choose(f.panelItem);
    const Word sent = codeWordOf(0b1011);
    Word received = sent;
    received[5] ^= 1;
    while (f.Button1->isEnabled()) {
        click(f.Button1);
        const DecoderCircuit &c = program->decoder();
        const PanelText &t = f.panel->text();
        ASSERT_EQ(t.step, QStringLiteral("Шаг %1").arg(c.steps()));
        ASSERT_EQ(t.words.size(), 3u);
        EXPECT_EQ(bits(t.words[0].cells, 7), bits(sent));
        EXPECT_EQ(bits(t.words[1].cells, 7), "0000100");
        EXPECT_EQ(bits(t.words[2].cells, 7), bits(received));
        EXPECT_EQ(t.words[2].wrong, std::vector<int>{4});
        const LineSymbol on = lineSymbol(c.state());
        const bool onWord = on.kind == LineSymbol::Code || on.kind == LineSymbol::Phasing;
        EXPECT_EQ(t.words[2].onTheLine, onWord ? on.position - 1 : -1);
        const int syndrome = syndromeSoFar(c.state());
        EXPECT_TRUE(t.notes.at(0).endsWith(QStringLiteral(" = %1").arg(syndrome))) << t.notes.at(0).toStdString();
        const auto memory = mainMemory(c.state());
        EXPECT_TRUE(t.notes.at(1).endsWith(
            QStringLiteral("%1 %2 %3 %4").arg(memory[0]).arg(memory[1]).arg(memory[2]).arg(memory[3])));
    }
    EXPECT_EQ(f.panel->text().symbol, QStringLiteral("Слово принято"));
    EXPECT_TRUE(f.panel->text().notes.at(0).endsWith(" = 3"));
    EXPECT_TRUE(f.panel->text().notes.at(1).endsWith("1 0 1 1"));
}

// F3 and the menu item turn the panel on and off; it stays on from one
// circuit screen to the other, never takes the focus, and its close box turns
// it off. While a word plays it tells the pace.
TEST_F(Lesson, PanelIsTurnedOnAndOffAndKeepsOutOfTheWay)
{
    reach(Form1);
    TForm1 &e = program->form1();
    ASSERT_TRUE(activate(&e));
    EXPECT_FALSE(e.panel->isVisible());
    QTest::keyClick(&e, Qt::Key_F3);
    EXPECT_TRUE(e.panel->isVisible());
    EXPECT_TRUE(e.panelItem->isChecked());
    EXPECT_EQ(e.panel->pos(), QPoint(632, 79));
    EXPECT_TRUE(e.Button1->hasFocus());
    EXPECT_EQ(QApplication::activeWindow(), &e);

    e.play->start();
    EXPECT_TRUE(e.panel->text().notes.back().contains(QStringLiteral("250 мс"))) << e.panel->text().plainText().toStdString();
    e.play->faster();
    EXPECT_TRUE(e.panel->text().notes.back().contains(QStringLiteral("160 мс")));
    e.play->stop();
    EXPECT_FALSE(e.panel->text().plainText().contains(QStringLiteral("мс")));

    choose(e.File1); // to the diagram: the panel goes with its screen
    EXPECT_FALSE(e.panel->isVisible());
    choose(program->form2().N1);
    EXPECT_TRUE(e.panel->isVisible());

    choose(e.N3); // "Выход"; then the decoder
    click(program->form4().Button2);
    click(program->form6().Button1);
    TForm3 &d = program->form3();
    EXPECT_TRUE(d.panel->isVisible());
    EXPECT_EQ(d.panel->pos(), QPoint(632, 39));
    QCloseEvent close;
    QApplication::sendEvent(d.panel, &close);
    EXPECT_FALSE(d.panel->isVisible());
    EXPECT_FALSE(d.panelItem->isChecked());
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form3});
}

// "Передать декодеру" for every information word: the decoder, reset,
// receives the code word of the ticked bits, its dialog shows it, and the
// word decodes into main memory.
TEST_F(Lesson, PassToDecoderSendsTheWordJustEncoded)
{
    for (int info = 0; info < 16; ++info) {
        SCOPED_TRACE(info);
        reach(Form1);
        tick(info);
        TForm1 &e = program->form1();
        ASSERT_TRUE(activate(&e));
        QTest::keyClick(&e, Qt::Key_D, Qt::ControlModifier);
        ASSERT_EQ(visible(), std::vector<ScreenId>{Form3});
        const Word word = codeWordOf(info);
        EXPECT_EQ(program->words().shownWord(), word);
        for (int p = 1; p <= 7; ++p)
            EXPECT_EQ(program->form6().digit(p)->text(), QString::number(word[static_cast<size_t>(p)]));
        EXPECT_EQ(program->decoder().steps(), 0);
        TForm3 &d = program->form3();
        EXPECT_TRUE(d.Button1->isEnabled());
        choose(d.N5);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(syndromeSoFar(program->decoder().state()), 0);
        EXPECT_EQ(mainMemory(program->decoder().state()), (std::array<int32_t, 4>{word[1], word[2], word[3], word[5]}));
        // Back to the start screen for the next word, the decoder ended.
        choose(d.N4);
        click(program->form4().Button3);
        choose(program->form1().N3);
        nav().Show(Form10);
        for (ScreenId id : visible())
            if (id != Form10)
                nav().Hide(id);
    }
}

// The lesson that once mixed two words: a word received to its end, the
// decoder left by its close box, another word set and accepted: the decoder
// keeps the word it holds and says that the new one waits for "Выход"; steps
// back and on give the states of the word held; "Выход" then takes the new one.
TEST_F(Lesson, ANewWordWaitsForExitAndStepsBackNeverMixWords)
{
    reach(Form6);
    setDialog(0b1010); // 1010010
    click(program->form6().Button1);
    TForm3 &d = program->form3();
    choose(d.panelItem);
    choose(d.N5);
    const DecoderState ended = program->decoder().state();

    QCloseEvent close;
    QApplication::sendEvent(&d, &close);
    click(program->form4().Button2);
    program->form6().Panel9Click(); // a6: the dialog shows 1111000
    EXPECT_EQ(bits(program->words().shownWord()), "1111000");
    click(program->form6().Button1);
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form3});
    EXPECT_TRUE(program->decoder().state() == ended);
    EXPECT_TRUE(d.panel->text().plainText().contains(QStringLiteral("В диалогах задано слово 1111000")));

    // The states of the automatic run of 1010010 from the decoder choice.
    WordSetup words;
    DecoderCircuit reference{words};
    ASSERT_TRUE(reference.holdWord({codeWordOf(0b1010), {}}));
    reference.presetForDecoderChoice();
    std::vector<DecoderState> states{reference.state()};
    while (reference.stepEnabled()) {
        reference.decoderStep();
        states.push_back(reference.state());
    }
    ASSERT_TRUE(activate(&d));
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(&d, Qt::Key_Left);
    const int back = program->decoder().steps();
    EXPECT_TRUE(program->decoder().state() == states.at(static_cast<size_t>(back)));
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&d, Qt::Key_Right);
    EXPECT_EQ(program->decoder().steps(), static_cast<int>(states.size()) - 1);
    EXPECT_EQ(program->decoder().state().traces, states.back().traces);
    EXPECT_EQ(mainMemory(program->decoder().state()), (std::array<int32_t, 4>{1, 0, 1, 0}));
    EXPECT_EQ(syndromeSoFar(program->decoder().state()), 0);

    choose(d.N4); // "Выход" clears the dialogs
    click(program->form4().Button2);
    setDialog(0b1111);
    click(program->form6().Button1);
    EXPECT_FALSE(d.panel->text().plainText().contains(QStringLiteral("В диалогах")));
    choose(d.N5);
    EXPECT_EQ(mainMemory(program->decoder().state()), (std::array<int32_t, 4>{1, 1, 1, 1}));
}

} // namespace
