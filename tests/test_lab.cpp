#include "file_trouble.h"
#include "fixture.h"

#include "lab/lab_screen.h"
#include "lab/lab_sign_in.h"
#include "lab/lab_task_page.h"
#include "lab/lab_work.h"
#include "draw/indicator.h"
#include "draw/schematic.h"
#include "draw/schematic_painter.h"
#include "draw/schematic_reading.h"
#include "screen/prediction_mark.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace {

using lab::Mark;
using lab::Part;

// The lab window of a whole program, its work kept in a folder of its own.
class Lab : public ProgramTest {
protected:
    void SetUp() override
    {
        useOwnDataFolder();
        QDir(lab::workFolder()).removeRecursively();
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        QDir(lab::workFolder()).removeRecursively();
    }

    LabScreen &window() { return program->lab(); }

    // Opens the lab from the encoder's menu "Урок" and signs in.
    void signIn(const QString &student, const QString &group, int variant)
    {
        reach(Form1);
        choose(program->form1().labItem);
        ASSERT_EQ(visible(), std::vector<ScreenId>{FormLab});
        window().signIn->studentEdit->setText(student);
        window().signIn->groupEdit->setText(group);
        window().signIn->variantBox->setValue(variant);
        click(window().signIn->beginButton);
    }

    // Gives an answer through the window's controls and presses "Проверить".
    void give(const std::vector<int> &value)
    {
        LabScreen &w = window();
        const Part part = *w.work()->current();
        if (lab::info(part).kind == lab::AnswerKind::Number)
            w.taskPage->numberBox->setValue(value.at(0));
        else if (lab::info(part).kind == lab::AnswerKind::YesNo)
            (value.at(0) ? w.taskPage->yesButton : w.taskPage->noButton)->setChecked(true);
        else
            for (size_t i = 0; i < value.size(); ++i)
                w.setBit(i, value[i]);
        click(w.taskPage->checkButton);
    }

    std::vector<int> right(Part p) { return lab::rightAnswer(window().work()->key(), p); }
    std::vector<int> wrong(Part p)
    {
        std::vector<int> v = right(p);
        v[0] = v[0] == 0 ? 1 : 0;
        return v;
    }

    // Answers the current prediction on the encoder screen: steps to it, sets
    // each "?" (right or not), and presses "Шаг".
    void predict(bool rightly)
    {
        LabScreen &w = window();
        const Part part = *w.work()->current();
        click(w.taskPage->circuitButton);
        TForm1 &e = program->form1();
        ASSERT_EQ(visible(), std::vector<ScreenId>{Form1});
        const size_t k = static_cast<size_t>(part) - static_cast<size_t>(Part::Prediction1);
        const int step = w.work()->variant().predictions[k].step;
        while (program->encoder().steps() < step - 1)
            click(e.Button1);
        ASSERT_TRUE(e.predicting());
        const std::vector<int> levels = rightly ? right(part) : wrong(part);
        for (size_t i = 0; i < 3; ++i)
            e.predictionMarks()[i]->setValue(levels[i]);
        click(e.Button1);
        EXPECT_EQ(program->encoder().steps(), step);
        choose(e.labItem);
    }

    // Checks what a circuit screen shows of each node: "?" on every
    // indicator, in the tooltip and to a screen reader while `hidden`, its
    // level otherwise. A hidden indicator keeps the place and size of a "0"
    // and shows its "?" on the prediction marks' pale yellow.
    void expectShown(SchematicScreen &s, const std::set<int> &nodes, bool hidden)
    {
        QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(s.canvas());
        ASSERT_NE(canvas, nullptr);
        const schematic::Schematic &drawing = s.canvas()->reading().schematic();
        const int chips = static_cast<int>(drawing.chips.size());
        const QImage shot = s.client()->grab().toImage();
        for (int node : nodes) {
            SCOPED_TRACE(node);
            const QString level = QString::number(s.nodeLevel(node));
            const QString want = hidden ? QStringLiteral("?") : level;
            int indicators = 0;
            for (const schematic::IndicatorPlace &p : drawing.indicators) {
                if (p.node != node)
                    continue;
                ++indicators;
                Indicator *shown = s.indicator(p.label);
                EXPECT_EQ(shown->text(), want) << "indicator " << p.label;
                EXPECT_EQ(shown->pos(), p.at);
                if (hidden) {
                    EXPECT_EQ(shown->size(), schematic::indicatorSize(0));
                    EXPECT_EQ(shot.pixelColor(shown->geometry().topLeft() * shot.devicePixelRatio()),
                              schematic::kConcealedPaper);
                }
            }
            EXPECT_GT(indicators, 0);
            const auto &read = s.readNodes();
            for (size_t i = 0; i < read.size(); ++i)
                if (read[i].node == node) {
                    QAccessibleInterface *heard = canvas->child(chips + static_cast<int>(i));
                    EXPECT_EQ(heard->text(QAccessible::Value), want);
                    EXPECT_EQ(s.canvas()->toolTipAt(read[i].rect.center()), read[i].name + " = " + want);
                }
        }
    }

