// A class of students let loose on the program: from the start screen, random
// clicks on the buttons, boxes and digits of whatever screen is on view, menu
// items, keys (the word dialogs worked by Tab, Space and Enter), close boxes, the pointer resting over the schematics and the
// diagrams, message boxes dismissed and save dialogs answered, the lab signed
// into and its tasks answered, for a given
// number of actions drawn from a given seed. After every action the program
// must still hold together (Exerciser::check). The same seed replays the same
// run: every input is synthetic and nothing depends on the clock.
//
//   exerciser --seed N --actions M [--trace]
//
// Exit code 0 when every check held, 1 at the first that did not, after
// printing the seed, the action number and the actions that led there.

#include "press_twice.h"

#include "app/language.h"
#include "app/operation_choice.h"
#include "app/program.h"
#include "app/start_screen.h"
#include "decoder/decoder_diagram_screen.h"
#include "decoder/decoder_schematic.h"
#include "decoder/decoder_screen.h"
#include "draw/indicator.h"
#include "draw/look.h"
#include "draw/schematic.h"
#include "draw/timing_diagram.h"
#include "encoder/encoder_diagram_screen.h"
#include "encoder/encoder_schematic.h"
#include "encoder/encoder_screen.h"
#include "help/contact_label.h"
#include "help/guide_screen.h"
#include "help/help_screen.h"
#include "lab/lab_screen.h"
#include "lab/lab_sign_in.h"
#include "lab/lab_task_page.h"
#include "lab/lab_work.h"
#include "screen/lesson_scenario.h"
#include "screen/message_texts.h"
#include "screen/hidden_levels.h"
#include "screen/messages.h"
#include "screen/paced_play.h"
#include "screen/prediction_mark.h"
#include "wordsetup/code_word_dialog.h"
#include "wordsetup/error_vector_dialog.h"
#include "model/line_progress.h"
#include "model/word_setup.h"
#include "wordsetup/word_dialog.h"

#include <QApplication>
#include <QBuffer>
#include <QPdfWriter>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QUrl>

#include <algorithm>
#include <array>
#include <optional>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The two refusals, in the program's language.
QString refusal() { return message_texts::modeRefusal(); }
QString weightRefusal() { return message_texts::errorWeightRefusal(); }

// The mail program: a click on an address of the about page lands here.
class MailRecorder : public QObject {
    Q_OBJECT
public:
    int opened = 0;
public slots:
    void open(const QUrl &) { ++opened; }
};

// A check that did not hold.
struct Broken {
    std::string what;
};

// The positions of the code word dialog the student toggles: a7, a6, a5, a3.
constexpr int kInformationPositions[] = {1, 2, 3, 5};

class Exerciser {
public:
    explicit Exerciser(uint64_t seed) : seed_(seed), rng_(seed) {}

    // Performs up to `actions` actions, checking the program after each;
    // false at the first check that fails, after reporting it.
    bool run(long actions, bool trace);

private:
    // --- the program ---------------------------------------------------------
    void build();
    Navigation &nav() { return program_->navigation(); }
    Screen *screen(ScreenId id) { return nav().screen(id); }
    // A screen the program has made, or nullptr.
    template <class Form>
    Form *made(ScreenId id)
    {
        return nav().made(id) ? static_cast<Form *>(nav().screen(id)) : nullptr;
    }

    // --- the student ---------------------------------------------------------
    void act();
    void actOn(ScreenId id);
    void actStart();
    void actChoice();
    void actCircuit(ScreenId id);
    void actDiagram(ScreenId id);
    void actCodeWord();
    void actErrorVector();
    void actHelp(ScreenId id);
    void actGuide(ScreenId id);
    void actLab();
    void actScenario(SchematicScreen &f, bool encoder);
    void actOnPopup(QMenu *menu);

    void click(QWidget *w, QPoint at = {});
    void choose(QMainWindow *window, QAction *item);
    void key(QWidget *window, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);
    void anyKey(QWidget *window);
    void hover(Screen *s);
    void closeBox(Screen *s);
    void closeHiddenScreen();
    void playSome(SchematicScreen &f, int stepsBefore, const std::string &name);
    void wordDialogKey(WordDialog &f, const std::string &name);
    void spaceClicked(ScreenId id, const QWidget *focus);
    void answerMessage(QWidget *parent, const QString &text);
    SaveFileChoice answerSave(const QStringList &filters);

    // The code word dialog's information bit at a position was clicked.
    void codeBitClicked(int position) { ++codeClicks_[static_cast<size_t>(position)]; }

    // --- the checks ----------------------------------------------------------
    void check();
    void checkScreens();
    template <class Circuit>
    void checkCircuit(const char *name, const Circuit &circuit, SchematicScreen *form,
                      const schematic::Schematic &drawing, DiagramScreen *diagram, int presetNode);
    void checkDiagramPixels(const char *name, DiagramScreen &diagram, std::span<const TraceRow> traces, int steps,
                            const std::vector<int> &hiddenRows);
    void checkReceivedWord();
    void checkPanels();
    void checkWordSetup();
    void checkEncoderBits();
    void checkLab();
    // The lab sets the circuits to the variant (ticks, the received word) on
    // its own: the student's memory of them follows.
    void takeInLabSettings();
    std::optional<lab::Task> labTask();
    // The nodes whose levels are the answer of the lab's open part, on the
    // encoder or the decoder: none of them may show a level anywhere.
    std::set<int> answerNodes(bool encoder);
    // The report is put into words only when the check fails: most checks
    // run for every node, indicator and trace cell after every action.
    template <class What>
    void expect(bool holds, const What &what)
    {
        if (holds)
            return;
        if constexpr (std::is_invocable_v<const What &>)
            throw Broken{std::string(what())};
        else
            throw Broken{std::string(what)};
    }

