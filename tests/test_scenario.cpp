/*
 * Runs lesson scenarios through the real program: a state set up with clicks is saved to a
 * .hamming file, opened again, and compared with what was there before. The fixture stands in for
 * the dialogs, so a test first puts its answers into the fixture's fields and then triggers the
 * menu item or key that reads them. The round trip compares circuit states, indicators, boxes and
 * panel across two separate programs, and the file itself against a Scenario built by hand. The
 * other tests cover rejected files, failed and cancelled saves, shortcuts, opening by path, and
 * the panel's size.
 */
#include "fixture.h"
#include "file_trouble.h"

#include "screen/lesson_scenario.h"
#include "draw/indicator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <string>

namespace {

using lesson::Scenario;
using Word = hamming::Word;

// The four bits are read from the highest down, so 0b1010 gives codeWord(1, 0, 1, 0): a7 = 1, a6 =
// 0, a5 = 1, a3 = 0. The shift binds tighter than the &, so no parentheses are needed.
Word codeWordOf(int info) { return hamming::codeWord(info >> 3 & 1, info >> 2 & 1, info >> 1 & 1, info & 1); }

// A file that cannot be opened gives the same empty array as an empty file, so a test that
// compares old and new bytes must first make sure that the old ones are not empty.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The program with the scenario dialogs answered here: the title and note
// asked when saving, the file to save and the file to open.
class Scenarios : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Every path the tests write to is built from this folder, so without it the later
        // failures would mislead.
        ASSERT_TRUE(dir.isValid());
        // The handlers capture the fixture, not the answers: notes, saveAs and openThis are read
        // when the dialog would appear, so a test may change them between two saves. The title
        // offered is recorded, which also counts how often the dialog was asked for.
        setLessonNotesHandler([this](QWidget *, const LessonNotes &now) -> std::optional<LessonNotes> {
            notesAsked.push_back(now.title);
            return notes;
        });
        setSaveFileHandler([this](QWidget *, const QString &, const QString &, const QStringList &filters,
                                  const QString &) { return SaveFileChoice{saveAs, filters.value(0)}; });
        setOpenFileHandler([this](QWidget *, const QString &, const QString &, const QStringList &) { return openThis; });
    }
    void TearDown() override
    {
        // The handlers hold a pointer to this fixture and are set through free functions, so they
        // are emptied before the fixture goes away; otherwise a later dialog would call into a
        // destroyed object.
        setLessonNotesHandler({});
        setSaveFileHandler({});
        setOpenFileHandler({});
        ProgramTest::TearDown();
    }

    // A new program, as a class opening the file another day.
    void restart()
    {
        // The old program is destroyed before the new one is built; a plain assignment would
        // construct the second while the first still lived. References to the old program's
        // screens are dead from here on, so tests fetch them again after restart().
        program.reset();
        program = std::make_unique<Program>();
        nav().setProgramEnd([this] { ++programEnds; });
        program->start();
    }

    // Brings the encoder's boxes to the given bits from whatever they show now. A click toggles,
    // so only the boxes that differ are clicked: from all clear, 0b0111 leaves CheckBox2 alone and
    // clicks CheckBox3, CheckBox4 and CheckBox1.
    void tick(int info)
    {
        TForm1 &f = program->form1();
        QCheckBox *const boxes[] = {f.CheckBox2, f.CheckBox3, f.CheckBox4, f.CheckBox1}; // a7, a6, a5, a3
        for (int b = 0; b < 4; ++b)
            if (boxes[b]->isChecked() != (((info >> (3 - b)) & 1) == 1))
                click(boxes[b]);
    }

    // What a circuit shows: every level its indicators show, its steps, "Шаг",
    // and the recorded columns of its word.
    // (Whether "Шаг" or "Автоматический" took the steps is not shown: the
    // scenario replays them with "Шаг".)
    template <class State>
    static State shownPart(State s)
    {
        // The state is a copy, so clearing parts of it leaves the caller's untouched.
        s.manualStepUsed = 0;
        // Columns 0 to stepCount are kept, one more than the steps taken: after 7 steps, columns 0
        // to 7 count and the rest are zeroed. Values beyond the current step therefore cannot make
        // two equal pictures differ.
        for (auto &row : s.traces)
            for (size_t column = static_cast<size_t>(s.stepCount) + 1; column < row.size(); ++column)
                row[column] = 0;
        return s;
    }

    // Google Test builds a new fixture for each test, so each one starts with an empty folder, and
    // the folder is deleted with it.
    QTemporaryDir dir;
    // An empty optional plays the part of Cancel; the default is a confirmed dialog with an empty
    // title and note.
    std::optional<LessonNotes> notes = LessonNotes{};
    // Grows by one for each time the dialog is asked for and survives restart(), so a test that
    // counts must clear it between rounds.
    std::vector<QString> notesAsked;
    // An empty path plays the part of Cancel. A name without the extension is written with
    // .hamming added; one that already has it is used as it is.
    QString saveAs;
    // Empty stands for Cancel here too.
    QString openThis;
};

