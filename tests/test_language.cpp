/*
 * Checks that the program picks Russian or English from the locale, and that its screens then
 * speak that language in texts that fit their controls. One plain test feeds locale names to
 * languageForLocale; the rest run twice through the Screens fixture, once with "ru" and once with
 * "en". Such a test brings a screen up with reach(), gets its widget from window(), and then
 * either measures the child controls with expectTextsFit or compares captions, pictures and
 * accessible texts with expected strings. The language and the lab's work folder live outside the
 * fixture, so it sets them before the base SetUp and resets them after the base TearDown.
 */
#include "fixture.h"
#include "help/guide_screen.h"

#include "app/language.h"
#include "draw/schematic_reading.h"
#include "lab/lab_screen.h"
#include "labcore/lab_key.h"
#include "lab/lab_sign_in.h"
#include "lab/lab_task_page.h"
#include "lab/lab_work.h"
#include "screen/prediction_mark.h"
#include "screen/accessibility.h"
#include "draw/look.h"
#include "draw/timing_diagram.h"

#include <QAccessible>

#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>

#include <functional>
#include <string>

namespace {

// ---------------------------------------------------------------------------
// Which language the program speaks without --lang.

TEST(LanguageChoice, RussianForRussianAndForNoLanguageEnglishForAnyOther)
{
    // The language part decides, not the territory: ru_UA gives Russian and uk_UA gives English.
    // The second row holds names that carry no language at all, the empty one included; they count
    // as Russian.
    const struct {
        const char *locale;
        const char *language;
    } cases[] = {
        {"ru_RU.UTF-8", "ru"}, {"ru_UA", "ru"}, {"ru-RU", "ru"}, {"ru", "ru"}, {"ru_RU@latin", "ru"},
        {"", "ru"},            {"C", "ru"},     {"C.UTF-8", "ru"}, {"POSIX", "ru"},
        {"en_US.UTF-8", "en"}, {"en-GB", "en"}, {"de_DE", "en"}, {"uk_UA.UTF-8", "en"}, {"fr", "en"},
        {"rue", "en"}, // Rusyn is not Russian
    };
    for (const auto &c : cases)
        EXPECT_EQ(languageForLocale(QString::fromUtf8(c.locale)), QString::fromLatin1(c.language)) << c.locale;
}

// ---------------------------------------------------------------------------
// The whole program in one language.

class Screens : public ProgramTest, public ::testing::WithParamInterface<const char *> {
protected:
    // The order matters: the data folder is switched before lab::workFolder() is asked, since what
    // it names is deleted next, and the language is set before the base SetUp so that everything
    // made there already finds it.
    void SetUp() override
    {
        useOwnDataFolder();
        // Removes work left by an earlier run, so that the lab starts at its sign-in page. A
        // folder that does not exist is no error for removeRecursively().
        QDir(lab::workFolder()).removeRecursively();
        useLanguage(language());
        ProgramTest::SetUp();
    }
    // Undoes SetUp with the base first, so the program is finished with before its language and
    // files change. Russian is put back because useLanguage() is not tied to this fixture, and
    // tests such as Lesson compare with Russian texts without choosing a language.
    void TearDown() override
    {
        ProgramTest::TearDown();
        useLanguage(QStringLiteral("ru"));
        QDir(lab::workFolder()).removeRecursively();
    }

    QString language() const { return QString::fromLatin1(GetParam()); }
    bool english() const { return language() == QLatin1String("en"); }