    // --- randomness ----------------------------------------------------------
    int pick(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
    bool chance(int perThousand) { return pick(1000) < perThousand; }
    template <class T>
    T one(std::initializer_list<T> items)
    {
        return *(items.begin() + pick(static_cast<int>(items.size())));
    }
    void note(const std::string &what);

    uint64_t seed_;
    std::mt19937_64 rng_;
    std::unique_ptr<Program> program_;
    QTemporaryDir folder_;
    MailRecorder mail_;
    std::deque<std::string> recent_; // the last actions, for the report
    bool trace_ = false;
    long action_ = 0;
    long builds_ = 0;
    long ends_ = 0;
    long messagesSeen_ = 0;
    long wordsChecked_ = 0;

    // What this action may do to the program: end it (Form10's "Выход" or
    // close box), and what to do while a message box is open.
    bool endExpected_ = false;
    int programEnds_ = 0;
    std::function<void()> whileMessageOpen_;
    // The save dialog was answered with a folder that is not there.
    bool missingFolderAnswered_ = false;
    // The scenario file the open dialog was answered with, and whether it is
    // the broken one, whose message is then due.
    QString scenarioOpened_;
    bool brokenScenarioAnswered_ = false;
    // The lab's task before the action: a new task sets its circuit.
    std::optional<lab::Task> labTaskBefore_;
    long labFilesChecked_ = 0;
    // The lab's work file as last read from disk, and the work it holds.
    struct WorkFile {
        QString path;
        QByteArray bytes;
        lab::Work work;
    };
    std::optional<WorkFile> lastWorkFile_;
    int mostLabAnswers_ = 0; // in one lab
    // The print preview was asked for with no printer: its message is due.
    bool noPrinterAnswered_ = false;
    // A failure seen inside one of the program's handlers.
    std::string failure_;

    // What the student set, as the student remembers it: clicks on the
    // information bits of the code word dialog, on the error bits, ticks of
    // the encoder's boxes (a3, a5, a6, a7).
    std::array<int, 8> codeClicks_{};
    std::array<int, 8> errorClicks_{};
    std::array<bool, 4> ticks_{};

    // The word the decoder holds, as first seen, and whether the decoder has
    // been seen at its reset state before it took it.
    std::optional<DecoderCircuit::Transmission> heldSeen_;
    bool wordTracked_ = false;
};

// --- the program -------------------------------------------------------------

void Exerciser::build()
{
    program_.reset();
    QApplication::processEvents();
    program_ = std::make_unique<Program>();
    ++builds_;
    nav().setProgramEnd([this] { ++programEnds_; });
    program_->start();
    QApplication::processEvents();
    codeClicks_ = {};
    errorClicks_ = {};
    ticks_ = {};
    heldSeen_.reset();
    wordTracked_ = false;
}

bool Exerciser::run(long actions, bool trace)
{
    trace_ = trace;
    setInformationHandler([this](QWidget *parent, const QString &text) { answerMessage(parent, text); });
    setSaveFileHandler(
        [this](QWidget *, const QString &, const QString &, const QStringList &filters, const QString &) {
            return answerSave(filters);
        });
    // "Итоги группы…" on the lab's sign-in page, reached by the keys: the
    // folder dialog is cancelled, as a student who pressed it by mistake would.
    setFolderHandler([this](QWidget *, const QString &, const QString &, const QStringList &) {
        note("  folder dialog: cancelled");
        return QString();
    });
    // Printing: now a printer is there and the pages are drawn (into a PDF
    // in memory, as a printer would take them), now there is none.
    setPrinterCheck([this] {
        const bool there = pick(2) == 0;
        note(there ? "  printer: there" : "  printer: none");
        noPrinterAnswered_ = !there;
        return there;
    });
    setPrintHandler([](QWidget *, const QString &, const PagePainter &paint) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter printer(&buffer);
        paint(printer);
    });
    // The scenario dialogs: a title and a note (Cyrillic, quotes) or cancel;
    // a scenario saved in this run, a broken one, or cancel.
    setLessonNotesHandler([this](QWidget *, const LessonNotes &) -> std::optional<LessonNotes> {
        if (pick(4) == 0) {
            note("  scenario notes: cancel");
            return std::nullopt;
        }
        note("  scenario notes given");
        return LessonNotes{QStringLiteral("Урок %1 «кавычки» \"и так\"").arg(pick(10)), pick(2) ? QStringLiteral("Заметка\nдля класса") : QString()};
    });
    if (QFile broken(folder_.filePath(QStringLiteral("broken.hamming"))); broken.open(QIODevice::WriteOnly))
        broken.write("{\"format\": \"hamming-lesson\", \"version\": 9}");
    setOpenFileHandler([this](QWidget *, const QString &, const QString &, const QStringList &) {
        QStringList files = QDir(folder_.path()).entryList({QStringLiteral("*.hamming")}, QDir::Files, QDir::Name);
        if (files.isEmpty() || pick(5) == 0) {
            note("  open dialog: cancel");
            scenarioOpened_.clear();
            return QString();
        }
        const QString name = files.at(pick(static_cast<int>(files.size())));
        note("  open dialog: " + name.toStdString());
        scenarioOpened_ = folder_.filePath(name);
        brokenScenarioAnswered_ = name == QLatin1String("broken.hamming");
        return scenarioOpened_;
    });
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail_, "open");
    bool held = true;
    try {
        build();
        check();
        for (action_ = 1; action_ <= actions; ++action_) {
            labTaskBefore_ = labTask();
            const bool labBefore = nav().made(FormLab) && program_->lab().isVisible();
            act();
            QApplication::processEvents();
            if (nav().made(FormLab) && program_->lab().work() &&
                (labBefore || program_->lab().isVisible() || labTask() != labTaskBefore_))
                takeInLabSettings();
            check();
        }
    } catch (const Broken &b) {
        held = false;
        std::fprintf(stderr, "exerciser: seed %llu, action %ld: %s\n", static_cast<unsigned long long>(seed_),
                     action_, b.what.c_str());
        std::fprintf(stderr, "exerciser: the last actions, oldest first:\n");
        for (const std::string &a : recent_)
            std::fprintf(stderr, "  %s\n", a.c_str());
        std::fprintf(stderr, "exerciser: replay with --seed %llu --actions %ld --trace\n",
                     static_cast<unsigned long long>(seed_), action_);
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    setPrintHandler({});
    setPrinterCheck({});
    setSaveFileHandler({});
    setFolderHandler({});
    setOpenFileHandler({});
    setLessonNotesHandler({});
    setInformationHandler({});
    program_.reset();
    if (held)
        std::printf("exerciser: seed %llu, %ld actions held (programs built %ld, ended %ld, messages %ld, "
                    "decoder words checked %ld, lab work files checked %ld, at most %d answers in a lab, mails %d)\n",
                    static_cast<unsigned long long>(seed_), actions, builds_, ends_, messagesSeen_, wordsChecked_,
                    labFilesChecked_, mostLabAnswers_, mail_.opened);
    return held;
}

void Exerciser::note(const std::string &what)
{
    const std::string line = std::to_string(action_) + ": " + what;
    if (trace_)
        std::printf("%s\n", line.c_str());
    recent_.push_back(line);
    if (recent_.size() > 40)
        recent_.pop_front();
}

// --- the student -------------------------------------------------------------

void Exerciser::act()
{
    endExpected_ = false;
    whileMessageOpen_ = {};
    // A menu popped up by the last action takes the next one.
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        actOnPopup(menu);
        return;
    }
    const std::vector<ScreenId> visible = nav().visibleScreens();
    const ScreenId id = visible.front();
    Screen *s = screen(id);
    // The student works in the window on view: it is the active one, so its
    // keys reach it.
    if (QApplication::activeWindow() != s)
        QApplication::setActiveWindow(s);

    // Now and then, while a message box is open, the desktop closes a window.
    if (chance(300)) {
        const auto other = static_cast<ScreenId>(1 + pick(10));
        whileMessageOpen_ = [this, other] {
            if (!nav().made(other))
                return; // no window yet to close
            note("  while the message box is open: close event for Form" + std::to_string(other));
            QCloseEvent close;
            QApplication::sendEvent(screen(other), &close);
        };
    }

    const int r = pick(1000);
    if (r < 6) {
        closeHiddenScreen();
    } else if (r < 20) {
        // The close box; on the start screen it ends the program.
        closeBox(s);
    } else if (r < 90) {
        hover(s);
    } else if (r < 170) {
        anyKey(s);
    } else {
        actOn(id);
    }
}

void Exerciser::actOn(ScreenId id)
{
    switch (id) {
    case Form10: actStart(); break;
    case Form4: actChoice(); break;
    case Form1:
    case Form3: actCircuit(id); break;
    case Form2:
    case Form5: actDiagram(id); break;
    case Form6: actCodeWord(); break;
    case Form7: actErrorVector(); break;
    case Form8:
    case Form9: actHelp(id); break;
    case FormLab: actLab(); break;
    case FormGuide1:
    case FormGuide3:
    case FormGuide10: actGuide(id); break;
    }
}

void Exerciser::actStart()
{
    TForm10 &f = program_->form10();
    const int r = pick(100);
    if (r < 3) {
        note("Form10: \"Выход\"");
        endExpected_ = true;
        click(f.BitBtn1);
    } else if (r < 6) {
        note("Form10: \"Вход\" twice in one turn");
        pressTwiceInOneTurn(f.BitBtn2);
    } else {
        note("Form10: \"Вход\"");
        click(f.BitBtn2);
    }
}

void Exerciser::actChoice()
{
    TForm4 &f = program_->form4();
    QPushButton *b = one({f.Button1, f.Button1, f.Button2, f.Button2, f.Button2, f.Button3});
    if (chance(50)) {
        note("Form4: \"" + b->text().toStdString() + "\" twice in one turn");
        pressTwiceInOneTurn(b);
        return;
    }
    note("Form4: \"" + b->text().toStdString() + "\"");
    click(b);
}

