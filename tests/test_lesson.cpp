#include "fixture.h"

#include "model/hamming.h"
#include "model/line_progress.h"
#include "screen/paced_play.h"
#include "screen/word_panel.h"
#include "draw/indicator.h"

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
    // Beside the screen where the desktop has room, else where it has.
    const QRect available = e.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(e.panel->frameGeometry()));
    if (available.width() >= 632 + WordPanel::kWidth) {
        EXPECT_EQ(e.panel->pos(), QPoint(632, 79));
    }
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
    EXPECT_TRUE(available.contains(d.panel->frameGeometry()));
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

// The lesson that once stuck: a word received to its end, the decoder left
// by its close box, the decoder chosen again, another word set and
// "Принять": the decoder starts the new word at once, as "Выход" and the
// decoder's choice would, and receives it whole.
TEST_F(Lesson, ANewWordAfterAnEndedOneStartsAtOnce)
{
    reach(Form6);
    setDialog(0b1010); // 1010010
    click(program->form6().Button1);
    TForm3 &d = program->form3();
    choose(d.panelItem);
    choose(d.N5);
    ASSERT_FALSE(d.Button1->isEnabled());

    QCloseEvent close;
    QApplication::sendEvent(&d, &close);
    click(program->form4().Button2);
    program->form6().Panel9Click(); // a6: the dialog shows 1111000
    EXPECT_EQ(bits(program->words().shownWord()), "1111000");
    click(program->form6().Button1);
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form3});
    EXPECT_EQ(program->decoder().steps(), 0);
    EXPECT_TRUE(d.Button1->isEnabled());
    EXPECT_TRUE(d.newWordNote->text().isEmpty());
    EXPECT_FALSE(d.panel->text().plainText().contains(QStringLiteral("Выход")));
    for (int label = 135; label <= 189; ++label)
        if (const Indicator *i = d.indicator(label)) {
            EXPECT_EQ(i->text(), QStringLiteral("0")) << "Label" << label;
        }

    // Its steps are those of 1111000 from the decoder's choice.
    WordSetup words;
    DecoderCircuit reference{words};
    ASSERT_TRUE(reference.holdWord({codeWordOf(0b1110), {}}));
    reference.presetForDecoderChoice();
    // (The traces keep the old word's columns past the step reached, as
    // after "Выход"; the diagram never draws them.)
    auto withoutTraces = [](DecoderState s) {
        s.traces = {};
        s.manualStepUsed = 0;
        return s;
    };
    for (int i = 0; i < 12; ++i) {
        click(d.Button1);
        reference.decoderStep();
        ASSERT_TRUE(withoutTraces(program->decoder().state()) == withoutTraces(reference.state())) << "step " << i + 1;
        for (int row = 0; row < static_cast<int>(reference.state().traces.size()); ++row)
            for (int column = 1; column <= i + 1; ++column)
                ASSERT_EQ(program->decoder().trace(row, column), reference.trace(row, column));
    }
    while (d.Button1->isEnabled())
        click(d.Button1);
    EXPECT_EQ(mainMemory(program->decoder().state()), (std::array<int32_t, 4>{1, 1, 1, 0}));
    EXPECT_TRUE(messages.empty());

    // The same after the error vector dialog's "Принять": the word and its
    // error are taken at once.
    QApplication::sendEvent(&d, &close);
    click(program->form4().Button2);
    click(program->form6().Button2);
    program->form7().Panel8Click(); // e7
    click(program->form7().Button1);
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form3});
    EXPECT_EQ(program->decoder().steps(), 0);
    choose(d.N5);
    EXPECT_EQ(messages, std::vector<QString>{}) << "the automatic run is allowed again";
    EXPECT_EQ(syndromeSoFar(program->decoder().state()), 7);
    EXPECT_EQ(mainMemory(program->decoder().state()), (std::array<int32_t, 4>{1, 1, 1, 0}));
}