    // Callers use the result without a null check, so a ScreenId added to kAllScreens or to a
    // test's list needs its case here first.
    QWidget *window(ScreenId id)
    {
        switch (id) {
        case Form1: return &program->form1();
        case Form2: return &program->form2();
        case Form3: return &program->form3();
        case Form4: return &program->form4();
        case Form5: return &program->form5();
        case Form6: return &program->form6();
        case Form7: return &program->form7();
        case Form8: return &program->form8();
        case Form9: return &program->form9();
        case Form10: return &program->form10();
        case FormLab: return &program->lab();
        case FormGuide1: return &program->guide(Form1);
        case FormGuide3: return &program->guide(Form3);
        case FormGuide10: return &program->guide(Form10);
        }
        return nullptr;
    }
};

// The screens EveryTextFitsItsControl visits, in this order. Of the three guides window() knows,
// only FormGuide10 is among them.
const ScreenId kAllScreens[] = {Form10, Form4, Form1, Form2, Form6, Form7, Form3, Form5, Form8, Form9, FormLab, FormGuide10};

// Names a control in a failure message as: name at x,y "text". The class name stands in for a
// missing object name, the position is relative to the parent, and a widget without a text
// property gives an empty text.
std::string where(QWidget *w)
{
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return name.toStdString() + " at " + std::to_string(w->x()) + "," + std::to_string(w->y()) + " \"" +
           w->property("text").toString().toStdString() + "\"";
}

// Whether a control's text fits its rectangle at the control's own font, with
// the room its frame, indicator or icon takes.
void expectTextsFit(QWidget *screen, const std::string &name)
{
    // The search goes through all levels below the screen but leaves out the screen itself, so a
    // widget to be measured has to lie inside the one passed in.
    for (QWidget *w : screen->findChildren<QWidget *>()) {
        // isVisibleTo() asks whether the control would show if the screen did, so controls on a
        // tab page that is not current are skipped and a caller must open each page in turn. Child
        // windows are skipped too; the word panel is therefore passed in as a screen of its own.
        if (!w->isVisibleTo(screen) || w->isWindow())
            continue;
        const QFontMetrics fm(w->font());
        if (auto *b = qobject_cast<QPushButton *>(w)) {
            if (b->text().isEmpty())
                continue;
            // The icon's width and a gap of 4. A text 50 wide with a 16-pixel icon needs 50 + 20 +
            // 6 = 76 pixels of button.
            const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            // A bevel and a pixel of air on either side.
            EXPECT_LE(fm.horizontalAdvance(b->text()) + icon + 6, b->width()) << name << ": " << where(b);
            EXPECT_LE(fm.height(), b->height()) << name << ": " << where(b);
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            auto *b = static_cast<QAbstractButton *>(w);
            if (b->text().isEmpty())
                continue;
            // The size hint already counts the indicator and its spacing, so nothing is added by
            // hand as it is for push buttons.
            EXPECT_LE(b->sizeHint().width(), b->width()) << name << ": " << where(b);
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            // A label that holds a picture has no text to measure.
            if (l->text().isEmpty() || !l->pixmap().isNull())
                continue;
            if (l->wordWrap()) {
                // A wrapped label may use as many lines as it likes, so the test is the height its
                // text takes at the present width.
                EXPECT_LE(l->heightForWidth(l->width()), l->height()) << name << ": " << where(l);
            } else {
                const QSize hint = l->sizeHint();
                EXPECT_LE(hint.width(), l->width()) << name << ": " << where(l);
                EXPECT_LE(hint.height(), l->height()) << name << ": " << where(l);
            }
            // A label that sizes itself stays on its page.
            EXPECT_TRUE(l->parentWidget()->rect().contains(l->geometry())) << name << ": " << where(l);
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                // QRect::right() is left + width - 1, so a tab that reaches exactly to the bar's
                // edge passes.
                EXPECT_LE(tabs->tabRect(i).right(), tabs->width()) << name << ": tab " << tabs->tabText(i).toStdString();
                EXPECT_LE(fm.horizontalAdvance(tabs->tabText(i)), tabs->tabRect(i).width())
                    << name << ": tab " << tabs->tabText(i).toStdString();
            }
        } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            // Every item stands in the bar, none pushed into its overflow.
            for (QAction *a : bar->actions()) {
                const QRect r = bar->actionGeometry(a);
                // Needed beside the width test below: a null rectangle has right() equal to -1 and
                // would pass that one.
                EXPECT_FALSE(r.isEmpty()) << name << ": menu item " << a->text().toStdString();
                EXPECT_LE(r.right(), bar->width()) << name << ": menu item " << a->text().toStdString();
            }
        } else if (auto *box = qobject_cast<QPlainTextEdit *>(w);
                   box && qobject_cast<HelpScreen *>(box->window()) &&
                   QCoreApplication::translate("EncoderHelp", "Распределитель") == QStringLiteral("Распределитель")) {
            // The help screens' Russian pages: hard lines, none wrapped by
            // the box (an English page is paragraphs, which the box wraps,
            // and so is the guide "Как работать с программой" in either).
            const QTextDocument *d = box->document();
            // The viewport already leaves out the frame and scroll bar; the document margin is
            // lost on both sides. A viewport of 400 with a margin of 4 leaves 392 pixels for a
            // line. This branch knows Russian by translate() handing back its source text, which
            // it does when no translation is found.
            const int width = box->viewport()->width() - 2 * static_cast<int>(d->documentMargin());
            for (const QString &line : box->toPlainText().split(QLatin1Char('\n')))
                EXPECT_LE(fm.horizontalAdvance(line), width) << name << ": help line \"" << line.toStdString() << '"';
        }
    }
}