void Exerciser::actCircuit(ScreenId id)
{
    const bool encoder = id == Form1;
    SchematicScreen &f = encoder ? static_cast<SchematicScreen &>(program_->form1())
                                 : static_cast<SchematicScreen &>(program_->form3());
    const int r = pick(100);
    if (r < 4) {
        playSome(f, encoder ? program_->encoder().steps() : program_->decoder().steps(), encoder ? "Form1" : "Form3");
        return;
    }
    if (encoder && f.predicting() && r < 25) {
        // The lab's "?": a click sets or turns over a predicted level.
        // The student sets those not set first, then now and then changes one.
        std::vector<PredictionMark *> open;
        for (PredictionMark *m : f.predictionMarks())
            if (!m->revealed() && !m->value())
                open.push_back(m);
        if (open.empty() && chance(300))
            for (PredictionMark *m : f.predictionMarks())
                if (!m->revealed())
                    open.push_back(m);
        if (!open.empty()) {
            const size_t i = static_cast<size_t>(pick(static_cast<int>(open.size())));
            note("Form1: prediction \"?\" " + std::to_string(i));
            click(open[i]);
            return;
        }
    }
    // A student at the lab's prediction task steps towards its "?".
    const bool towardsPrediction = encoder && !f.predicting() && labTask() == lab::Task::Prediction && r < 70;
    if (r < 45 || towardsPrediction) {
        if (chance(30)) {
            note(std::string(encoder ? "Form1" : "Form3") + ": \"Шаг\" twice in one turn");
            pressTwiceInOneTurn(f.Button1);
        } else {
            note(std::string(encoder ? "Form1" : "Form3") + ": \"Шаг\"");
            click(f.Button1);
        }
        return;
    }
    if (encoder && r < 60) {
        TForm1 &e = program_->form1();
        const int bit = pick(4);
        QCheckBox *box = std::array<QCheckBox *, 4>{e.CheckBox1, e.CheckBox4, e.CheckBox3, e.CheckBox2}[bit];
        if (chance(100)) {
            note("Form1: information bit box " + std::to_string(bit) + " twice in one turn");
            pressTwiceInOneTurn(box);
            return; // two ticks: as it was
        }
        note("Form1: information bit box " + std::to_string(bit));
        ticks_[static_cast<size_t>(bit)] = !ticks_[static_cast<size_t>(bit)];
        click(box);
        return;
    }
    if (r >= 60 && r < 64 && !encoder && pick(2) == 0) {
        // The decoder's "Ошибка в слове…", by key (Ctrl+E) or by menu: the
        // error vector dialog comes in place of the decoder, showing the
        // error as clicked (checkWordSetup), and the decoder stays as it
        // was until the dialog's "Принять".
        TForm3 &d = program_->form3();
        const bool byKey = pick(3) != 0;
        note(std::string("Form3") + (byKey ? ": key Ctrl+E" : ": menu \"" + d.errorItem->text().toStdString() + "\""));
        const DecoderState before = program_->decoder().state();
        const int steps = program_->decoder().steps();
        if (byKey)
            key(&f, Qt::Key_E, Qt::ControlModifier);
        else
            choose(&f, d.errorItem);
        const std::vector<ScreenId> shown = nav().visibleScreens();
        expect(std::find(shown.begin(), shown.end(), Form7) != shown.end() &&
                   std::find(shown.begin(), shown.end(), Form3) == shown.end(),
               "\"Ошибка в слове…\" puts the error vector dialog in place of the decoder");
        expect(program_->decoder().state() == before && program_->decoder().steps() == steps,
               "\"Ошибка в слове…\" leaves the decoder as it was");
        return;
    }
    if (r >= 60 && r < 64) {
        // The lesson menu: the word panel, and on the encoder the word handed
        // over to the decoder, by key or by menu.
        const bool handOver = encoder && chance(2);
        QAction *item = handOver ? program_->form1().toDecoderItem : f.panelItem;
        const bool byKey = chance(2);
        note(std::string(encoder ? "Form1" : "Form3") + (byKey ? ": key " : ": menu ") +
             (byKey ? item->shortcut().toString().toStdString() : "\"" + item->text().toStdString() + "\""));
        if (handOver) {
            // The decoder is reset with both dialogs, which then show the
            // word sent: the bits the register DD17 took in, or before a
            // word begins the information bits ticked here.
            codeClicks_ = {};
            errorClicks_ = {};
            const int positions[] = {5, 3, 2, 1}; // a3, a5, a6, a7
            const EncoderCircuit &e = program_->encoder();
            const int32_t held[] = {e.state().dd17Out0, e.state().dd17Out1, e.state().dd17Out2, e.state().dd17Out3};
            for (size_t b = 0; b < 4; ++b)
                codeClicks_[static_cast<size_t>(positions[b])] = (e.steps() > 0 ? held[b] == 1 : ticks_[b]) ? 1 : 0;
        }
        if (byKey)
            key(&f, static_cast<Qt::Key>(item->shortcut()[0].key()), item->shortcut()[0].keyboardModifiers());
        else
            choose(&f, item);
        return;
    }
    if (r >= 64 && r < (labTask() ? 69 : 66)) {
        const bool byKey = chance(2);
        note(std::string(encoder ? "Form1" : "Form3") + (byKey ? ": key Ctrl+L" : ": menu \"Лабораторная работа\""));
        if (byKey)
            key(&f, Qt::Key_L, Qt::ControlModifier);
        else
            choose(&f, f.labItem);
        return;
    }
    if (r >= 69 && r < 71) {
        actScenario(f, encoder);
        return;
    }
    QAction *automatic, *diagram, *help, *exit;
    if (encoder) {
        TForm1 &e = program_->form1();
        automatic = e.N4, diagram = e.File1, help = e.N2, exit = e.N3;
    } else {
        TForm3 &d = program_->form3();
        automatic = d.N5, diagram = d.N1, help = d.N3, exit = d.N4;
    }
    QAction *item = r < 75 ? automatic : r < 85 ? diagram : r < 92 ? help : exit;
    note(std::string(encoder ? "Form1" : "Form3") + ": menu \"" + item->text().toStdString() + "\"");
    if (item == exit && !encoder) {
        // The decoder's "Выход" clears both word setup dialogs.
        codeClicks_ = {};
        errorClicks_ = {};
    }
    choose(&f, item);
}

// "Сохранить сценарий…" or "Открыть сценарий…", by key or menu: a scenario
// saved says what the circuits hold; one opened sets them as it says, and
// what the student set is then what the scenario set.
void Exerciser::actScenario(SchematicScreen &f, bool encoder)
{
    const bool save = chance(2);
    QAction *item = save ? f.saveScenarioItem : f.openScenarioItem;
    const std::string name = encoder ? "Form1" : "Form3";
    note(name + ": menu \"" + item->text().toStdString() + "\"");
    if (save) {
        choose(&f, item);
        return;
    }
    scenarioOpened_.clear();
    choose(&f, item);
    if (scenarioOpened_.isEmpty())
        return;
    const std::optional<lesson::Scenario> s = lesson::load(scenarioOpened_, nullptr);
    if (!s)
        return;
    const bool onEncoder = s->circuit == lesson::Scenario::Circuit::Encoder;
    expect(nav().visibleScreens() == std::vector<ScreenId>{onEncoder ? Form1 : Form3},
           "a scenario opened shows its circuit screen");
    const int steps = onEncoder ? program_->encoder().steps() : program_->decoder().steps();
    expect(steps == s->step, [&] { return "a scenario of step " + std::to_string(s->step) + " opened at step " +
                                          std::to_string(steps); });
    ticks_ = {(s->info & 1) != 0, (s->info & 2) != 0, (s->info & 4) != 0, (s->info & 8) != 0};
    codeClicks_ = {};
    errorClicks_ = {};
    for (int p = 1; p <= 7; ++p) {
        if (hamming::isInformationPosition(p))
            codeClicks_[static_cast<size_t>(p)] = s->sent[static_cast<size_t>(p)];
        errorClicks_[static_cast<size_t>(p)] = s->error[static_cast<size_t>(p)];
    }
    heldSeen_.reset();
    wordTracked_ = true;
}