// During a word a new word waits: the decoder keeps the word it holds, and
// the panel and the screen below "Шаг" say that the new one waits for
// "Выход"; steps back and on give the states of the word held; "Выход" then
// takes the new one.
TEST_F(Lesson, ANewWordWaitsForExitDuringAWordAndStepsBackNeverMixWords)
{
    reach(Form6);
    setDialog(0b1010); // 1010010
    click(program->form6().Button1);
    TForm3 &d = program->form3();
    choose(d.panelItem);
    for (int i = 0; i < 20; ++i)
        click(d.Button1);
    const DecoderState under = program->decoder().state();
    EXPECT_TRUE(d.newWordNote->text().isEmpty());

    QCloseEvent close;
    QApplication::sendEvent(&d, &close);
    click(program->form4().Button2);
    program->form6().Panel9Click(); // a6: the dialog shows 1111000
    click(program->form6().Button1);
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form3});
    EXPECT_TRUE(program->decoder().state() == under);
    const QString waits = QStringLiteral("Новое слово будет принято после «Выход»");
    EXPECT_EQ(d.newWordNote->text(), waits);
    EXPECT_TRUE(d.newWordNote->isVisible());
    EXPECT_TRUE(d.panel->text().notes.contains(waits)) << d.panel->text().plainText().toStdString();
    EXPECT_TRUE(d.panel->text().plainText().contains(QStringLiteral("В диалогах задано слово 1111000")));
    // Below "Шаг", inside the screen, clear of the button.
    const QRect note = d.newWordNote->geometry();
    EXPECT_GE(note.top(), d.Button1->geometry().bottom());
    EXPECT_TRUE(d.client()->rect().contains(note));

    // The states of the word 1010010 from the decoder choice.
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
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&d, Qt::Key_Left);
    const int back = program->decoder().steps();
    EXPECT_EQ(back, 10);
    DecoderState atBack = program->decoder().state(), expected = states.at(static_cast<size_t>(back));
    atBack.manualStepUsed = expected.manualStepUsed = 0;
    atBack.traces = expected.traces = {};
    EXPECT_TRUE(atBack == expected);
    for (int i = 0; i < 80; ++i)
        QTest::keyClick(&d, Qt::Key_Right);
    EXPECT_EQ(program->decoder().steps(), static_cast<int>(states.size()) - 1);
    EXPECT_EQ(program->decoder().state().traces, states.back().traces);
    EXPECT_EQ(mainMemory(program->decoder().state()), (std::array<int32_t, 4>{1, 0, 1, 0}));
    EXPECT_EQ(syndromeSoFar(program->decoder().state()), 0);
    EXPECT_EQ(d.newWordNote->text(), waits);

    choose(d.N4); // "Выход" clears the dialogs
    EXPECT_TRUE(d.newWordNote->text().isEmpty());
    click(program->form4().Button2);
    setDialog(0b1111);
    click(program->form6().Button1);
    EXPECT_FALSE(d.panel->text().plainText().contains(QStringLiteral("В диалогах")));
    choose(d.N5);
    EXPECT_EQ(mainMemory(program->decoder().state()), (std::array<int32_t, 4>{1, 1, 1, 1}));
}

// Ctrl+D hands over the word the encoder sent, not the boxes ticked after it:
// 1100110 sent, a5 ticked once the word has ended (and again in the middle
// of the next word's line), the decoder gets 1100110.
TEST_F(Lesson, PassToDecoderHandsOverTheWordSentNotTheBoxesTickedSince)
{
    reach(Form1);
    tick(0b1101); // 1100110
    TForm1 &e = program->form1();
    choose(e.N4);
    ASSERT_FALSE(e.Button1->isEnabled());
    click(e.CheckBox4); // a5: the boxes now say 1111111
    ASSERT_TRUE(activate(&e));
    QTest::keyClick(&e, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form3});
    EXPECT_EQ(bits(program->words().shownWord()), "1100110");
    choose(program->form3().N5);
    EXPECT_EQ(mainMemory(program->decoder().state()), (std::array<int32_t, 4>{1, 1, 0, 1}));

    // A word under way: the bits the register took in at the last step.
    choose(program->form3().N4);
    click(program->form4().Button1);
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form1});
    choose(e.N3); // "Выход" on the encoder: a new word, boxes say 1111111
    click(program->form4().Button1);
    for (int i = 0; i < 5; ++i)
        click(e.Button1);
    click(e.CheckBox2); // a7 off after the register took it in
    ASSERT_TRUE(activate(&e));
    QTest::keyClick(&e, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(bits(program->words().shownWord()), "1111111");
}