    // What the file on disk holds, read as the lab reads it.
    lab::Work onDisk()
    {
        QString problem;
        std::optional<lab::Work> w = lab::load(window().workPath(), &problem);
        EXPECT_TRUE(w) << problem.toStdString();
        return w ? *w : lab::Work();
    }
};

// A whole lab with right answers, wrong ones and second tries: marks, score,
// and after every answer the file on disk says what the window shows.
TEST_F(Lab, AWholeLabIsMarkedAndEveryAnswerIsOnDisk)
{
    signIn(QStringLiteral("Иванова Мария"), QStringLiteral("ТМ-31"), 12);
    LabScreen &w = window();
    ASSERT_NE(w.work(), nullptr);
    EXPECT_EQ(w.workPath(), lab::defaultWorkPath("Иванова Мария", "ТМ-31", 12));
    EXPECT_TRUE(w.taskPage->titleLabel->text().contains(QStringLiteral("Вариант 12")));
    EXPECT_TRUE(w.circuitShowsVariant()) << "the encoder shows the variant's bits";

    give(wrong(Part::CheckBits));
    EXPECT_EQ(w.work()->mark(Part::CheckBits), Mark::TryAgain);
    EXPECT_TRUE(onDisk() == *w.work());
    give(right(Part::CheckBits));
    EXPECT_EQ(w.work()->mark(lab::Task::Encoding), Mark::Right);
    EXPECT_TRUE(onDisk() == *w.work());

    predict(true);
    predict(false);
    predict(true);
    EXPECT_EQ(w.work()->mark(lab::Task::Prediction), Mark::Wrong);
    EXPECT_TRUE(onDisk() == *w.work());

    give(wrong(Part::Syndrome));
    give(wrong(Part::Syndrome));
    EXPECT_EQ(w.work()->mark(Part::Syndrome), Mark::Wrong);
    EXPECT_TRUE(w.taskPage->feedbackLabel->text().contains(QStringLiteral("Правильный ответ")));
    give(right(Part::Memory));
    give(right(Part::WordLength));
    give(right(Part::TwoErrorSyndrome));
    give(right(Part::TwoErrorMemory));
    EXPECT_FALSE(w.work()->current());
    // Task 5 ends with why main memory holds what it does.
    EXPECT_TRUE(w.taskPage->feedbackLabel->text().contains(
        QStringLiteral("Синдром %1 принят за номер единственной ошибки: инвертирован бит a%1").arg(w.work()->key().twoErrorSyndrome)))
        << w.taskPage->feedbackLabel->text().toStdString();
    EXPECT_EQ(w.work()->score(), lab::kPartCount - 2);
    EXPECT_EQ(w.taskPage->scoreLabel->text(), QStringLiteral("Баллы: 7 из 9"));
    EXPECT_TRUE(onDisk() == *w.work());
    EXPECT_TRUE(messages.empty());
    // The closing words speak of the finished lab, not of a circuit to open.
    EXPECT_FALSE(w.taskPage->feedbackLabel->text().contains(QStringLiteral("декодер")))
        << w.taskPage->feedbackLabel->text().toStdString();
    EXPECT_TRUE(w.taskPage->questionLabel->text().startsWith(QStringLiteral("Работа закончена")));
    EXPECT_TRUE(w.taskPage->questionLabel->text().contains(QStringLiteral("«Отчёт»")));
    EXPECT_FALSE(w.taskPage->circuitButton->isEnabled());
}