TEST_P(Screens, EveryTextFitsItsControl)
{
    for (ScreenId id : kAllScreens) {
        reach(id);
        QWidget *w = window(id);
        // Asserted on its own because isVisibleTo() would let the measuring go ahead on a screen
        // that was never shown.
        ASSERT_TRUE(w->isVisible());
        const std::string name = "Form" + std::to_string(id) + " (" + GetParam() + ")";
        if (id == FormLab) {
            // The sign-in page, then the tasks.
            expectTextsFit(w, name + " sign-in");
            program->lab().signIn->studentEdit->setText(QStringLiteral("Ivanova Maria"));
            program->lab().signIn->groupEdit->setText(QStringLiteral("TM-31"));
            program->lab().signIn->variantBox->setValue(12);
            click(program->lab().signIn->beginButton);
            expectTextsFit(w, name + " tasks");
        } else if (auto *help = qobject_cast<HelpScreen *>(w)) {
            // Only the current page's controls count as visible, so each page is opened before it
            // is measured.
            for (int page = 0; page < help->PageControl1->count(); ++page) {
                help->PageControl1->setCurrentIndex(page);
                expectTextsFit(w, name + " page " + std::to_string(page));
            }
        } else {
            expectTextsFit(w, name);
        }
        // Gives the next screen a fresh program. SetUp comes last so that the framework's own
        // TearDown finds a program to end; w and any other pointer into the old program must not
        // be used after this.
        TearDown();
        SetUp();
    }
}

// The word panel beside either circuit screen, at every step of a word with
// every kind of symbol (and, on the decoder, a word waiting in the dialogs).
TEST_P(Screens, WordPanelFitsAtEveryStep)
{
    for (ScreenId id : {Form1, Form3}) {
        reach(id);
        // An unchecked cast: it holds for the two circuit screens listed above and would be
        // undefined for an id whose window is not a SchematicScreen.
        auto &screen = static_cast<SchematicScreen &>(*window(id));
        if (id == Form1) {
            // With the other two boxes off, the information bits a7 a6 a5 a3 are 1 0 0 1 and the
            // code word is 1001100, so both digits occur among the information bits and among the
            // check bits.
            program->form1().CheckBox2->setChecked(true); // a7
            program->form1().CheckBox1->setChecked(true); // a3
        }
        choose(screen.panelItem);
        // The menu item is a toggle, so this also catches a panel that was already on and has just
        // been turned off.
        ASSERT_TRUE(screen.panel->isVisible());
        // The word ends when Button1 is disabled. The limit of 100 only keeps a button that never
        // gets disabled from hanging the test.
        for (int step = 1; screen.Button1->isEnabled() && step < 100; ++step) {
            click(screen.Button1);
            // Done after the second step because a word accepted before the first step would be
            // taken at once. From here to the end of the word the panel has to find room for the
            // waiting word's note as well.
            if (id == Form3 && step == 2) {
                program->form6().Panel8Click(); // a new word waits for "Выход"
                program->form6().Button1->click();
                nav().Show(Form3);
            }
            expectTextsFit(screen.panel, "word panel of Form" + std::to_string(id) + " at step " +
                                             std::to_string(step) + " (" + GetParam() + ")");
        }
        // The second choice of the toggle turns the panel off again before the program is rebuilt.
        choose(screen.panelItem);
        TearDown();
        SetUp();
    }
}