void Exerciser::actDiagram(ScreenId id)
{
    auto &f = *static_cast<DiagramScreen *>(screen(id));
    const std::string name = "Form" + std::to_string(id);
    const int r = pick(100);
    if (r < 40) {
        note(name + ": menu \"Убрать диаграмму\"");
        choose(&f, f.N1);
    } else if (r < 70) {
        // The context menu of the client: the right button, and the menu
        // request the window system makes of it. The next action answers it.
        const QPoint at(pick(f.client()->width()), pick(f.client()->height()));
        note(name + ": right click at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
        QTest::mouseClick(f.client(), Qt::RightButton, Qt::NoModifier, at);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, f.client()->mapToGlobal(at));
        QApplication::sendEvent(f.client(), &menu);
    } else if (r < 95) {
        note(name + ": Ctrl+C");
        key(&f, Qt::Key_C, Qt::ControlModifier);
    } else {
        note(name + ": Ctrl+P");
        key(&f, Qt::Key_P, Qt::ControlModifier);
    }
}

void Exerciser::actOnPopup(QMenu *menu)
{
    const QList<QAction *> items = menu->actions();
    const int r = pick(static_cast<int>(items.size()) + 1);
    if (r == items.size()) {
        note("popup menu: Escape");
        QTest::keyClick(menu, Qt::Key_Escape);
        return;
    }
    QAction *item = items[r];
    note("popup menu: \"" + item->text().toStdString() + "\"");
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
}

void Exerciser::actCodeWord()
{
    TForm6 &f = program_->form6();
    const int r = pick(100);
    if (r < 25) {
        wordDialogKey(f, "Form6");
        return;
    }
    if (r < 60) {
        // A box, its digit or a header; only the information bits change.
        const int position = 1 + pick(7);
        const int where = pick(3);
        QWidget *target = where == 0 ? static_cast<QWidget *>(f.value(position))
                          : where == 1 ? static_cast<QWidget *>(f.digit(position))
                                       : static_cast<QWidget *>(f.header(position));
        note("Form6: " + std::string(where == 0 ? "box" : where == 1 ? "digit" : "header") + " of position " +
             std::to_string(position));
        const bool toggles = where != 2 && WordSetup::isInformationPosition(position);
        if (chance(80)) {
            pressTwiceInOneTurn(target);
            if (toggles) {
                codeBitClicked(position);
                codeBitClicked(position);
            }
            return;
        }
        click(target);
        if (toggles)
            codeBitClicked(position);
        return;
    }
    QPushButton *b = one({f.Button1, f.Button1, f.Button2, f.Button2, f.Button3});
    note("Form6: \"" + b->text().toStdString() + "\"");
    if (chance(50))
        pressTwiceInOneTurn(b);
    else
        click(b);
}

void Exerciser::actErrorVector()
{
    TForm7 &f = program_->form7();
    const int r = pick(100);
    if (r < 25) {
        wordDialogKey(f, "Form7");
        return;
    }
    if (r < 60) {
        const int position = 1 + pick(7);
        const bool onDigit = pick(2) == 0;
        note("Form7: " + std::string(onDigit ? "digit" : "box") + " of position " + std::to_string(position));
        ++errorClicks_[static_cast<size_t>(position)];
        click(onDigit ? static_cast<QWidget *>(f.digit(position)) : static_cast<QWidget *>(f.value(position)));
        return;
    }
    QPushButton *b = one({f.Button1, f.Button1, f.Button1, f.Button3});
    note("Form7: \"" + b->text().toStdString() + "\"");
    if (chance(50))
        pressTwiceInOneTurn(b);
    else
        click(b);
}

// A word dialog worked from the keyboard: Tab and Shift+Tab move the focus
// over the boxes and buttons, Space clicks the box or presses the button
// with the focus, Enter and Return press the focused or the default button
// (or nothing on a box); now and then a few Tabs and a Space in a row.
void Exerciser::wordDialogKey(WordDialog &f, const std::string &name)
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *name;
    };
    static const Key keys[] = {
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},       {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"}, {Qt::Key_Space, Qt::NoModifier, "Space"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},   {Qt::Key_Return, Qt::NoModifier, "Return"},
        {Qt::Key_Enter, Qt::NoModifier, "Enter"},
    };
    const int tabs = chance(300) ? 1 + pick(8) : 0;
    for (int i = 0; i < tabs; ++i)
        key(&f, Qt::Key_Tab);
    const Key &k = keys[pick(static_cast<int>(std::size(keys)))];
    QWidget *focus = QApplication::focusWidget();
    std::string on = "no control";
    if (auto *button = qobject_cast<QPushButton *>(focus))
        on = "\"" + button->text().toStdString() + "\"";
    else
        for (int p = 1; p <= 7; ++p)
            if (focus == f.value(p))
                on = "box of position " + std::to_string(p);
    note(name + ": " + (tabs ? std::to_string(tabs) + " Tab(s), then " : std::string()) + "key " + k.name +
         " on " + on);
    if (k.key == Qt::Key_Space && focus && focus->window() == &f)
        spaceClicked(f.id(), focus);
    key(&f, k.key, k.modifiers);
}

// What Space does to what the student set: on a clickable box of a word
// dialog it is a click.
void Exerciser::spaceClicked(ScreenId id, const QWidget *focus)
{
    if (id == Form6) {
        for (int p : kInformationPositions)
            if (focus == program_->form6().value(p))
                codeBitClicked(p);
    } else if (id == Form7) {
        for (int p = 1; p <= 7; ++p)
            if (focus == program_->form7().value(p))
                ++errorClicks_[static_cast<size_t>(p)];
    }
}

void Exerciser::actHelp(ScreenId id)
{
    auto &f = *static_cast<HelpScreen *>(screen(id));
    const std::string name = "Form" + std::to_string(id);
    const int r = pick(100);
    if (r < 40) {
        note(name + ": menu \"Убрать справку\"");
        choose(&f, f.N1);
    } else if (r < 70) {
        QTabBar *tabs = f.PageControl1->tabBar();
        const int tab = pick(tabs->count());
        note(name + ": tab " + std::to_string(tab));
        click(tabs, tabs->tabRect(tab).center());
    } else if (f.PageControl1->currentWidget() == f.TabSheet3) {
        ContactLabel *address = one({f.Label8, f.Label9, f.Label10});
        note(name + ": address " + address->text().toStdString());
        click(address);
    } else {
        auto *text = f.PageControl1->currentWidget()->findChild<QPlainTextEdit *>();
        const Qt::Key k = one({Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home});
        note(name + ": paging key " + std::to_string(k) + " in the description");
        if (text)
            QTest::keyClick(text, k);
    }
}

// "Как работать с программой": taken off by its menu item, or paged through.
void Exerciser::actGuide(ScreenId id)
{
    auto &f = *static_cast<GuideScreen *>(screen(id));
    const std::string name = "Form" + std::to_string(id);
    if (pick(100) < 50) {
        note(name + ": menu \"Убрать справку\"");
        choose(&f, f.N1);
    } else {
        const Qt::Key k = one({Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home});
        note(name + ": paging key " + std::to_string(k) + " in the guide");
        QTest::keyClick(f.RichEdit1, k);
    }
}