// Every part asked in the window starts with its controls empty: a "?" for
// each bit, an empty number box, neither "да" nor "нет". "Проверить" stays
// off until the answer is whole; then Enter or the keypad's Enter in the
// answer presses it. Variant 12's check bits are all 0: untouched controls
// once gave the right answer.
TEST_F(Lab, AnswersStartEmptyAndOnlyAWholeOneIsChecked)
{
    signIn(QStringLiteral("Иванова Мария"), QStringLiteral("ТМ-31"), 12);
    LabScreen &w = window();
    ASSERT_EQ(right(Part::CheckBits), (std::vector<int>{0, 0, 0}));
    int presses = 0;
    while (w.work()->current()) {
        const Part part = *w.work()->current();
        if (lab::taskOf(part) == lab::Task::Prediction) {
            predict(true);
            continue;
        }
        SCOPED_TRACE(static_cast<int>(part));
        EXPECT_FALSE(w.taskPage->checkButton->isEnabled());
        EXPECT_FALSE(w.taskPage->yesButton->isChecked());
        EXPECT_FALSE(w.taskPage->noButton->isChecked());
        const std::vector<int> answer = right(part);
        const int key = presses++ % 2 == 0 ? Qt::Key_Return : Qt::Key_Enter;
        QWidget *typedIn = nullptr;
        if (w.taskPage->numberBox->isVisible()) {
            EXPECT_EQ(w.taskPage->numberBox->text().trimmed(), QString());
            EXPECT_LT(w.taskPage->numberBox->value(), answer[0]);
            QTest::keyClicks(w.taskPage->numberBox, QString::number(answer[0]));
            typedIn = w.taskPage->numberBox;
        } else if (w.taskPage->yesButton->isVisible()) {
            click(answer[0] ? w.taskPage->yesButton : w.taskPage->noButton);
            typedIn = answer[0] ? w.taskPage->yesButton : w.taskPage->noButton;
        } else {
            const size_t n = answer.size();
            for (size_t i = 0; i < n; ++i) {
                EXPECT_TRUE(w.taskPage->bitButtons[i]->text().endsWith(QStringLiteral("= ?"))) << i;
                EXPECT_FALSE(w.bit(i));
            }
            // Each bit by its key; the answer is whole only with the last.
            for (size_t i = 0; i < n; ++i) {
                EXPECT_FALSE(w.taskPage->checkButton->isEnabled()) << i;
                QTest::keyClick(w.taskPage->bitButtons[i], answer[i] ? Qt::Key_1 : Qt::Key_0);
                EXPECT_EQ(w.bit(i), answer[i]);
            }
            typedIn = w.taskPage->bitButtons[n - 1];
        }
        EXPECT_TRUE(w.taskPage->checkButton->isEnabled());
        QTest::keyClick(typedIn, static_cast<Qt::Key>(key));
        EXPECT_EQ(w.work()->mark(part), Mark::Right);
    }
    EXPECT_EQ(w.work()->score(), lab::kPartCount);
}

// A click turns a bit from "?" to 0, then over; the code word of the first
// task shows the check bits not yet given as "?".
TEST_F(Lab, ABitGoesFromUnknownToZeroAndOver)
{
    signIn(QStringLiteral("Петров"), QString(), 5);
    LabScreen &w = window();
    const QString word = QStringLiteral("a7 … a1: ");
    const auto codeWord = [&] {
        const QString q = w.taskPage->questionLabel->text();
        return q.mid(q.indexOf(word) + word.size(), 13);
    };
    const int info = w.work()->variant().encoderInfo;
    const QString i7 = QString::number(info >> 3 & 1), i6 = QString::number(info >> 2 & 1),
                  i5 = QString::number(info >> 1 & 1), i3 = QString::number(info & 1);
    EXPECT_EQ(codeWord(), QStringList({i7, i6, i5, "?", i3, "?", "?"}).join(' '));
    click(w.taskPage->bitButtons[1]);
    EXPECT_EQ(w.bit(1), 0);
    click(w.taskPage->bitButtons[1]);
    EXPECT_EQ(w.bit(1), 1);
    EXPECT_EQ(w.taskPage->bitButtons[1]->text(), QStringLiteral("a2 = 1"));
    EXPECT_EQ(codeWord(), QStringList({i7, i6, i5, "?", i3, "1", "?"}).join(' '));
    click(w.taskPage->bitButtons[1]);
    EXPECT_EQ(w.bit(1), 0);
    EXPECT_FALSE(w.taskPage->checkButton->isEnabled());
    // A wrong try keeps the answer in view for the second.
    give(wrong(Part::CheckBits));
    EXPECT_EQ(w.work()->mark(Part::CheckBits), Mark::TryAgain);
    EXPECT_EQ(w.bit(0), wrong(Part::CheckBits)[0]);
    EXPECT_TRUE(w.taskPage->checkButton->isEnabled());
}