// The lab window through a whole variant, a wrong answer before each right
// one, so that every question and every kind of feedback shows.
TEST_P(Screens, LabFitsThroughAWholeVariant)
{
    reach(FormLab);
    LabScreen &w = program->lab();
    w.signIn->studentEdit->setText(QStringLiteral("Ivanova Maria"));
    w.signIn->groupEdit->setText(QStringLiteral("TM-31"));
    w.signIn->variantBox->setValue(12);
    click(w.signIn->beginButton);
    // Begin creates the work; everything below reads it through this pointer.
    ASSERT_NE(w.work(), nullptr);
    const std::string name = std::string("lab (") + GetParam() + ")";
    // A part that got its wrong answer comes up again as current(), so it takes two turns. The
    // limit of 40 stops a variant that makes no progress, and the check after the loop then fails.
    for (int turn = 0; w.work()->current() && turn < 40; ++turn) {
        // Copied, because a right answer moves current() on while the part is still needed for the
        // message at the end of the turn.
        const lab::Part part = *w.work()->current();
        expectTextsFit(&w, name + " before part " + std::to_string(static_cast<int>(part)));
        std::vector<int> answer = lab::rightAnswer(w.work()->key(), part);
        // A part with no mark yet is on its first turn and gets the wrong answer; on the next turn
        // its mark has changed and the right one goes in.
        const bool wrongFirst = w.work()->mark(part) == lab::Mark::NotAnswered;
        // A wrong number is one the box takes: the word length has no 0.
        const bool number = lab::info(part).kind == lab::AnswerKind::Number;
        // Spoils only the first element: a number 1 becomes 2 and 7 becomes 1, while a bit 0
        // becomes 1 and 1 becomes 0. A 0 typed as a number would be clamped by the spin box to its
        // minimum, which could be the right answer.
        if (wrongFirst)
            answer[0] = number ? (answer[0] == 1 ? 2 : 1) : answer[0] == 0 ? 1 : 0;
        // The range test and the index k below rely on the three Prediction values being
        // consecutive in the enum; Prediction2 gives k = 1.
        if (part >= lab::Part::Prediction1 && part <= lab::Part::Prediction3) {
            click(w.taskPage->circuitButton);
            TForm1 &e = program->form1();
            const auto k = static_cast<size_t>(part) - static_cast<size_t>(lab::Part::Prediction1);
            // Stops one step short of the predicted one: for a prediction of step 5 the encoder is
            // left at 4. If it already stands there, nothing is clicked.
            while (program->encoder().steps() < w.work()->variant().predictions[k].step - 1)
                click(e.Button1);
            ASSERT_TRUE(e.predicting());
            expectTextsFit(&e, name + " predicting");
            for (size_t i = 0; i < 3; ++i)
                e.predictionMarks()[i]->setValue(answer[i]);
            // The same button that made the plain steps now hands in the three marks, so they have
            // to be set before it is pressed.
            click(e.Button1);
            choose(e.labItem);
        } else if (lab::info(part).kind == lab::AnswerKind::Number) {
            w.taskPage->numberBox->setValue(answer[0]);
            click(w.taskPage->checkButton);
        } else if (lab::info(part).kind == lab::AnswerKind::YesNo) {
            (answer[0] ? w.taskPage->yesButton : w.taskPage->noButton)->setChecked(true);
            click(w.taskPage->checkButton);
        } else {
            for (size_t i = 0; i < answer.size(); ++i)
                w.setBit(i, answer[i]);
            click(w.taskPage->checkButton);
        }
        expectTextsFit(&w, name + " after part " + std::to_string(static_cast<int>(part)));
    }
    // Tells a finished variant from a loop that ran into its limit.
    EXPECT_FALSE(w.work()->current());
    EXPECT_TRUE(messages.empty());
}