// Press and release on a widget, at its centre unless told otherwise.
// The lab window: the sign-in page (names of every kind, an empty one too, a
// variant, "Начать"), then the work: bits, numbers, "да"/"нет", "Проверить",
// the way to the circuit, "Восстановить вариант", "Сохранить как…",
// "Закрыть".
void Exerciser::actLab()
{
    LabScreen &f = program_->lab();
    const int r = pick(100);
    if (!f.work()) {
        if (r < 30) {
            const QString name = one<QString>({QStringLiteral("Иванов Иван"), QStringLiteral("Петрова А. Б."), QString(),
                                               QStringLiteral("   "), QStringLiteral("مريم \u05E9\u05DC\u05D5\u05DD"),
                                               QStringLiteral("Ёж 😀 \t\u0007"), QString(500, QChar(0x44F))});
            note("FormLab: name of " + std::to_string(name.size()) + " characters");
            f.signIn->studentEdit->setText(name);
        } else if (r < 40) {
            note("FormLab: group typed");
            if (chance(500))
                QTest::keyClicks(f.signIn->groupEdit, QStringLiteral("x-21"));
            else
                f.signIn->groupEdit->insert(QStringLiteral("ИВТ-21"));
        } else if (r < 60) {
            const int variant = 1 + pick(99);
            note("FormLab: variant " + std::to_string(variant));
            f.signIn->variantBox->setValue(variant);
        } else {
            note("FormLab: \"Начать\"");
            click(f.signIn->beginButton);
        }
        return;
    }
    std::vector<QPushButton *> bits;
    for (QPushButton *b : f.taskPage->bitButtons)
        if (b->isVisible())
            bits.push_back(b);
    const std::optional<lab::Part> part = f.work()->current();
    if (r < 12 && part && lab::taskOf(*part) != lab::Task::Prediction) {
        // A student who knows: the right answer set, then "Проверить".
        const std::vector<int> right = lab::rightAnswer(f.work()->key(), *part);
        note("FormLab: the right answer, \"Проверить\"");
        if (f.taskPage->numberBox->isVisible())
            f.taskPage->numberBox->setValue(right.front());
        else if (f.taskPage->yesButton->isVisible())
            click(right.front() == 1 ? f.taskPage->yesButton : f.taskPage->noButton);
        else
            for (size_t i = 0; i < bits.size() && i < right.size(); ++i)
                while (f.bit(i) != right[i])
                    click(bits[i]);
        click(f.taskPage->checkButton);
        return;
    }
    if (r < 30 && !bits.empty()) {
        const size_t i = static_cast<size_t>(pick(static_cast<int>(bits.size())));
        note("FormLab: bit button " + std::to_string(i));
        click(bits[i]);
    } else if (r < 40 && f.taskPage->numberBox->isVisible()) {
        const int value = f.taskPage->numberBox->minimum() + pick(f.taskPage->numberBox->maximum() - f.taskPage->numberBox->minimum() + 1);
        note("FormLab: number " + std::to_string(value));
        f.taskPage->numberBox->setValue(value);
    } else if (r < 48 && f.taskPage->yesButton->isVisible()) {
        const bool yes = chance(500);
        note(std::string("FormLab: ") + (yes ? "\"да\"" : "\"нет\""));
        click(yes ? f.taskPage->yesButton : f.taskPage->noButton);
    } else if (r < 75) {
        if (f.taskPage->checkButton->isVisible() && f.taskPage->checkButton->isEnabled()) {
            note("FormLab: \"Проверить\"");
            click(f.taskPage->checkButton);
        }
    } else if (r < 87) {
        if (f.taskPage->circuitButton->isEnabled()) {
            note("FormLab: \"" + f.taskPage->circuitButton->text().toStdString() + "\"");
            click(f.taskPage->circuitButton);
        }
    } else if (r < 91) {
        if (f.taskPage->restoreButton->isEnabled()) {
            note("FormLab: \"Восстановить вариант\"");
            click(f.taskPage->restoreButton);
        }
    } else if (r < 96) {
        note("FormLab: \"Сохранить как…\"");
        click(f.taskPage->saveAsButton);
    } else {
        note("FormLab: \"Закрыть\"");
        click(f.taskPage->closeButton);
    }
}

void Exerciser::click(QWidget *w, QPoint at)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at.isNull() ? w->rect().center() : at);
}

// A menu item as the user chooses it: a top-level item of the menu bar by a
// click on it, or the item itself (an item of a submenu).
void Exerciser::choose(QMainWindow *window, QAction *item)
{
    QMenuBar *bar = window->menuBar();
    if (bar->actions().contains(item) && pick(2) == 0) {
        const QRect at = bar->actionGeometry(item);
        if (at.isValid()) {
            click(bar, at.center());
            return;
        }
    }
    item->trigger();
}

void Exerciser::key(QWidget *window, Qt::Key k, Qt::KeyboardModifiers m)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, k, m);
}

// A key of those the program knows, or one it does not, on the window on
// view, wherever its focus is.
void Exerciser::anyKey(QWidget *window)
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *name;
    };
    static const Key keys[] = {
        {Qt::Key_Return, Qt::NoModifier, "Return"},     {Qt::Key_Enter, Qt::NoModifier, "Enter"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},       {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"}, {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_F5, Qt::NoModifier, "F5"},             {Qt::Key_F1, Qt::NoModifier, "F1"},
        {Qt::Key_F2, Qt::NoModifier, "F2"},             {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_3, Qt::NoModifier, "3"},               {Qt::Key_5, Qt::NoModifier, "5"},
        {Qt::Key_6, Qt::NoModifier, "6"},               {Qt::Key_7, Qt::NoModifier, "7"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},     {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},       {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Return, Qt::NoModifier, "Return"},     {Qt::Key_A, Qt::NoModifier, "A"},
        {Qt::Key_Plus, Qt::NoModifier, "+"},            {Qt::Key_Minus, Qt::NoModifier, "-"},
    };
    const Key &k = keys[pick(static_cast<int>(std::size(keys)))];
    const auto *s = static_cast<const Screen *>(window);
    note("Form" + std::to_string(s->id()) + ": key " + k.name);
    QWidget *focus = QApplication::focusWidget();
    const bool focusHere = focus && focus->window() == window;
    // What the key does to what the student set: the digits tick the
    // encoder's boxes, the space bar clicks the focused control.
    if (s->id() == Form1 && k.modifiers == Qt::NoModifier) {
        const Qt::Key digits[] = {Qt::Key_3, Qt::Key_5, Qt::Key_6, Qt::Key_7};
        for (size_t bit = 0; bit < 4; ++bit)
            if (k.key == digits[bit])
                ticks_[bit] = !ticks_[bit];
    }
    if (k.key == Qt::Key_Space && focusHere) {
        if (s->id() == Form1) {
            TForm1 &e = program_->form1();
            const QCheckBox *boxes[] = {e.CheckBox1, e.CheckBox4, e.CheckBox3, e.CheckBox2};
            for (size_t bit = 0; bit < 4; ++bit)
                if (focus == boxes[bit])
                    ticks_[bit] = !ticks_[bit];
        }
        if (s->id() == Form10 && focus == program_->form10().BitBtn1)
            endExpected_ = true;
        spaceClicked(s->id(), focus);
    }
    // Return presses the push button with the focus, as a click does: on the
    // start screen that may be "Выход".
    if (k.key == Qt::Key_Return && focusHere && s->id() == Form10 && focus == program_->form10().BitBtn1)
        endExpected_ = true;
    key(window, k.key, k.modifiers);
}

// The pointer comes to rest somewhere over the screen: a move to the widget
// under it, and now and then the tooltip that resting there asks for.
void Exerciser::hover(Screen *s)
{
    QWidget *client = s->client();
    const QPoint at(pick(client->width()), pick(client->height()));
    QWidget *target = client->childAt(at);
    if (!target)
        target = client;
    const QPoint local = target->mapFrom(client, at);
    note("Form" + std::to_string(s->id()) + ": pointer at " + std::to_string(at.x()) + "," +
         std::to_string(at.y()) + " over " + target->metaObject()->className());
    QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(target->mapToGlobal(local)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (chance(300)) {
        QHelpEvent tip(QEvent::ToolTip, local, target->mapToGlobal(local));
        QApplication::sendEvent(target, &tip);
    }
    if (chance(100)) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(target, &leave);
    }
}

// The close box of the window on view: a close event through the window.
void Exerciser::closeBox(Screen *s)
{
    note("Form" + std::to_string(s->id()) + ": close box");
    if (s->id() == Form10)
        endExpected_ = true;
    s->close();
}