// The prediction's "?" stand over their nodes' indicators before the step,
// and tell right or wrong after it, read off a grab of the encoder screen.
TEST_F(Lab, PredictionMarksShowBeforeTheStepAndTellAfterIt)
{
    signIn(QStringLiteral("Петров"), QString(), 3);
    give(right(Part::CheckBits));
    LabScreen &w = window();
    click(w.taskPage->circuitButton);
    TForm1 &e = program->form1();
    const lab::Prediction p = w.work()->variant().predictions[0];
    while (program->encoder().steps() < p.step - 1)
        click(e.Button1);
    ASSERT_TRUE(e.predicting());
    ASSERT_EQ(e.predictionMarks().size(), 3u);
    // Tab goes from mark to mark, and the mark that has the focus shows it.
    ASSERT_TRUE(activate(&e));
    PredictionMark *first = e.predictionMarks()[0];
    PredictionMark *second = e.predictionMarks()[1];
    EXPECT_EQ(QApplication::focusWidget(), first);
    const QImage focused = first->grab().toImage();
    const QImage secondBefore = second->grab().toImage();
    QTest::keyClick(&e, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), second);
    EXPECT_NE(first->grab().toImage(), focused);
    EXPECT_EQ(first->grab().toImage().size(), focused.size()) << "the frame stays inside the mark";
    EXPECT_NE(second->grab().toImage(), secondBefore);
    for (size_t i = 0; i < 3; ++i) {
        PredictionMark *m = e.predictionMarks()[i];
        EXPECT_TRUE(m->isVisible());
        EXPECT_EQ(m->text(), QStringLiteral("?"));
        // The mark covers its node's indicator.
        const QImage shot = e.client()->grab().toImage();
        EXPECT_EQ(shot.pixelColor(m->geometry().center()).name(), QColor(255, 255, 176).name())
            << "mark " << i;
    }
    // "Шаг" refuses until every "?" is set; the automatic run refuses too.
    click(e.Button1);
    EXPECT_EQ(program->encoder().steps(), p.step - 1);
    EXPECT_EQ(messages.size(), 1u);
    choose(e.N4);
    EXPECT_EQ(program->encoder().steps(), p.step - 1);
    EXPECT_EQ(messages.size(), 2u);

    const std::vector<int> levels = right(Part::Prediction1);
    e.predictionMarks()[0]->setValue(levels[0]);
    e.predictionMarks()[1]->setValue(levels[1]);
    e.predictionMarks()[2]->setValue(1 - levels[2]);
    click(e.Button1);
    EXPECT_EQ(program->encoder().steps(), p.step);
    ASSERT_EQ(e.verdictMarks().size(), 3u);
    EXPECT_TRUE(e.verdictMarks()[0]->text().endsWith(QStringLiteral("✓")));
    EXPECT_TRUE(e.verdictMarks()[2]->text().endsWith(QStringLiteral("×")));
    EXPECT_EQ(w.work()->mark(Part::Prediction1), Mark::Wrong);
    // The verdicts stay through a visit to the lab window; the next step
    // takes them away.
    choose(e.labItem);
    click(w.taskPage->circuitButton);
    EXPECT_EQ(e.verdictMarks().size(), 3u);
    EXPECT_TRUE(e.verdictMarks()[0]->isVisible());
    click(e.Button1);
    EXPECT_TRUE(e.verdictMarks().empty());
}