// One row of the round trip. Both circuits get their settings in every row, whichever is on view,
// because the file carries both and the test checks both after opening.
struct Case {
    // Also the name of the file saved, so it must be unique among the rows and valid as a file
    // name.
    const char *name;
    Scenario::Circuit circuit;
    int info;    // the encoder's a7 a6 a5 a3
    int sent;    // the decoder's information bits, a7 a6 a5 a3
    int errorAt; // 1 (e7) ... 7 (e1), 0 for none
    // Start takes no step, Middle takes half the word with single clicks, and End uses the
    // automatic run, so both ways of stepping are saved and replayed.
    enum Step { Start, Middle, End } step;
    bool panel;
    const char *title;
    const char *note;
};

// Set by hand, saved, opened in a new program: the circuit on view shows the
// same levels, steps and diagram columns, the other circuit holds its word
// at its start, the boxes, the dialogs and the panel are as they were, and
// the file says what was set.
TEST_F(Scenarios, RoundTripGivesTheStateSaved)
{
    const Case cases[] = {
        {"encoder at its start", Scenario::Circuit::Encoder, 0b1010, 0b0110, 0, Case::Start, false, "", ""},
        {"encoder in the middle", Scenario::Circuit::Encoder, 0b0111, 0b0000, 3, Case::Middle, true,
         "Кодер: «длинный» импульс", "Следите за DD11.\nЧто на линии после a4?"},
        {"encoder at the end", Scenario::Circuit::Encoder, 0b1111, 0b1001, 0, Case::End, true, "", ""},
        {"decoder at its start with an error", Scenario::Circuit::Decoder, 0b0001, 0b1011, 5, Case::Start, true,
         "Ошибка в a3", ""},
        {"decoder in the middle", Scenario::Circuit::Decoder, 0b0000, 0b1010, 0, Case::Middle, false, "",
         "Кавычки \"так\" и «так», обратная косая \\"},
        {"decoder at the end with an error", Scenario::Circuit::Decoder, 0b1100, 0b0110, 1, Case::End, true,
         "Синдром 7", "Исправлен a7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        const bool encoder = c.circuit == Scenario::Circuit::Encoder;
        // The encoder's bits, the decoder's word and error, set by hand.
        reach(Form1);
        // The encoder's bits are set first, and the path then always leads through the decoder's
        // dialogs, so the decoder has its word and error even in the encoder rows.
        tick(c.info);
        choose(program->form1().N3);
        click(program->form4().Button2);
        const Word sent = codeWordOf(c.sent);
        // Pairs a position in the word with the handler that toggles it: positions 1, 2, 3 and 5
        // hold a7, a6, a5 and a3. Only these are set by hand. For 0b0110 that means positions 2
        // and 3, so Panel9Click and Panel10Click run.
        const std::pair<int, void (TForm6::*)()> bits[] = {
            {1, &TForm6::Panel8Click}, {2, &TForm6::Panel9Click}, {3, &TForm6::Panel10Click}, {5, &TForm6::Panel11Click}};
        for (const auto &[position, handler] : bits)
            if (sent[static_cast<size_t>(position)] == 1)
                (program->form6().*handler)();
        click(program->form6().Button2);
        // Ordered by error position, not by panel number: Panel14Click comes fourth. An errorAt of
        // 5 takes index 4, which is Panel11Click.
        void (TForm7::*const errorBits[])() = {&TForm7::Panel8Click,  &TForm7::Panel9Click,  &TForm7::Panel10Click,
                                              &TForm7::Panel14Click, &TForm7::Panel11Click, &TForm7::Panel12Click,
                                              &TForm7::Panel13Click};
        if (c.errorAt)
            (program->form7().*errorBits[c.errorAt - 1])();
        click(program->form7().Button1);
        ASSERT_EQ(visible(), std::vector<ScreenId>{Form3});
        if (encoder) {
            // Left by its close box, the decoder keeps its word.
            nav().screen(Form3)->close();
            click(program->form4().Button1);
        }
        SchematicScreen &f = encoder ? static_cast<SchematicScreen &>(program->form1())
                                     : static_cast<SchematicScreen &>(program->form3());
        // Filled from the row alone, never read back from the program, so the comparison with the
        // file does not depend on what the program believes it saved.
        Scenario expected;
        expected.circuit = c.circuit;
        expected.info = c.info;
        expected.sent = sent;
        // The error word is indexed by position directly, while errorBits above starts at 0; hence
        // errorAt here and errorAt - 1 there.
        if (c.errorAt)
            expected.error[static_cast<size_t>(c.errorAt)] = 1;
        // The length is asked of the scenario itself, so the circuit and words have to be filled
        // in first. Middle halves it as an integer: 48 steps would give 24.
        const int length = lesson::wordLength(expected);
        expected.step = c.step == Case::Start ? 0 : c.step == Case::Middle ? length / 2 : length;
        expected.panel = c.panel;
        expected.title = QString::fromUtf8(c.title);
        expected.note = QString::fromUtf8(c.note);
        if (c.step == Case::End)
            choose(encoder ? program->form1().N4 : program->form3().N5);
        else
            for (int i = 0; i < expected.step; ++i)
                click(f.Button1);
        if (c.panel)
            choose(f.panelItem);
        // These are copies, taken before the save and the restart, because the program they come
        // from is destroyed before they are compared.
        const EncoderState encoderSaved = program->encoder().state();
        const DecoderState decoderSaved = program->decoder().state();
        const PanelText panelSaved = f.panel->text();

        notes = LessonNotes{expected.title, expected.note};
        saveAs = dir.filePath(QString::fromUtf8(c.name));
        const QString file = saveAs + QStringLiteral(".hamming");
        // The key below is sent to the screen as a shortcut, which Qt only acts on in an active
        // window.
        ASSERT_TRUE(activate(&f));
        QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
        // The text after << is evaluated only if the assertion fails, so front() is not called on
        // an empty list.
        ASSERT_TRUE(messages.empty()) << messages.front().toStdString();
        QString problem;
        const std::optional<Scenario> written = lesson::fromJson(bytesOf(file), &problem);
        ASSERT_TRUE(written) << problem.toStdString();
        EXPECT_TRUE(*written == expected);
        // The raw JSON is read as well, which pins the format's name and version in the file
        // independently of the program's own reader.
        const QJsonObject json = QJsonDocument::fromJson(bytesOf(file)).object();
        EXPECT_EQ(json.value("format").toString(), "hamming-lesson");
        EXPECT_EQ(json.value("version").toInt(), 1);
        if (c.panel) {
            EXPECT_EQ(f.panel->text().title, expected.title);
            EXPECT_EQ(f.panel->text().note, expected.note);
        }

        // Another day: the other circuit on view, the file opened from there.
        restart();
        // Starting from the other circuit makes opening the file switch screens; from the same
        // one, a missing switch would go unnoticed.
        reach(encoder ? Form3 : Form1);
        SchematicScreen &from = encoder ? static_cast<SchematicScreen &>(program->form3())
                                        : static_cast<SchematicScreen &>(program->form1());
        openThis = file;
        ASSERT_TRUE(activate(&from));
        QTest::keyClick(&from, Qt::Key_O, Qt::ControlModifier);
        ASSERT_TRUE(messages.empty()) << messages.front().toStdString();
        ASSERT_EQ(visible(), std::vector<ScreenId>{encoder ? Form1 : Form3});
        if (encoder) {
            EXPECT_TRUE(shownPart(program->encoder().state()) == shownPart(encoderSaved));
            EXPECT_EQ(program->decoder().steps(), 0);
        } else {
            EXPECT_TRUE(shownPart(program->decoder().state()) == shownPart(decoderSaved));
            EXPECT_EQ(program->encoder().steps(), 0);
        }
        SchematicScreen &on = encoder ? static_cast<SchematicScreen &>(program->form1())
                                      : static_cast<SchematicScreen &>(program->form3());
        EXPECT_EQ(on.Button1->isEnabled(), c.step != Case::End);
        const Circuit &circuit = encoder ? static_cast<const Circuit &>(program->encoder())
                                         : static_cast<const Circuit &>(program->decoder());
        for (const SchematicScreen::ReadNode &r : on.readNodes())
            EXPECT_EQ(on.indicator(r.label)->text(), QString::number(circuit.shownLevel(r.node))) << r.name.toStdString();
        TForm1 &e = program->form1();
        // Packs the boxes back into a number with the weights tick() uses: a7 is 8, a6 is 4, a5 is
        // 2, a3 is 1. It is checked in the decoder rows too.
        EXPECT_EQ((e.CheckBox2->isChecked() ? 8 : 0) | (e.CheckBox3->isChecked() ? 4 : 0) |
                      (e.CheckBox4->isChecked() ? 2 : 0) | (e.CheckBox1->isChecked() ? 1 : 0),
                  c.info);
        EXPECT_EQ(program->words().shownWord(), sent);
        EXPECT_EQ(program->decoder().wordOnTheLine().error, expected.error);
        EXPECT_EQ(on.panel->isVisible(), c.panel);
        EXPECT_EQ(on.panelItem->isChecked(), c.panel);
        if (c.panel) {
            const PanelText &t = on.panel->text();
            EXPECT_EQ(t.title, expected.title);
            EXPECT_EQ(t.note, expected.note);
            EXPECT_EQ(t.step, panelSaved.step);
            EXPECT_EQ(t.symbol, panelSaved.symbol);
            EXPECT_EQ(t.notes, panelSaved.notes);
            // Every string starts with an empty one, so without a title this check would prove
            // nothing.
            if (!expected.title.isEmpty()) {
                EXPECT_TRUE(t.plainText().startsWith(expected.title));
            }
        }
        // Saved again as it stands, the file says the same.
        notes = LessonNotes{expected.title, expected.note};
        saveAs = dir.filePath(QStringLiteral("again"));
        choose(on.saveScenarioItem);
        // Comparing bytes catches anything that opening lost or altered, even a field the checks
        // above do not look at.
        EXPECT_EQ(bytesOf(saveAs + QStringLiteral(".hamming")), bytesOf(file));
    }
}

// A file that cannot be read is never changed, and the message names it and
// the problem; nothing on the screens changes.
TEST_F(Scenarios, ABadFileIsLeftAsItWasWithItsMessage)
{
    Scenario good;
    good.circuit = Scenario::Circuit::Decoder;
    good.sent = codeWordOf(0b1010);
    good.step = 10;
    QJsonObject valid = QJsonDocument::fromJson(lesson::toJson(good)).object();
    // Copies the valid object and replaces one key, so the rest of the file stays good and the
    // message can only be about that key.
    const auto with = [&](const char *key, const QJsonValue &value) {
        QJsonObject o = valid;
        o.insert(QLatin1String(key), value);
        return QJsonDocument(o).toJson();
    };
    // Each row names the file, its bytes and a part of the message expected. Several sit just past
    // a limit: the title is one character too long, the sent word 1010011 differs only in its last
    // digit from the 1010010 used in the next row, and the error 1000001 has two ones where one is
    // the most allowed.
    const struct {
        const char *name;
        QByteArray bytes;
        const char *problem;
    } cases[] = {
        {"not-json.hamming", "{\"format\": \"hamming-lesson\", ", "это не файл JSON"},
        {"empty.hamming", "", "это не файл JSON"},
        {"lab.hamming", with("format", "hamming-lab"), "это не сценарий урока"},
        {"future.hamming", with("version", 2), "более новой версией программы (версия формата 2)"},
        {"version.hamming", with("version", "1"), "неверная версия формата"},
        {"circuit.hamming", with("circuit", "lab"), "неверное значение «circuit»"},
        {"step-past-end.hamming", with("step", 999), "неверное значение «step»"},
        {"step-negative.hamming", with("step", -1), "неверное значение «step»"},
        {"step-fraction.hamming", with("step", 2.5), "неверное значение «step»"},
        {"info.hamming", with("encoder", QJsonObject{{"info", "10x0"}}), "неверное значение «encoder.info»"},
        {"not-a-code-word.hamming", with("decoder", QJsonObject{{"sent", "1010011"}, {"error", "0000000"}}),
         "неверное значение «decoder.sent»"},
        {"two-errors.hamming", with("decoder", QJsonObject{{"sent", "1010010"}, {"error", "1000001"}}),
         "неверное значение «decoder.error»"},
        {"panel.hamming", with("panel", "yes"), "неверное значение «panel»"},
        {"title.hamming", with("title", QString(lesson::kLongestTitle + 1, QLatin1Char('x'))),
         "неверное значение «title»"},
    };
    reach(Form1);
    TForm1 &f = program->form1();
    // One step is taken so that the state differs from a fresh one; a failed opening that reset
    // the circuit would otherwise look like no change.
    click(f.Button1);
    const EncoderState before = program->encoder().state();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        ASSERT_TRUE(writeFile(path, c.bytes));
        const QFileInfo info(path);
        const QDateTime modified = info.lastModified();
        // Emptied for each file, so that exactly one message must come from this opening.
        messages.clear();
        openThis = path;
        choose(f.openScenarioItem);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(path))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.problem))) << messages[0].toStdString();
        EXPECT_EQ(bytesOf(path), c.bytes);
        // A new QFileInfo is made because the one above caches what it read and would report the
        // old time whatever happened to the file.
        EXPECT_EQ(QFileInfo(path).lastModified(), modified);
        EXPECT_EQ(visible(), std::vector<ScreenId>{Form1});
        EXPECT_TRUE(program->encoder().state() == before);
    }
    // Not there at all, or a folder.
    for (const QString &path : {dir.filePath(QStringLiteral("missing.hamming")), dir.path()}) {
        messages.clear();
        openThis = path;
        choose(f.openScenarioItem);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(path))) << messages[0].toStdString();
    }
    // Trying to open a missing file must not create it.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing.hamming"))));
    // The valid file opens.
    const QString path = dir.filePath(QStringLiteral("good.hamming"));
    // Opening the unchanged base shows that the rows above were refused for their one altered key
    // and not for something they all share.
    ASSERT_TRUE(writeFile(path, lesson::toJson(good)));
    messages.clear();
    openThis = path;
    choose(f.openScenarioItem);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form3});
    EXPECT_EQ(program->decoder().steps(), 10);
}