// A close event that the desktop delivers to a screen that is not on view.
void Exerciser::closeHiddenScreen()
{
    std::vector<ScreenId> hidden;
    for (int id = Form1; id <= Form10; ++id)
        if (nav().made(static_cast<ScreenId>(id)) && !screen(static_cast<ScreenId>(id))->isVisible())
            hidden.push_back(static_cast<ScreenId>(id));
    if (hidden.empty())
        return;
    const ScreenId id = hidden[static_cast<size_t>(pick(static_cast<int>(hidden.size())))];
    note("close event for the hidden Form" + std::to_string(id));
    QCloseEvent close;
    QApplication::sendEvent(screen(id), &close);
}

// Shift+F5 plays the word on; the student lets it take a few steps at the
// fastest pace and stops it with a key or a click, which does nothing else.
// The play never runs on between actions, so a run stays the same for a seed:
// the clock decides only when the steps come, not how many.
void Exerciser::playSome(SchematicScreen &f, int stepsBefore, const std::string &name)
{
    const int wanted = 1 + pick(6);
    const int slower = pick(2);
    const int stopBy = pick(3);
    note(name + ": Shift+F5, " + (slower ? "\"-\", " : "") + "\"+\" x4, " + std::to_string(wanted) +
         " step(s), stopped by " + (stopBy == 0 ? "Escape" : stopBy == 1 ? "Space" : "a click on \"Шаг\""));
    // The lab's "?" waiting: the play refuses (and says so).
    const bool couldStep = f.Button1->isEnabled() && !f.predicting();
    key(&f, Qt::Key_F5, Qt::ShiftModifier);
    expect(f.play->playing() == couldStep,
           [&] { return couldStep ? "Shift+F5 did not start the play with \"Шаг\" enabled"
                            : "Shift+F5 started a play at the end of the word"; });
    if (!couldStep)
        return;
    for (int i = 0; i < slower; ++i)
        key(&f, Qt::Key_Minus);
    for (int i = 0; i < 4; ++i)
        key(&f, Qt::Key_Plus);
    expect(f.play->interval() == PacedPlay::kFastest, "four \"+\" did not reach the fastest pace");
    auto steps = [&] {
        return f.id() == Form1 ? program_->encoder().steps() : program_->decoder().steps();
    };
    const auto done = [&] { return steps() >= stepsBefore + wanted || !f.play->playing(); };
    // The play's timer is made to expire at once, each time as the clock
    // would make it (its timer event), rather than waited for: the clock
    // decides only when the steps come, and a run spends no time idle.
    bool reached = false;
    if (auto *timer = f.play->findChild<QTimer *>()) {
        for (int expiry = 0; expiry < 1000 && !done(); ++expiry) {
            QTimerEvent expired(timer->timerId());
            QApplication::sendEvent(timer, &expired);
        }
        reached = done();
    } else {
        reached = QTest::qWaitFor(done, 10000);
    }
    expect(reached, "the play took no step at its timer");
    if (f.play->playing()) {
        if (stopBy == 0)
            key(&f, Qt::Key_Escape);
        else if (stopBy == 1)
            key(&f, Qt::Key_Space);
        else
            click(f.Button1);
        expect(!f.play->playing(), "a key or a click did not stop the play");
    }
    const int played = steps() - stepsBefore;
    // It stops at the word's end, and where the lab asks a prediction.
    expect(played == wanted || (played < wanted && (!f.Button1->isEnabled() || f.predicting())),
           [&] { return "the play took " + std::to_string(played) + " step(s) of the " + std::to_string(wanted) + " waited for"; });
}

// A message box: the student reads it and presses OK.
void Exerciser::answerMessage(QWidget *parent, const QString &text)
{
    ++messagesSeen_;
    note("  message: " + text.toStdString());
    // Called inside the program's handler: the failure waits for check().
    const bool missingFolder =
        std::exchange(missingFolderAnswered_, false) &&
        text == QCoreApplication::translate("Messages", "Папка «%1» не найдена. Выберите другую папку.")
                    .arg(QDir::toNativeSeparators(folder_.filePath(QStringLiteral("missing"))));
    // A diagram or a report is never saved over the lab's work file (its
    // "Сохранить как…" may have put it among the diagrams).
    const bool keptFile =
        nav().made(FormLab) && program_->lab().work() &&
        text == QCoreApplication::translate("Messages", "В файле «%1» записана лабораторная работа, "
                                                        "открытая в программе. Выберите другое имя файла.")
                    .arg(QDir::toNativeSeparators(program_->lab().workPath()));
    // The lab refuses an empty name; the encoder with the lab's "?" on view
    // refuses to step, run or play before every "?" is answered.
    const auto *circuit = qobject_cast<SchematicScreen *>(parent);
    const bool labRefusal =
        (qobject_cast<LabScreen *>(parent) &&
         text == QCoreApplication::translate("LabScreen", "Укажите фамилию и имя.")) ||
        (circuit && circuit->predicting());
    const bool brokenScenario =
        std::exchange(brokenScenarioAnswered_, false) &&
        text.startsWith(QCoreApplication::translate("LessonScenario", "Сценарий «%1» не удаётся открыть: %2.")
                            .arg(QDir::toNativeSeparators(folder_.filePath(QStringLiteral("broken.hamming"))),
                                 QStringLiteral("\x01"))
                            .section(QLatin1Char('\x01'), 0, 0));
    const bool noPrinter =
        std::exchange(noPrinterAnswered_, false) &&
        text.startsWith(QCoreApplication::translate("Messages", "Принтер не найден: в системе не настроен ни один принтер. "));
    if (text != refusal() && text != weightRefusal() && !missingFolder && !keptFile && !labRefusal && !noPrinter && !brokenScenario &&
        failure_.empty())
        failure_ = "unexpected message: " + text.toStdString();
    if (!parent && failure_.empty())
        failure_ = "a message box without its screen";
    if (auto closeSomething = std::exchange(whileMessageOpen_, {}))
        closeSomething();
}

// The save dialog: a file in a folder of the run's own, PNG or SVG, named
// with a suffix of either, another or none, now and then in a folder that is
// not there (the dialog then comes again); or cancel.
SaveFileChoice Exerciser::answerSave(const QStringList &filters)
{
    if (pick(3) == 0) {
        note("  save dialog: cancel");
        return {};
    }
    const QString filter = filters.value(pick(static_cast<int>(filters.size())));
    const QString name = QStringLiteral("diagram%1%2").arg(pick(3)).arg(one<const char *>({"", "", ".png", ".svg", ".txt"}));
    const bool missing = chance(150);
    const QString path = missing ? folder_.filePath(QStringLiteral("missing/") + name) : folder_.filePath(name);
    note("  save dialog: " + std::string(missing ? "missing/" : "") + name.toStdString() + " as " +
         filter.toStdString());
    missingFolderAnswered_ = missingFolderAnswered_ || missing;
    return {path, filter};
}

// --- the checks --------------------------------------------------------------

void Exerciser::check()
{
    if (!failure_.empty())
        throw Broken{std::exchange(failure_, {})};
    const bool ended = programEnds_ > 0;
    programEnds_ = 0;
    expect(ended == endExpected_,
           [&] { return ended ? "the program ended, but not by the start screen's \"Выход\" or close box"
                            : "the start screen's \"Выход\" or close box did not end the program"; });
    if (ended) {
        ++ends_;
        note("the program ended; a new one starts");
        build();
    }
    checkScreens();
    // A screen not made yet shows nothing; it is checked once the program has
    // made it (as it does in the background after start, or when it is asked for).
    checkCircuit("encoder", program_->encoder(), made<SchematicScreen>(Form1), encoderSchematic(),
                 made<DiagramScreen>(Form2), static_cast<int>(EncoderCircuit::Node::dd16Out));
    checkCircuit("decoder", program_->decoder(), made<SchematicScreen>(Form3), decoderSchematic(),
                 made<DiagramScreen>(Form5), -1);
    checkReceivedWord();
    checkPanels();
    checkWordSetup();
    checkEncoderBits();
    checkLab();
}