// While a task is open no screen shows its answer: the encoder's check
// triggers during the first task, the decoder's syndrome and main memory
// during the third, its step count during the fourth, show "?" on the
// schematic, in the word panel, the timing diagram and to a screen reader;
// everything else steps and shows as ever, and the answer shows once given.
TEST_F(Lab, AnOpenTaskHidesItsAnswerOnEveryScreen)
{
    using E = EncoderState::Node;
    using D = DecoderState::Node;
    const auto ids = [](auto... nodes) { return std::set<int>{static_cast<int>(nodes)...}; };
    const std::set<int> checkBits = ids(E::dd6Out, E::dd7Out, E::dd8Out, E::dd9Out);
    const std::set<int> syndrome = ids(D::dd1Out, D::dd2Out, D::dd3Out);
    const std::set<int> memory = ids(D::dd8Out, D::dd9Out, D::dd10Out, D::dd11Out);
    const std::set<int> seen = ids(D::dd4Out, D::dd5Out, D::dd6Out, D::dd7Out); // the buffer: the word received

    signIn(QStringLiteral("Смирнов"), QStringLiteral("ТМ-31"), 33);
    LabScreen &w = window();
    click(w.taskPage->circuitButton);
    TForm1 &e = program->form1();
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form1});
    choose(e.N4); // the whole word: every check bit formed and sent
    ASSERT_FALSE(e.Button1->isEnabled());
    expectShown(e, checkBits, true);
    expectShown(e, ids(E::dd17Out0, E::dd17Out1, E::dd17Out2, E::dd17Out3), false);
    const PanelText encoderPanel = e.panelText();
    EXPECT_EQ(encoderPanel.words.at(0).cells[3], QStringLiteral("?"));
    EXPECT_EQ(encoderPanel.words.at(0).cells[5], QStringLiteral("?"));
    EXPECT_EQ(encoderPanel.words.at(0).cells[6], QStringLiteral("?"));
    EXPECT_TRUE(encoderPanel.plainText().contains(QStringLiteral("DD6 (a4) = ?, DD7 (a2) = ?, DD8 (a1) = ?")))
        << encoderPanel.plainText().toStdString();
    EXPECT_EQ(encoderPanel.step, QStringLiteral("Шаг %1").arg(program->encoder().steps()));
    const timing_diagram::Picture encoderDiagram = program->form2().content();
    EXPECT_EQ(encoderDiagram.data.hiddenRows,
              (std::vector<int>{EncoderState::TraceDD6, EncoderState::TraceDD7, EncoderState::TraceDD8}));

    choose(e.labItem);
    give(right(Part::CheckBits));
    expectShown(e, checkBits, false);
    EXPECT_TRUE(program->form2().content().data.hiddenRows.empty());
    EXPECT_FALSE(e.panelText().plainText().contains(QStringLiteral("?")));
    for (int i = 0; i < 3; ++i)
        predict(true);

    // The third task: the syndrome and main memory, then main memory alone.
    ASSERT_EQ(w.work()->current(), Part::Syndrome);
    click(w.taskPage->circuitButton);
    TForm3 &d = program->form3();
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form3});
    choose(d.N5);
    expectShown(d, syndrome, true);
    expectShown(d, memory, true);
    expectShown(d, seen, false);
    PanelText decoderPanel = d.panelText();
    EXPECT_TRUE(decoderPanel.plainText().contains(QStringLiteral("Синдром (DD3 DD2 DD1): ??? = ?")));
    EXPECT_TRUE(decoderPanel.plainText().contains(QStringLiteral("Основная память (a7 a6 a5 a3): ? ? ? ?")));
    EXPECT_EQ(decoderPanel.step, QStringLiteral("Шаг %1").arg(program->decoder().steps()));
    const timing_diagram::Picture decoderDiagram = program->form5().content();
    for (int row : {DecoderState::TraceDD1, DecoderState::TraceDD2, DecoderState::TraceDD3, DecoderState::TraceDD8,
                    DecoderState::TraceDD11})
        EXPECT_TRUE(decoderDiagram.data.hides(row)) << row;
    EXPECT_FALSE(decoderDiagram.data.hides(DecoderState::TraceLS));
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(program->form5().table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->tableInterface()->cellAt(DecoderState::TraceDD1, 0)->text(QAccessible::Value), QStringLiteral("?"));
    EXPECT_NE(table->tableInterface()->cellAt(DecoderState::TraceLS, 0)->text(QAccessible::Value), QStringLiteral("?"));

    choose(d.labItem);
    give(right(Part::Syndrome));
    expectShown(d, syndrome, false);
    expectShown(d, memory, true);
    give(right(Part::Memory));
    expectShown(d, memory, false);

    // The fourth task: the step count, in the panel, on the diagram's ruler
    // (its ticks stay, its numbers go), in the diagram's tip and in what a
    // reader hears of the diagram's columns and cells. The word's columns
    // themselves stay: counting them is counting the steps.
    ASSERT_EQ(w.work()->current(), Part::WordLength);
    decoderPanel = d.panelText();
    EXPECT_EQ(decoderPanel.step, QStringLiteral("Шаг ?"));
    EXPECT_FALSE(decoderPanel.plainText().contains(QStringLiteral("= ?")));
    const auto rulerInked = [&] {
        const timing_diagram::Picture p = program->form5().content();
        QImage image(p.size, QImage::Format_RGB32);
        QPainter painter(&image);
        timing_diagram::paintPicture(painter, p);
        painter.end();
        const timing_diagram::Ruler ruler = timing_diagram::rulerUnder(static_cast<int>(p.data.rows.size()), p.captionsLeft);
        int inked = 0;
        for (const timing_diagram::Ruler::Number &n : ruler.numbers)
            for (int y = n.rect.top(); y <= n.rect.bottom(); ++y)
                for (int x = n.rect.left(); x <= n.rect.right(); ++x)
                    inked += image.pixelColor(x, y) != p.face;
        return inked;
    };
    EXPECT_EQ(rulerInked(), 0);
    QAccessibleTableInterface *cells = table->tableInterface();
    EXPECT_EQ(cells->columnDescription(0), QStringLiteral("Шаг ?"));
    EXPECT_EQ(cells->columnDescription(cells->columnCount() - 1), QStringLiteral("Шаг ?"));
    EXPECT_TRUE(cells->cellAt(DecoderState::TraceLS, cells->columnCount() - 1)
                    ->text(QAccessible::Description)
                    .endsWith(QStringLiteral("шаг ?")));
    give(right(Part::WordLength));
    EXPECT_EQ(d.panelText().step, QStringLiteral("Шаг %1").arg(program->decoder().steps()));
    EXPECT_GT(rulerInked(), 0);
    EXPECT_EQ(cells->columnDescription(0), QStringLiteral("Шаг 1"));

    // The fifth task: the syndrome and main memory of the word with two
    // errors, shown once the task is done.
    ASSERT_EQ(lab::taskOf(*w.work()->current()), lab::Task::TwoErrors);
    expectShown(d, syndrome, true);
    expectShown(d, memory, true);
    while (w.work()->current())
        give(right(*w.work()->current()));
    expectShown(d, syndrome, false);
    expectShown(d, memory, false);
}