// A failed write names the file and leaves an older one as it was; the
// dialogs cancelled write nothing.
TEST_F(Scenarios, AFailedOrCancelledSaveLeavesTheOldFile)
{
    reach(Form1);
    TForm1 &f = program->form1();
    saveAs = dir.filePath(QStringLiteral("урок.hamming"));
    choose(f.saveScenarioItem);
    const QByteArray old = bytesOf(saveAs);
    // Without this, a first save that wrote nothing would make the later comparison of old and new
    // bytes pass on two empty arrays.
    ASSERT_FALSE(old.isEmpty());
    // Changes what would be saved, so that an overwrite, had it happened, would show as different
    // bytes.
    click(f.CheckBox2);
    {
        // The braces limit the full disk to this one save; it is over before the old file is read
        // back.
        const FullDisk full;
        ASSERT_TRUE(full.holds());
        choose(f.saveScenarioItem);
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(saveAs)));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Прежний файл не изменён")));
    EXPECT_EQ(bytesOf(saveAs), old);
    messages.clear();
    saveAs = QDir(lockedFolder(dir.path())).filePath(QStringLiteral("урок.hamming"));
    choose(f.saveScenarioItem);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(saveAs)));
    // Cancelled at the title and note, or at the file name.
    messages.clear();
    saveAs = dir.filePath(QStringLiteral("не записан.hamming"));
    // The two dialogs are cancelled in turn: first no notes but a good file name, then notes but
    // no file name. Either alone must be enough to stop the save without a message.
    notes.reset();
    choose(f.saveScenarioItem);
    notes = LessonNotes{};
    saveAs.clear();
    choose(f.saveScenarioItem);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("не записан.hamming"))));
    // Cancelled opening changes nothing.
    openThis.clear();
    choose(f.openScenarioItem);
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form1});
    EXPECT_TRUE(messages.empty());
}