// A few captions and texts of every screen, in Russian as the screens were
// designed, and in English.
TEST_P(Screens, CaptionsAndControlsSpeakTheLanguage)
{
    // Each row carries a getter instead of a text, so the caption is read only after reach() has
    // brought its screen up.
    const struct {
        ScreenId id;
        const char *ru;
        const char *en;
        std::function<QString(Program &)> text;
    } cases[] = {
        {Form10, "Кодер и декодер кода Хэмминга", "Hamming Code Encoder and Decoder",
         [](Program &p) { return p.form10().windowTitle(); }},
        {Form10, "Вход", "Start", [](Program &p) { return p.form10().BitBtn2->text(); }},
        {Form10, "Выход", "Exit", [](Program &p) { return p.form10().BitBtn1->text(); }},
        {Form4, "Выбор операции", "Choose operation", [](Program &p) { return p.form4().windowTitle(); }},
        {Form4, "Декодер кода Хэмминга", "Hamming decoder", [](Program &p) { return p.form4().Button2->text(); }},
        {Form4, "Вернуться", "Back", [](Program &p) { return p.form4().Button3->text(); }},
        {Form1, "Кодер кода Хэмминга", "Hamming Encoder", [](Program &p) { return p.form1().windowTitle(); }},
        {Form1, "Шаг", "Step", [](Program &p) { return p.form1().Button1->text(); }},
        {Form1, "Автоматический", "Automatic", [](Program &p) { return p.form1().N4->text(); }},
        {Form1, "Урок", "Lesson", [](Program &p) { return p.form1().lessonMenu->title(); }},
        {Form2, "Временная диаграмма кодера", "Encoder timing diagram",
         [](Program &p) { return p.form2().windowTitle(); }},
        {Form2, "Убрать диаграмму", "Close diagram", [](Program &p) { return p.form2().N1->text(); }},
        {Form6, "Задание кодового слова", "Code word", [](Program &p) { return p.form6().windowTitle(); }},
        {Form6, "Внести ошибку", "Add an error", [](Program &p) { return p.form6().Button2->text(); }},
        {Form7, "Задание вектора ошибки", "Error vector", [](Program &p) { return p.form7().windowTitle(); }},
        {Form7, "Принять", "Accept", [](Program &p) { return p.form7().Button1->text(); }},
        {Form3, "Декодер кода Хэмминга", "Hamming Decoder", [](Program &p) { return p.form3().windowTitle(); }},
        {Form3, "Справка", "Help", [](Program &p) { return p.form3().N3->text(); }},
        {Form5, "Временная диаграмма декодера", "Decoder timing diagram",
         [](Program &p) { return p.form5().windowTitle(); }},
        {Form8, "Убрать справку", "Close help", [](Program &p) { return p.form8().N1->text(); }},
        {Form8, "О программе", "About", [](Program &p) { return p.form8().PageControl1->tabText(2); }},
        {Form9, "Справка", "Help", [](Program &p) { return p.form9().windowTitle(); }},
        {FormLab, "Лабораторная работа", "Lab work", [](Program &p) { return p.lab().windowTitle(); }},
        {FormLab, "Начать", "Begin", [](Program &p) { return p.lab().signIn->beginButton->text(); }},
        {FormLab, "Отчёт", "Report", [](Program &p) { return p.lab().taskPage->reportButton->text(); }},
    };
    for (const auto &c : cases) {
        // All rows share one program, with no rebuild between them, so each reach() starts from
        // wherever the previous row left off.
        reach(c.id);
        EXPECT_EQ(c.text(*program), QString::fromUtf8(english() ? c.en : c.ru)) << "Form" << c.id;
    }
}