// "Ошибка в слове…" (Ctrl+E) opens the error vector dialog for the word set;
// its "Принять" gives the decoder the word with the error at once before the
// first step, and waits for the word's end (or "Выход") once steps are taken.
TEST_F(Lesson, ErrorInTheWordFromTheDecoder)
{
    reach(Form6);
    setDialog(0b1010); // 1010010
    click(program->form6().Button1);
    TForm3 &d = program->form3();
    ASSERT_TRUE(activate(&d));
    QTest::keyClick(&d, Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form7});
    EXPECT_EQ(bits(program->words().shownWord()), "1010010");
    program->form7().Panel11Click(); // e3
    click(program->form7().Button1);
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form3});
    EXPECT_EQ(bits(program->decoder().wordOnTheLine().received()), "1010110");
    EXPECT_TRUE(d.newWordNote->text().isEmpty());
    choose(d.N5);
    EXPECT_EQ(syndromeSoFar(program->decoder().state()), 3);
    EXPECT_EQ(mainMemory(program->decoder().state()), (std::array<int32_t, 4>{1, 0, 1, 0}));

    // Steps taken: the error waits while the word runs ...
    choose(d.N4);
    click(program->form4().Button2);
    setDialog(0b0110); // 0110011
    click(program->form6().Button1);
    for (int i = 0; i < 9; ++i)
        click(d.Button1);
    const DecoderState under = program->decoder().state();
    choose(d.errorItem);
    EXPECT_EQ(bits(program->words().shownWord()), "0110011");
    program->form7().Panel14Click(); // e4
    click(program->form7().Button1);
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form3});
    EXPECT_TRUE(program->decoder().state() == under);
    EXPECT_FALSE(d.newWordNote->text().isEmpty());
    while (d.Button1->isEnabled())
        click(d.Button1);
    EXPECT_EQ(syndromeSoFar(program->decoder().state()), 0);
    // ... and once it has ended, the same "Принять" starts the word with it.
    choose(d.errorItem);
    click(program->form7().Button1);
    EXPECT_EQ(program->decoder().steps(), 0);
    EXPECT_EQ(bits(program->decoder().wordOnTheLine().received()), "0111011");
    while (d.Button1->isEnabled())
        click(d.Button1);
    EXPECT_EQ(syndromeSoFar(program->decoder().state()), 4);
    EXPECT_EQ(mainMemory(program->decoder().state()), (std::array<int32_t, 4>{0, 1, 1, 0}));
}

// The decoder panel's syndrome and main-memory lines after a whole word, for
// an error at every place and none, against values worked out by hand: the
// syndrome is the place of the wrong bit, written DD3 DD2 DD1 (weights 4, 2,
// 1), and main memory holds the information bits corrected.
TEST_F(Lesson, DecoderPanelLinesMatchValuesWorkedOutByHand)
{
    struct Case {
        int info;      // a7 a6 a5 a3
        int errorAt;   // position 1 (e7) ... 7 (e1); 0 for none
        const char *syndrome;
        const char *memory;
        const char *received;
    };
    const Case cases[] = {
        {0b1000, 0, "Синдром (DD3 DD2 DD1): 000 = 0", "Основная память (a7 a6 a5 a3): 1 0 0 0", "1001011"},
        {0b1000, 4, "Синдром (DD3 DD2 DD1): 100 = 4", "Основная память (a7 a6 a5 a3): 1 0 0 0", "1000011"},
        {0b1000, 7, "Синдром (DD3 DD2 DD1): 001 = 1", "Основная память (a7 a6 a5 a3): 1 0 0 0", "1001010"},
        {0b0001, 2, "Синдром (DD3 DD2 DD1): 110 = 6", "Основная память (a7 a6 a5 a3): 0 0 0 1", "0100111"},
        {0b0001, 5, "Синдром (DD3 DD2 DD1): 011 = 3", "Основная память (a7 a6 a5 a3): 0 0 0 1", "0000011"},
        {0b0001, 6, "Синдром (DD3 DD2 DD1): 010 = 2", "Основная память (a7 a6 a5 a3): 0 0 0 1", "0000101"},
        {0b1100, 3, "Синдром (DD3 DD2 DD1): 101 = 5", "Основная память (a7 a6 a5 a3): 1 1 0 0", "1110001"},
        {0b1100, 1, "Синдром (DD3 DD2 DD1): 111 = 7", "Основная память (a7 a6 a5 a3): 1 1 0 0", "0100001"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.syndrome);
        reach(Form6);
        setDialog(c.info);
        click(program->form6().Button2);
        void (TForm7::*const errorBits[])() = {&TForm7::Panel8Click,  &TForm7::Panel9Click,  &TForm7::Panel10Click,
                                              &TForm7::Panel14Click, &TForm7::Panel11Click, &TForm7::Panel12Click,
                                              &TForm7::Panel13Click};
        if (c.errorAt)
            (program->form7().*errorBits[c.errorAt - 1])();
        click(program->form7().Button1);
        TForm3 &d = program->form3();
        if (!d.panelItem->isChecked())
            choose(d.panelItem);
        choose(d.N5);
        const PanelText &t = d.panel->text();
        EXPECT_EQ(t.notes.at(0), QString::fromUtf8(c.syndrome));
        EXPECT_EQ(t.notes.at(1), QString::fromUtf8(c.memory));
        EXPECT_EQ(bits(t.words.at(2).cells, 7), c.received);
        choose(d.N4);
        click(program->form4().Button3);
        nav().Show(Form10);
        for (ScreenId id : visible())
            if (id != Form10)
                nav().Hide(id);
    }
}