// The keys Ctrl+S and Ctrl+O do on both circuit screens what the menu items
// do, and are taken by nothing else there.
TEST_F(Scenarios, KeysOnBothCircuitScreens)
{
    for (ScreenId id : {Form1, Form3}) {
        SCOPED_TRACE(id);
        restart();
        reach(id);
        auto *f = static_cast<SchematicScreen *>(nav().screen(id));
        EXPECT_EQ(f->saveScenarioItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        EXPECT_EQ(f->openScenarioItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        // The two menu items account for 2. A third action with either key would make the shortcut
        // ambiguous, and Qt then triggers neither.
        int bound = 0;
        for (QAction *a : f->findChildren<QAction *>())
            for (const QKeySequence &k : a->shortcuts())
                if (k == QKeySequence(Qt::CTRL | Qt::Key_S) || k == QKeySequence(Qt::CTRL | Qt::Key_O))
                    ++bound;
        EXPECT_EQ(bound, 2);
        // The screen's id goes into the name, so the file found in the second round cannot be the
        // one the first round wrote.
        saveAs = dir.filePath(QStringLiteral("keys-%1").arg(id));
        ASSERT_TRUE(activate(f));
        QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(QFileInfo::exists(saveAs + QStringLiteral(".hamming")));
        // One key press asks once. The list is cleared for the next screen because restart()
        // renews the program, not the fixture.
        EXPECT_EQ(notesAsked.size(), 1u);
        notesAsked.clear();
    }
}

// The command line's way: the program started with a scenario shows its
// circuit screen; with a bad one, the start screen and the message.
TEST_F(Scenarios, OpenedAtTheStartAsTheCommandLineAsks)
{
    Scenario s;
    s.circuit = Scenario::Circuit::Encoder;
    // 0b0101 means a6 and a3, which are CheckBox3 and CheckBox1, the two boxes checked below.
    s.info = 0b0101;
    s.step = 7;
    s.panel = true;
    s.title = QStringLiteral("Урок 3");
    const QString path = dir.filePath(QStringLiteral("урок 3.hamming"));
    ASSERT_TRUE(writeFile(path, lesson::toJson(s)));
    restart();
    EXPECT_TRUE(program->openScenarioFile(path));
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form1});
    EXPECT_EQ(program->encoder().steps(), 7);
    EXPECT_TRUE(program->form1().CheckBox3->isChecked());
    EXPECT_TRUE(program->form1().CheckBox1->isChecked());
    EXPECT_TRUE(program->form1().panel->isVisible());
    EXPECT_EQ(program->form1().panel->text().title, QStringLiteral("Урок 3"));

    // A new program, so that a refused file is seen to leave the start screen up and not the
    // encoder opened just before.
    restart();
    const QString bad = dir.filePath(QStringLiteral("bad.hamming"));
    ASSERT_TRUE(writeFile(bad, "not a scenario"));
    EXPECT_FALSE(program->openScenarioFile(bad));
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form10});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(bad)));

    // Which files are scenarios: *.hamming, or the format inside.
    EXPECT_TRUE(lesson::isScenarioFile(path));
    // The extension decides by itself, in either case of letters and even when no such file
    // exists; other names depend on the format found inside.
    EXPECT_TRUE(lesson::isScenarioFile(dir.filePath(QStringLiteral("not-there.HAMMING"))));
    const QString json = dir.filePath(QStringLiteral("lesson.json"));
    ASSERT_TRUE(writeFile(json, lesson::toJson(s)));
    EXPECT_TRUE(lesson::isScenarioFile(json));
    const QString lab = dir.filePath(QStringLiteral("lab.json"));
    ASSERT_TRUE(writeFile(lab, "{\"format\": \"hamming-lab\"}"));
    EXPECT_FALSE(lesson::isScenarioFile(lab));
    EXPECT_FALSE(lesson::isScenarioFile(dir.filePath(QStringLiteral("missing.json"))));
}