// Exactly one of the ten screens on view.
void Exerciser::checkScreens()
{
    const std::vector<ScreenId> visible = nav().visibleScreens();
    std::string names;
    for (ScreenId id : visible)
        names += " Form" + std::to_string(id);
    expect(visible.size() == 1,
           [&] { return "screens on view:" + (names.empty() ? std::string(" none") : names); });
}

template <class Circuit>
void Exerciser::checkCircuit(const char *name, const Circuit &circuit, SchematicScreen *form,
                             const schematic::Schematic &drawing, DiagramScreen *diagram, int presetNode)
{
    const std::string n = name;
    using Node = typename Circuit::Node;
    // Every level is 0 or 1, in the state, on the indicators, in the traces.
    for (int node = 0; node < Circuit::kNodeCount; ++node) {
        const int32_t level = circuit.nodeLevel(static_cast<Node>(node));
        const int32_t shown = circuit.shownLevel(node);
        expect(level == 0 || level == 1,
               [&] { return n + " node " + std::to_string(node) + " at level " + std::to_string(level); });
        expect(shown == 0 || shown == 1,
               [&] { return n + " node " + std::to_string(node) + " shown as " + std::to_string(shown); });
        // What a node's indicators show is its present level, except that
        // choosing the encoder shows DD16 released ("1") until DD16 is next
        // evaluated.
        const bool preset = node == presetNode && shown == 1 && level == 0;
        expect(shown == level || preset,
               [&] { return n + " node " + std::to_string(node) + " shown as " + std::to_string(shown) +
                                " at level " + std::to_string(level); });
    }
    // While a lab task is open, the nodes that hold its answer are hidden.
    const std::set<int> answer = answerNodes(n == "encoder");
    for (int node : form ? answer : std::set<int>{})
        expect(form->hidden().hides(node),
               [&] { return n + " node " + std::to_string(node) + " shows the open lab task's answer"; });
    // Every indicator shows what its node's level says, in its colour, or
    // "?" while the lab hides it.
    for (const schematic::IndicatorPlace &p : form ? drawing.indicators : std::vector<schematic::IndicatorPlace>{}) {
        const Indicator *indicator = form->indicator(p.label);
        expect(indicator != nullptr,
               [&] { return n + " Label" + std::to_string(p.label) + " missing"; });
        const int32_t level = p.node == schematic::kNoNode ? 0 : circuit.shownLevel(p.node);
        const bool hidden = p.node != schematic::kNoNode && form->hidden().hides(p.node);
        const QString text = hidden ? QStringLiteral("?") : level == 1 ? QStringLiteral("1") : QStringLiteral("0");
        const QColor colour = hidden ? schematic::kConcealedInk : level == 1 ? schematic::kRed : schematic::kBlue;
        expect(indicator->text() == text && indicator->palette().color(QPalette::WindowText) == colour,
               [&] { return n + " Label" + std::to_string(p.label) + " shows " + indicator->text().toStdString() +
                                ", its node is at " + std::to_string(level); });
    }
    expect(!form || form->Button1->isEnabled() == circuit.stepEnabled(),
           [&] { return n + " \"Шаг\" does not follow the end of the word"; });

    // The trace columns: none past the last, and the diagram draws exactly
    // the steps taken.
    const int steps = circuit.steps();
    expect(steps >= 0 && steps <= kTraceColumns,
           [&] { return n + " step count " + std::to_string(steps) + " past the traces"; });
    for (size_t row = 0; row < circuit.state().traces.size(); ++row)
        for (int column = 1; column <= kTraceColumns; ++column) {
            const int32_t level = circuit.state().traces[row][static_cast<size_t>(column)];
            expect(level == 0 || level == 1,
                   [&] { return n + " trace " + std::to_string(row) + " column " +
                                    std::to_string(column) + " holds " + std::to_string(level); });
        }
    if (!diagram)
        return;
    const timing_diagram::Picture picture = diagram->content();
    expect(picture.data.stepCount == steps && timing_diagram::drawnColumns(picture.data.stepCount) == steps,
           [&] { return n + " diagram draws " + std::to_string(timing_diagram::drawnColumns(picture.data.stepCount)) +
                            " columns after " + std::to_string(steps) + " steps"; });
    if (diagram->isVisible())
        checkDiagramPixels(name, *diagram, circuit.state().traces, steps, picture.data.hiddenRows);
}

// What the diagram on view has painted: a white box in each drawn column
// whose level is 1, and none anywhere else, past the step count included.
void Exerciser::checkDiagramPixels(const char *name, DiagramScreen &diagram, std::span<const TraceRow> traces,
                                   int steps, const std::vector<int> &hiddenRows)
{
    const QImage window = diagram.screen()->grabWindow(diagram.winId()).toImage();
    const QPoint client = diagram.client()->mapTo(&diagram, QPoint(0, 0));
    for (size_t row = 0; row < traces.size(); ++row)
        for (int column = 1; column <= kTraceColumns; ++column) {
            const QRect cell = timing_diagram::cellAt(static_cast<int>(row) + 1, column).levelZero;
            const QPoint at = cell.center() + client;
            if (!window.rect().contains(at))
                continue;
            const bool white = window.pixelColor(at) == QColor(Qt::white);
            // A row the lab hides shows no level at all.
            const bool hidden = std::find(hiddenRows.begin(), hiddenRows.end(), static_cast<int>(row)) != hiddenRows.end();
            const bool one = column <= timing_diagram::shownColumns(steps) && !hidden &&
                             traces[row][static_cast<size_t>(column)] == 1;
            expect(white == one,
                   [&] { return std::string(name) + " diagram row " + std::to_string(row + 1) + " column " +
                                    std::to_string(column) + (white ? " painted 1" : " not painted 1") + " after " +
                                    std::to_string(steps) + " steps"; });
        }
}

// The decoder's word never mixes two words: once taken, the word it holds
// stays the same until its reset, whatever the dialogs are set to. A word
// with at most one error, received whole by a decoder that started from its
// reset state: the main memory holds the information bits of the word sent.
void Exerciser::checkReceivedWord()
{
    const DecoderCircuit &decoder = program_->decoder();
    const auto &held = decoder.heldWord();
    if (!held) {
        heldSeen_.reset();
        wordTracked_ = decoder.steps() == 0;
        return;
    }
    expect(!heldSeen_ || *heldSeen_ == *held, "the decoder's word changed under way");
    heldSeen_ = *held;
    if (!wordTracked_ || decoder.stepEnabled())
        return; // not yet received whole
    int errors = 0;
    for (int p = 1; p <= 7; ++p)
        errors += held->error[static_cast<size_t>(p)] != 0 ? 1 : 0;
    if (errors > 1)
        return;
    const std::array<int32_t, 4> memory = mainMemory(decoder.state()); // a7, a6, a5, a3
    const auto &sent = held->sent;
    for (size_t i = 0; i < 4; ++i) {
        const int p = kInformationPositions[i];
        expect(memory[i] == sent[static_cast<size_t>(p)],
               [&] { return "main memory holds " + std::to_string(memory[0]) + std::to_string(memory[1]) +
                                std::to_string(memory[2]) + std::to_string(memory[3]) + " (a7 a6 a5 a3) after a word with " +
                                std::to_string(errors) + " error(s) whose information bits were " + std::to_string(sent[1]) +
                                std::to_string(sent[2]) + std::to_string(sent[3]) + std::to_string(sent[5]); });
    }
    ++wordsChecked_;
    wordTracked_ = false; // checked once
}