// The line signal's row: "ЛС" in Russian, with nothing added and nothing
// moved; "LS" in English, with the legend "LS = line signal" under the ruler
// (the window a line taller for it), the same in the picture the paper and
// the files take, and in what a reader hears of the table and the steps.
TEST_P(Screens, TheLineSignalIsExplainedWhereItIsNotWrittenInRussian)
{
    const struct {
        ScreenId id;
        // Counted from 1, as label() counts; the trace index and the picture's captions and the
        // table's rows count from 0, hence the + 1 below and the - 1 where those are read.
        int row;
        QSize client;
        std::span<const DiagramScreen::Caption> rows;
    } diagrams[] = {{Form2, EncoderState::TraceLS + 1, TForm2::kClient, TForm2::rows()},
                    {Form5, DecoderState::TraceLS + 1, TForm5::kClient, TForm5::rows()}};
    const QString caption = english() ? QStringLiteral("LS") : QStringLiteral("ЛС");
    const QString legend = QStringLiteral("LS = line signal");
    for (const auto &d : diagrams) {
        reach(d.id);
        auto *screen = static_cast<DiagramScreen *>(window(d.id));
        EXPECT_EQ(screen->label(d.row)->text(), caption) << "Form" << d.id;
        const timing_diagram::Picture shown = screen->content();
        // The picture is built anew from the designed size, the rows and the data on screen. It
        // must come to the same captions, legend and size as the live window without being told
        // any of them.
        const timing_diagram::Picture made = timing_diagram::pictureOf(
            d.client, d.rows, shown.data, {kDesktopFace, Qt::black, kDesktopFace});
        EXPECT_EQ(made.captions.at(static_cast<size_t>(d.row - 1)).text, caption);
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(screen->table());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->tableInterface()->rowDescription(d.row - 1), caption);
        if (!english()) {
            EXPECT_EQ(screen->legend(), nullptr);
            EXPECT_EQ(screen->client()->size(), d.client) << "the Russian diagram keeps its size";
            EXPECT_TRUE(shown.legend.text.isEmpty());
            EXPECT_TRUE(made.legend.text.isEmpty());
            EXPECT_EQ(made.size, d.client);
            // The row's name is heard through rowDescription(); the table's description must gain
            // no explanation in Russian.
            EXPECT_FALSE(table->text(QAccessible::Description).contains(QStringLiteral("ЛС")));
            continue;
        }
        ASSERT_NE(screen->legend(), nullptr);
        const QRect at = screen->legend()->geometry();
        EXPECT_EQ(screen->legend()->text(), legend);
        EXPECT_TRUE(screen->client()->rect().contains(at)) << "the legend is on view whole";
        EXPECT_GT(at.top(), timing_diagram::baselineY(static_cast<int>(d.rows.size())) + 12) << "below the ruler's numbers";
        EXPECT_GE(screen->legend()->width(), screen->legend()->sizeHint().width());
        EXPECT_EQ(screen->client()->width(), d.client.width());
        // A legend 14 pixels high may add at most 18 to the designed height.
        EXPECT_LE(screen->client()->height(), d.client.height() + at.height() + 4) << "a line taller at most";
        EXPECT_EQ(shown.legend.text, legend);
        EXPECT_EQ(shown.legend.rect, at);
        EXPECT_EQ(made.legend.text, legend);
        EXPECT_EQ(made.legend.rect, at);
        EXPECT_EQ(made.size, shown.size);
        EXPECT_TRUE(table->text(QAccessible::Description).endsWith(legend))
            << table->text(QAccessible::Description).toStdString();
    }
    // The encoder's line node is named with the same letters in the steps'
    // news, and no name a reader hears of either schematic says "ЛС" in
    // English.
    for (ScreenId id : {Form1, Form3}) {
        reach(id);
        const auto &nodes = static_cast<SchematicScreen *>(window(id))->readNodes();
        if (english()) {
            // Only English forbids the letters; in Russian "ЛС" belongs in the names.
            for (const accessibility::ReadNode &node : nodes) {
                EXPECT_FALSE(node.name.contains(QStringLiteral("ЛС"))) << node.name.toStdString();
            }
        }
        if (id == Form1) {
            const bool named = std::any_of(nodes.begin(), nodes.end(), [&](const accessibility::ReadNode &n) {
                return n.name == (english() ? QStringLiteral("Line signal LS (DD14, output)")
                                            : QStringLiteral("Сигнал в линии ЛС (DD14, выход)"));
            });
            EXPECT_TRUE(named);
        }
    }
    if (english()) {
        for (const auto &d : diagrams) {
            // legendOf() gets nothing but the rows, so this checks the text apart from any window.
            EXPECT_EQ(timing_diagram::legendOf(d.rows), legend);
        }
    }
}