// The sign-in page names the folder the work files are kept in, as text to
// select and copy but not to change, read by its caption, in a place no other
// control of the page shares.
TEST_F(Lab, TheSignInPageShowsTheWorkFolder)
{
    reach(Form1);
    choose(program->form1().labItem);
    LabScreen &w = window();
    QLineEdit *folder = w.signIn->folderEdit;
    ASSERT_TRUE(folder->isVisible());
    EXPECT_EQ(folder->text(), QDir::toNativeSeparators(lab::workFolder()));
    EXPECT_TRUE(folder->text().endsWith(QStringLiteral("hamming"))) << folder->text().toStdString();
    EXPECT_TRUE(folder->isReadOnly());
    folder->setFocus();
    QTest::keyClicks(folder, QStringLiteral("x"));
    QTest::keyClick(folder, Qt::Key_Backspace);
    EXPECT_EQ(folder->text(), QDir::toNativeSeparators(lab::workFolder()));
    folder->selectAll();
    EXPECT_EQ(folder->selectedText(), folder->text());
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(folder);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->text(QAccessible::Name).contains(QStringLiteral("Папка файлов работ")))
        << read->text(QAccessible::Name).toStdString();
    EXPECT_TRUE(w.signIn->rect().contains(folder->geometry()));
    for (QWidget *other : w.signIn->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (other != folder && other->isVisibleTo(w.signIn)) {
            EXPECT_FALSE(other->geometry().intersects(folder->geometry())) << other->metaObject()->className();
        }
}

// The optional record book number or e-mail of the first page goes into the
// work and its file; left empty, the file has none.
TEST_F(Lab, TheStudentsNumberGoesIntoTheWork)
{
    reach(Form1);
    choose(program->form1().labItem);
    window().signIn->studentEdit->setText(QStringLiteral("Иванова Мария"));
    window().signIn->groupEdit->setText(QStringLiteral("ТМ-31"));
    window().signIn->studentIdEdit->setText(QStringLiteral("  m.ivanova@example.org "));
    window().signIn->variantBox->setValue(5);
    click(window().signIn->beginButton);
    ASSERT_NE(window().work(), nullptr);
    EXPECT_EQ(window().work()->studentId(), "m.ivanova@example.org");
    EXPECT_EQ(onDisk().studentId(), "m.ivanova@example.org");
}