// The word panel stands beside the circuit screen on view when it is turned
// on, nowhere else, and tells the step the circuit is at.
void Exerciser::checkPanels()
{
    for (ScreenId id : {Form1, Form3}) {
        const auto *f = made<SchematicScreen>(id);
        if (!f)
            continue;
        const std::string name = "Form" + std::to_string(id);
        const bool on = f->isVisible() && f->panelItem->isChecked();
        expect(f->panel->isVisible() == on,
               [&] { return name + (on ? "'s panel is not on view" : "'s panel is on view"); });
        if (!on)
            continue;
        const int steps = id == Form1 ? program_->encoder().steps() : program_->decoder().steps();
        // The step count of the lab's word-length task is its answer.
        const bool stepsHidden = id == Form3 && labTask() == lab::Task::WordLength;
        expect(f->hidden().hidesSteps() == stepsHidden,
               [&] { return name + (stepsHidden ? " shows" : " hides") + " the step count"; });
        expect(f->panel->text().step == QCoreApplication::translate("EncoderPanel", "Шаг %1")
                                            .arg(stepsHidden ? QStringLiteral("?") : QString::number(steps)),
               [&] { return name + "'s panel says " + f->panel->text().step.toStdString() + " at step " + std::to_string(steps); });
    }
}

// The dialogs keep the word and the error as clicked.
void Exerciser::checkWordSetup()
{
    const WordSetup &words = program_->words();
    std::array<int32_t, 8> bits{};
    for (int p : kInformationPositions)
        bits[static_cast<size_t>(p)] = codeClicks_[static_cast<size_t>(p)] % 2;
    bits[4] = bits[3] ^ bits[2] ^ bits[1];
    bits[6] = bits[5] ^ bits[2] ^ bits[1];
    bits[7] = bits[5] ^ bits[3] ^ bits[1];
    const WordDialog *f6 = made<WordDialog>(Form6);
    const WordDialog *f7 = made<WordDialog>(Form7);
    for (int p = 1; p <= 7; ++p) {
        const auto i = static_cast<size_t>(p);
        const QString digit = bits[i] == 1 ? QStringLiteral("1") : QStringLiteral("0");
        expect(words.shownCodeBit(p) == bits[i] && (!f6 || f6->digit(p)->text() == digit),
               [&] { return "the code word dialog shows " + std::to_string(words.shownCodeBit(p)) + " at position " +
                                std::to_string(p) + ", clicked to " + std::to_string(bits[i]); });
        const int32_t error = errorClicks_[i] % 2;
        expect(words.errorBit(p) == error && (!f7 || f7->digit(p)->text() == (error == 1 ? "1" : "0")),
               [&] { return "the error vector dialog shows " + std::to_string(words.errorBit(p)) + " at position " +
                                std::to_string(p) + ", clicked to " + std::to_string(error); });
    }
}

// The encoder's boxes keep their ticks, on the screen and in the circuit.
void Exerciser::checkEncoderBits()
{
    const EncoderCircuit &e = program_->encoder();
    const bool bits[] = {e.checkBox1, e.checkBox4, e.checkBox3, e.checkBox2};
    for (size_t bit = 0; bit < 4; ++bit)
        expect(bits[bit] == ticks_[bit],
               [&] { return "encoder bit " + std::to_string(bit) + " lost its tick"; });
    if (!nav().made(Form1))
        return;
    TForm1 &f = program_->form1();
    const QCheckBox *boxes[] = {f.CheckBox1, f.CheckBox4, f.CheckBox3, f.CheckBox2};
    for (size_t bit = 0; bit < 4; ++bit)
        expect(boxes[bit]->isChecked() == ticks_[bit],
               [&] { return "encoder box " + std::to_string(bit) + " lost its tick"; });
}

std::set<int> Exerciser::answerNodes(bool encoder)
{
    if (!labTask())
        return {};
    using E = EncoderState::Node;
    using D = DecoderState::Node;
    const lab::Part part = *program_->lab().work()->current();
    const std::set<int> memory{static_cast<int>(D::dd8Out), static_cast<int>(D::dd9Out), static_cast<int>(D::dd10Out),
                               static_cast<int>(D::dd11Out)};
    std::set<int> syndrome{static_cast<int>(D::dd1Out), static_cast<int>(D::dd2Out), static_cast<int>(D::dd3Out)};
    syndrome.insert(memory.begin(), memory.end());
    switch (*labTask()) {
    case lab::Task::Encoding:
        return encoder ? std::set<int>{static_cast<int>(E::dd6Out), static_cast<int>(E::dd7Out),
                                       static_cast<int>(E::dd8Out)}
                       : std::set<int>{};
    case lab::Task::Decoding: return encoder ? std::set<int>{} : part == lab::Part::Syndrome ? syndrome : memory;
    case lab::Task::TwoErrors: return encoder ? std::set<int>{} : syndrome;
    case lab::Task::Prediction:
    case lab::Task::WordLength: break;
    }
    return {};
}

std::optional<lab::Task> Exerciser::labTask()
{
    if (!nav().made(FormLab) || !program_->lab().work() || !program_->lab().work()->current())
        return std::nullopt;
    return lab::taskOf(*program_->lab().work()->current());
}

void Exerciser::takeInLabSettings()
{
    const EncoderCircuit &e = program_->encoder();
    ticks_ = {e.checkBox1 != 0, e.checkBox4 != 0, e.checkBox3 != 0, e.checkBox2 != 0};
    const WordSetup &words = program_->words();
    for (int p = 1; p <= 7; ++p) {
        codeClicks_[static_cast<size_t>(p)] = words.shownCodeBit(p);
        errorClicks_[static_cast<size_t>(p)] = words.errorBit(p);
    }
    const DecoderCircuit &d = program_->decoder();
    heldSeen_ = d.heldWord();
    wordTracked_ = wordTracked_ || d.steps() == 0;
}

// What the lab shows is what its work file on disk says, after every action:
// closing or killing the program loses no answer.
void Exerciser::checkLab()
{
    if (!nav().made(FormLab))
        return;
    const LabScreen &f = program_->lab();
    const lab::Work *work = f.work();
    if (!work)
        return;
    // The file is read every time; it is parsed again only when its bytes
    // are not those parsed last (the same bytes read as the same work).
    QFile file(f.workPath());
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!lastWorkFile_ || lastWorkFile_->path != f.workPath() || lastWorkFile_->bytes != bytes || bytes.isEmpty()) {
        QString problem;
        std::optional<lab::Work> read = lab::load(f.workPath(), &problem);
        expect(read.has_value(), [&] { return "the lab's work file cannot be read: " + problem.toStdString(); });
        lastWorkFile_ = WorkFile{f.workPath(), bytes, std::move(*read)};
    }
    const lab::Work &onDisk = lastWorkFile_->work;
    expect(onDisk == *work,
           [&] { return "the work file " + f.workPath().toStdString() + " differs from what the lab shows"; });
    ++labFilesChecked_;
    int answers = 0;
    for (const lab::Part part : work->parts())
        answers += static_cast<int>(work->tries(part).size());
    mostLabAnswers_ = std::max(mostLabAnswers_, answers);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    uint64_t seed = 1;
    long actions = 1000;
    bool trace = false;
    QString language = QStringLiteral("ru");
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--actions" && i + 1 < argc)
            actions = std::strtol(argv[++i], nullptr, 10);
        else if (a == "--trace")
            trace = true;
        else if (a == "--lang" && i + 1 < argc && (argv[i + 1] == std::string("ru") || argv[i + 1] == std::string("en")))
            language = QString::fromLatin1(argv[++i]);
        else {
            std::fprintf(stderr, "usage: exerciser [--seed N] [--actions M] [--trace] [--lang ru|en]\n");
            return 2;
        }
    }
    // The offscreen platform's notices about what it cannot do (raise a
    // window, grab the keyboard) would drown a report.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type == QtWarningMsg && (text.startsWith(QLatin1String("This plugin does not support")) ||
                                     text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))))
            return;
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
        if (type == QtFatalMsg)
            std::abort();
    });
    // The lab writes its work files into a data folder of the run's own.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    applyDesktopLook(app);
    useLanguage(language);
    Exerciser exerciser(seed);
    return exerciser.run(actions, trace) ? 0 : 1;
}

#include "exerciser.moc"