// The help pages, the chips' tooltips and a refusal in the language.
TEST_P(Screens, HelpTooltipsAndMessagesSpeakTheLanguage)
{
    reach(Form8);
    const QString encoderPage = program->form8().RichEdit1->toPlainText();
    const QString decoderPage = program->form8().RichEdit2->toPlainText();
    // The Russian prefix ends with its line break, which proves the hard line is kept; the English
    // one stops in mid-sentence because its paragraph runs on.
    EXPECT_TRUE(encoderPage.startsWith(QString::fromUtf8(
        english() ? "   The transmitting half-set of the telemechanics system works with step-by-step synchronisation"
                  : "   Передающий полукомплект системы телемеханики работает с пошаговой\n")))
        << encoderPage.left(200).toStdString();
    EXPECT_TRUE(decoderPage.startsWith(
        QString::fromUtf8(english() ? "   The receiving half-set of the telemechanics system takes"
                                    : "   Приёмный полукомплект системы телемеханики принимает из линии слово кода\n")))
        << decoderPage.left(200).toStdString();
    // The Russian pages keep their hard lines; the English one is joined into
    // paragraphs that the box wraps, each list item and heading still a line.
    if (english()) {
        EXPECT_LT(encoderPage.count(QLatin1Char('\n')), 80);
        // The leading line break shows that the item starts a line of its own, and the unbroken
        // text after it that its pieces were joined.
        EXPECT_TRUE(encoderPage.contains(QStringLiteral("\n- coding flip-flop DD11 — an RS flip-flop with active-low inputs, "
                                                        "the reset input overriding the set input;")))
            << encoderPage.toStdString();
        EXPECT_EQ(program->form8().RichEdit1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    } else {
        // An exact count: adding or removing a line of the Russian encoder page means changing
        // this number.
        EXPECT_EQ(encoderPage.count(QLatin1Char('\n')), 142);
    }

    const schematic::Reading reading(encoderSchematic());
    const schematic::Chip *dd11 = nullptr;
    // The pointer is used after the loop, so encoderSchematic() has to return the same lasting
    // object on every call.
    for (const schematic::Chip &chip : encoderSchematic().chips)
        if (chip.number == 11)
            dd11 = &chip;
    ASSERT_NE(dd11, nullptr);
    EXPECT_TRUE(reading.chipText(*dd11).contains(
        QString::fromUtf8(english() ? "Coding flip-flop: an RS flip-flop" : "Кодирующий триггер: RS-триггер")));

    reach(Form7);
    program->form7().Panel8Click(); // e7
    program->form7().Panel9Click(); // and e6: weight 2
    click(program->form7().Button1);
    // Exactly one message, so nothing earlier in the test raised another. It is an assertion
    // because back() on an empty list is undefined.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.back(), QString::fromUtf8(english() ? "The weight of the error vector must not exceed one!"
                                                           : "Вес вектора ошибки не должен быть больше единицы !"));
}

// The generator names the runs Russian and English, which end up in the test names and can be used
// in a filter. The parameter is compared as a std::string because comparing two char pointers
// would compare addresses.
INSTANTIATE_TEST_SUITE_P(Language, Screens, ::testing::Values("ru", "en"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param == std::string("ru") ? "Russian" : "English");
                         });

} // namespace