// A lab begun before task 5 asked for the syndrome keeps its own task 5
// when taken up: main memory, then "да" / "нет".
TEST_F(Lab, ALabOfTheEarlierTaskFiveKeepsIt)
{
    lab::Work w("Орлова", "ТМ-33", 17, lab::now());
    for (Part p : w.parts())
        if (lab::taskOf(p) != lab::Task::TwoErrors)
            w.answer(p, lab::rightAnswer(w.key(), p), lab::now());
    // As the earlier program wrote it: main memory answered, no syndrome.
    nlohmann::json root = nlohmann::json::parse(w.toJson());
    root.erase("seal");
    root["version"] = 1;
    root["answers"]["two_errors_memory"] = nlohmann::json::array(
        {{{"value", lab::rightAnswer(w.key(), Part::TwoErrorMemory)}, {"time", "2026-12-15T10:00:00.000Z"}}});
    const QString kept = lab::defaultWorkPath("Орлова", "ТМ-33", 17);
    QDir().mkpath(QFileInfo(kept).absolutePath());
    ASSERT_TRUE(writeFile(kept, QByteArray::fromStdString(root.dump(4))));
    signIn(QStringLiteral("Орлова"), QStringLiteral("ТМ-33"), 17);
    ASSERT_NE(window().work(), nullptr);
    EXPECT_EQ(window().work()->lastTask(), lab::LastTask::MemoryAndVerdict);
    ASSERT_EQ(window().work()->current(), Part::TwoErrorVerdict);
    EXPECT_TRUE(window().taskPage->yesButton->isVisible());
    EXPECT_FALSE(window().taskPage->numberBox->isVisible());
    give({0});
    EXPECT_FALSE(window().work()->current());
    EXPECT_EQ(window().work()->score(), lab::kPartCount);
    EXPECT_EQ(onDisk().lastTask(), lab::LastTask::MemoryAndVerdict);
}

// The work is taken up again after the program went away mid-lab: the same
// student and variant continue where they stopped.
TEST_F(Lab, AResumedLabContinuesWhereItStopped)
{
    signIn(QStringLiteral("Сидоров"), QStringLiteral("ТМ-32"), 40);
    give(wrong(Part::CheckBits));
    const lab::Work before = *window().work();
    program.reset();
    program = std::make_unique<Program>();
    nav().setProgramEnd([this] { ++programEnds; });
    program->start();
    signIn(QStringLiteral("Сидоров"), QStringLiteral("ТМ-32"), 40);
    ASSERT_NE(window().work(), nullptr);
    EXPECT_TRUE(*window().work() == before);
    EXPECT_EQ(window().work()->current(), Part::CheckBits);
    EXPECT_TRUE(window().taskPage->questionLabel->text().contains(QStringLiteral("попытка 2 из 2")));
}

// Taken up at any task, the lab sets that task's circuit to the variant at
// once: no "no longer shows your variant" for a student who changed nothing.
TEST_F(Lab, ALabTakenUpAtEachTaskShowsTheVariant)
{
    signIn(QStringLiteral("Орлова"), QStringLiteral("ТМ-33"), 17);
    give(right(Part::CheckBits));
    for (bool rightly : {true, false, true})
        predict(rightly);
    const Part stops[] = {Part::Syndrome, Part::Memory, Part::WordLength, Part::TwoErrorSyndrome, Part::TwoErrorMemory};
    for (Part stop : stops) {
        ASSERT_EQ(window().work()->current(), stop);
        program.reset();
        program = std::make_unique<Program>();
        nav().setProgramEnd([this] { ++programEnds; });
        program->start();
        signIn(QStringLiteral("Орлова"), QStringLiteral("ТМ-33"), 17);
        ASSERT_EQ(window().work()->current(), stop);
        EXPECT_TRUE(window().circuitShowsVariant()) << static_cast<int>(stop);
        EXPECT_FALSE(window().taskPage->restoreButton->isEnabled()) << static_cast<int>(stop);
        give(right(stop));
    }
}

// A task that brings a new word resets the decoder while its screen is
// hidden: "Шаг", off at the end of the last word, is on again at once.
TEST_F(Lab, ANewWordForTheDecoderEnablesItsStepWhileHidden)
{
    signIn(QStringLiteral("Орлова"), QStringLiteral("ТМ-33"), 17);
    give(right(Part::CheckBits));
    for (int i = 0; i < 3; ++i)
        predict(true);
    give(right(Part::Syndrome));
    give(right(Part::Memory));
    ASSERT_EQ(window().work()->current(), Part::WordLength);
    click(window().taskPage->circuitButton);
    TForm3 &d = program->form3();
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form3});
    choose(d.N5);
    ASSERT_FALSE(d.Button1->isEnabled()) << "the word has ended";
    choose(d.labItem);
    give(right(Part::WordLength));
    ASSERT_EQ(window().work()->current(), Part::TwoErrorSyndrome);
    EXPECT_TRUE(program->decoder().stepEnabled());
    EXPECT_TRUE(d.Button1->isEnabled());
}