// The word panel's place on desktops of 1024 × 768 and 1280 × 1024 at every
// scale: always wholly on the available area (a taskbar takes the bottom),
// beside the circuit screen at its designed place where it fits there, and
// clear of the screen wherever the desktop has room for both.
TEST(WordPanelPlace, StaysOnTheDesktopAtEveryScale)
{
    const QMargins frame(4, 24, 4, 4); // a window manager's frame
    const QSize panel = QSize(WordPanel::kWidth, WordPanel::kHeight).grownBy(frame);
    const struct {
        QPoint at;
        QSize client; // menu bar included
    } screens[] = {{{42, 79}, {573, 268 + 22}}, {{50, 39}, {550, 343 + 22}}};
    for (const QSize desktop : {QSize(1024, 768), QSize(1280, 1024)}) {
        for (const double scale : {1.0, 1.5, 2.0, 3.0}) {
            // What the desktop offers in logical pixels, a 32-pixel taskbar off.
            const QRect available(0, 0, static_cast<int>(desktop.width() / scale),
                                  static_cast<int>((desktop.height() - 32) / scale));
            for (const auto &s : screens) {
                SCOPED_TRACE(testing::Message() << desktop.width() << "x" << desktop.height() << " at " << scale
                                                << ", screen at " << s.at.x() << "," << s.at.y());
                const QRect screen(s.at, s.client.grownBy(frame));
                const QPoint preferred(632, s.at.y());
                const QRect place = wordPanelPlace(screen, panel, available, preferred);
                EXPECT_TRUE(available.contains(place)) << place.x() << "," << place.y() << " " << place.width()
                                                       << "x" << place.height();
                EXPECT_EQ(place.size(), panel.boundedTo(available.size()));
                if (available.contains(QRect(preferred, panel))) {
                    EXPECT_EQ(place.topLeft(), preferred);
                }
                const bool room = available.width() >= screen.right() + 1 + 8 + panel.width() ||
                                  available.height() >= screen.bottom() + 1 + 8 + panel.height();
                if (room) {
                    EXPECT_FALSE(place.intersects(screen));
                }
            }
        }
    }
    // 1280 × 1024 at 1.5: no room right of the encoder, nor left: below it.
    const QRect encoder(QPoint(42, 79), QSize(573, 290).grownBy(frame));
    const QRect below = wordPanelPlace(encoder, panel, QRect(0, 0, 853, 661), {632, 79});
    EXPECT_EQ(below.topLeft(), QPoint(42, encoder.bottom() + 1 + 8));
    // Room on the left only.
    const QRect right(QPoint(400, 50), QSize(573, 290));
    EXPECT_EQ(wordPanelPlace(right, panel, QRect(0, 0, 1000, 400), {1000, 50}).topLeft(),
              QPoint(400 - 8 - panel.width(), 50));
}

} // namespace