// A title and a note too long for the panel make it taller, never
// narrower; without them it keeps its size, and the lines under them are
// those of the circuit.
TEST_F(Scenarios, ThePanelShowsTheTitleAndNoteAtItsTop)
{
    reach(Form1);
    TForm1 &f = program->form1();
    choose(f.panelItem);
    const QSize plain = f.panel->size();
    EXPECT_EQ(plain, QSize(WordPanel::kWidth, WordPanel::kHeight));
    // A copy from before the scenario is taken, to show that the circuit's own lines stay the same
    // under the title and note.
    const PanelText before = f.panel->text();
    // Circuit, word and step stay at their defaults, which match the freshly reached encoder; that
    // is why the step and notes are expected to be unchanged.
    Scenario s;
    s.panel = true;
    s.title = QStringLiteral("Название урока");
    s.note = QStringLiteral("Первая строка заметки.\nВторая строка заметки, довольно длинная, чтобы перенестись.\n"
                            "Третья.\nЧетвёртая.\nПятая.");
    program->takeScenario(s);
    const PanelText &t = f.panel->text();
    EXPECT_EQ(t.title, s.title);
    EXPECT_EQ(t.note, s.note);
    EXPECT_EQ(t.step, before.step);
    EXPECT_EQ(t.notes, before.notes);
    EXPECT_EQ(f.panel->width(), WordPanel::kWidth);
    EXPECT_GT(f.panel->height(), WordPanel::kHeight);
    EXPECT_TRUE(t.plainText().startsWith(s.title + QLatin1Char('\n') + s.note));
    // Taking the same scenario without its texts must shrink the panel again, so the extra height
    // cannot be left over from an earlier lesson.
    s.title.clear();
    s.note.clear();
    program->takeScenario(s);
    EXPECT_EQ(f.panel->size(), plain);
}

} // namespace