// Bad names and variants are refused; a work file the lab cannot take up is
// named with its problem, left as it was, and the lab starts afresh under a
// new file name.
TEST_F(Lab, BadNamesAndFilesAreRefusedAndLeftAlone)
{
    reach(Form1);
    choose(program->form1().labItem);
    click(window().signIn->beginButton);
    EXPECT_EQ(window().work(), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("фамилию")));
    window().signIn->variantBox->setValue(0);
    EXPECT_EQ(window().signIn->variantBox->value(), 1);
    window().signIn->variantBox->setValue(100);
    EXPECT_EQ(window().signIn->variantBox->value(), 99);

    const QString kept = lab::defaultWorkPath("Пётр 🙂", "ТМ", 7);
    QDir().mkpath(QFileInfo(kept).absolutePath());
    const QByteArray junk = "{\"format\": \"hamming-lab\", \"version\": 1, \"variant\": 7";
    {
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(junk);
    }
    messages.clear();
    window().signIn->studentEdit->setText(QStringLiteral("Пётр 🙂"));
    window().signIn->groupEdit->setText(QStringLiteral("ТМ"));
    window().signIn->variantBox->setValue(7);
    click(window().signIn->beginButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(kept))) << messages[0].toStdString();
    ASSERT_NE(window().work(), nullptr);
    EXPECT_NE(window().workPath(), kept);
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), junk);
}

// A file at the student's path that is not the student's work on the variant
// as the program wrote it (edited by hand, or another student's) is neither
// taken up nor written over: the lab says so, naming it, and works in the
// next free name, which it takes up on the next opening.
TEST_F(Lab, AChangedOrAnothersFileAtTheStudentsPathIsLeftAlone)
{
    const QString kept = lab::defaultWorkPath("Пётр", "ТМ", 7);
    QDir().mkpath(QFileInfo(kept).absolutePath());
    lab::Work own("Пётр", "ТМ", 7, lab::now());
    const QByteArray sealed = QByteArray::fromStdString(own.toJson());
    QByteArray editedByHand = sealed;
    editedByHand.replace("\"score\": 0", "\"score\": 9");
    ASSERT_NE(editedByHand, sealed);
    const struct {
        const char *what;
        QByteArray bytes;
        const char *said;
    } cases[] = {
        {"edited by hand", editedByHand, "изменён вне программы"},
        {"another student's", QByteArray::fromStdString(lab::Work("Иван", "ТМ", 7, lab::now()).toJson()),
         "другого студента"},
        {"another variant's", QByteArray::fromStdString(lab::Work("Пётр", "ТМ", 8, lab::now()).toJson()), "вариант 8"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(lab::workFolder()).removeRecursively();
        QDir().mkpath(QFileInfo(kept).absolutePath());
        ASSERT_TRUE(writeFile(kept, c.bytes));
        messages.clear();
        signIn("Пётр", "ТМ", 7);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(kept))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.said))) << messages[0].toStdString();
        ASSERT_NE(window().work(), nullptr);
        const QString fresh = window().workPath();
        EXPECT_EQ(fresh, lab::nextPath(kept, kept));
        give(wrong(Part::CheckBits));
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll() == c.bytes) << "byte for byte as it was";

        // Opened again, the lab goes on in the fresh file without a word.
        program.reset();
        program = std::make_unique<Program>();
        nav().setProgramEnd([this] { ++programEnds; });
        program->start();
        messages.clear();
        signIn("Пётр", "ТМ", 7);
        EXPECT_TRUE(messages.empty());
        ASSERT_NE(window().work(), nullptr);
        EXPECT_EQ(window().workPath(), fresh);
        EXPECT_EQ(window().work()->tries(Part::CheckBits).size(), 1u);
    }
}

// While the lab runs the encoder shows the variant's bits; ticking another
// box makes the lab say so and offer the variant back.
TEST_F(Lab, ACircuitThatNoLongerShowsTheVariantIsOfferedBack)
{
    signIn(QStringLiteral("Кузнецова"), QStringLiteral("ТМ-31"), 21);
    LabScreen &w = window();
    EXPECT_FALSE(w.taskPage->restoreButton->isEnabled());
    click(w.taskPage->circuitButton);
    click(program->form1().CheckBox1);
    choose(program->form1().labItem);
    EXPECT_FALSE(w.circuitShowsVariant());
    EXPECT_TRUE(w.taskPage->restoreButton->isEnabled());
    EXPECT_TRUE(w.taskPage->statusLabel->text().contains(QStringLiteral("Восстановить вариант")));
    click(w.taskPage->restoreButton);
    EXPECT_TRUE(w.circuitShowsVariant());
    EXPECT_FALSE(w.taskPage->restoreButton->isEnabled());
}

} // namespace
