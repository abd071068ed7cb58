#include "app/program.h"

#include "app/operation_choice.h"
#include "app/pictures.h"
#include "app/single_instance.h"
#include "app/start_screen.h"
#include "decoder/decoder_diagram_screen.h"
#include "decoder/decoder_screen.h"
#include "encoder/encoder_diagram_screen.h"
#include "encoder/encoder_screen.h"
#include "help/guide_screen.h"
#include "help/help_screen.h"
#include "screen/messages.h"
#include "screen/lesson_scenario.h"
#include "screen/diagram_file.h"
#include "draw/fonts.h"
#include "wordsetup/code_word_dialog.h"
#include "wordsetup/error_vector_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QGuiApplication>
#include <QRegularExpression>

#include <algorithm>

Program::Program(std::optional<LabStart> lab) : labStart_(std::move(lab))
{
    // Every window of the program, message boxes included, carries the main icon.
    QGuiApplication::setWindowIcon(pictures::mainIcon());
    // Whole words at a fractional scale, in the application's font too.
    fonts::fitApplicationFont();
    // A new program remembers no folder of a saved picture.
    diagram_file::lastSave() = {};

    // The start screen first, it is the main window. Each other screen is
    // made when it is first asked for (a few milliseconds, below a frame)
    // and shows the state it finds, which the circuits, the word and the
    // lesson settings below hold from the start: so every screen behaves as
    // if made at start, and a student who stays at the start screen holds
    // only that screen in memory.
    form10_ = std::make_unique<TForm10>(nav_);
    nav_.addLater(Form4, [this] { form4_ = std::make_unique<TForm4>(nav_, encoder_, decoder_); });
    nav_.addLater(Form1, [this] {
        form1_ = std::make_unique<TForm1>(nav_, encoder_, decoder_, words_, lesson_, encoderHidden_);
        form1_->saveScenario = [this] { saveScenarioFrom(Form1); };
        form1_->openScenario = [this] { openScenarioFrom(Form1); };
    });
    nav_.addLater(Form2, [this] { form2_ = std::make_unique<TForm2>(nav_, encoder_, encoderHidden_); });
    nav_.addLater(Form3, [this] {
        form3_ = std::make_unique<TForm3>(nav_, decoder_, words_, lesson_, decoderHidden_);
        form3_->saveScenario = [this] { saveScenarioFrom(Form3); };
        form3_->openScenario = [this] { openScenarioFrom(Form3); };
    });
    nav_.addLater(Form5, [this] { form5_ = std::make_unique<TForm5>(nav_, decoder_, decoderHidden_); });
    // A word accepted after the decoder's word has ended starts at once.
    nav_.addLater(Form6, [this] {
        form6_ = std::make_unique<TForm6>(nav_, words_);
        form6_->accepted = [this] { decoder_.startNewWordIfEnded(); };
    });
    nav_.addLater(Form7, [this] {
        form7_ = std::make_unique<TForm7>(nav_, words_);
        form7_->accepted = [this] { decoder_.startNewWordIfEnded(); };
    });
    nav_.addLater(Form8, [this] { form8_ = std::make_unique<TForm8>(nav_); });
    nav_.addLater(Form9, [this] { form9_ = std::make_unique<TForm9>(nav_); });
    nav_.addLater(FormGuide1, [this] { guide1_ = std::make_unique<GuideScreen>(nav_, Form1); });
    nav_.addLater(FormGuide3, [this] { guide3_ = std::make_unique<GuideScreen>(nav_, Form3); });
    nav_.addLater(FormGuide10, [this] { guide10_ = std::make_unique<GuideScreen>(nav_, Form10); });
    nav_.addLater(FormLab, [this] {
        lab_ = std::make_unique<LabScreen>(nav_, encoder_, decoder_, labBench_, labStart_.value_or(LabStart{}));
    });
}

Program::~Program() = default;

GuideScreen &Program::guide(ScreenId from)
{
    switch (guideOf(from)) {
    case FormGuide1: return made(guide1_, FormGuide1);
    case FormGuide3: return made(guide3_, FormGuide3);
    default: return made(guide10_, FormGuide10);
    }
}

lesson::Scenario Program::scenarioNow(ScreenId circuit) const
{
    lesson::Scenario s;
    s.circuit = circuit == Form3 ? lesson::Scenario::Circuit::Decoder : lesson::Scenario::Circuit::Encoder;
    s.info = (encoder_.checkBox2 ? 8 : 0) | (encoder_.checkBox3 ? 4 : 0) | (encoder_.checkBox4 ? 2 : 0) |
             (encoder_.checkBox1 ? 1 : 0);
    // The word on the line: the one the decoder holds, or else the dialogs'.
    const DecoderCircuit::Transmission word = decoder_.wordOnTheLine();
    s.sent = word.sent;
    s.error = word.error;
    s.panel = lesson_.panelShown;
    s.title = lesson_.title;
    s.note = lesson_.note;
    // Automatic runs repeated after the end of a word add steps: the word's
    // end is the step kept.
    const int steps = s.circuit == lesson::Scenario::Circuit::Encoder ? encoder_.steps() : decoder_.steps();
    s.step = std::min(steps, lesson::wordLength(s));
    return s;
}

void Program::takeScenario(const lesson::Scenario &s)
{
    // The encoder: a new word of the scenario's information bits.
    encoder_.encoderReset();
    encoder_.checkBox2 = (s.info & 8) != 0;
    encoder_.checkBox3 = (s.info & 4) != 0;
    encoder_.checkBox4 = (s.info & 2) != 0;
    encoder_.checkBox1 = (s.info & 1) != 0;
    // The decoder: as "Выход", then the word set in the dialogs and its
    // error accepted.
    decoder_.decoderReset();
    words_.clear();
    for (int p = 1; p <= 7; ++p)
        if (WordSetup::isInformationPosition(p) && s.sent[static_cast<size_t>(p)] == 1)
            words_.clickCodeBit(p);
    bool error = false;
    for (int p = 1; p <= 7; ++p)
        if (s.error[static_cast<size_t>(p)] == 1) {
            words_.clickErrorBit(p);
            error = true;
        }
    if (error)
        words_.acceptError();
    lesson_.panelShown = s.panel;
    lesson_.title = s.title;
    lesson_.note = s.note;

    // The operation choice of the circuit on view, then its steps.
    Circuit *stepped = nullptr;
    if (s.circuit == lesson::Scenario::Circuit::Encoder) {
        decoder_.presetForEncoderChoice();
        encoder_.presetForEncoderChoice();
        stepped = &encoder_;
    } else {
        decoder_.presetForDecoderChoice();
        stepped = &decoder_;
    }
    for (int i = 0; i < s.step && stepped->stepEnabled(); ++i)
        stepped->manualStep();

    // Both screens, where made, show what their circuits hold now.
    if (nav_.made(Form1)) {
        form1_->showInformationBits();
        form1_->circuitSetAnew();
    }
    if (nav_.made(Form3))
        form3_->circuitSetAnew();
    nav_.go(s.circuit == lesson::Scenario::Circuit::Encoder ? Move::ScenarioToEncoder : Move::ScenarioToDecoder);
}

bool Program::openScenarioFile(const QString &path, QWidget *parent)
{
    QString message;
    const std::optional<lesson::Scenario> s = lesson::load(path, &message);
    if (!parent)
        for (ScreenId id : nav_.visibleScreens())
            parent = nav_.screen(id);
    if (!s) {
        showInformation(parent, message);
        return false;
    }
    scenarioFolder_ = QFileInfo(path).absolutePath();
    takeScenario(*s);
    return true;
}

void Program::saveScenarioFrom(ScreenId circuit)
{
    QWidget *parent = nav_.screen(circuit);
    const std::optional<LessonNotes> notes = askLessonNotes(parent, {lesson_.title, lesson_.note});
    if (!notes)
        return;
    lesson::Scenario s = scenarioNow(circuit);
    s.title = notes->title.left(lesson::kLongestTitle);
    s.note = notes->note.left(lesson::kLongestNote);
    const QStringList filters{QCoreApplication::translate("Program", "Сценарий урока тренажёра кода Хэмминга (*.hamming)")};
    QString name = s.title;
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral(" "));
    if (name.trimmed().isEmpty())
        name = QCoreApplication::translate("Program", "Урок");
    const QString folder = scenarioFolder_.isEmpty() ? QDir::homePath() : scenarioFolder_;
    const SaveFileChoice choice =
        askSaveFileName(parent, QCoreApplication::translate("Program", "Сохранить сценарий"),
                        QDir(folder).filePath(name.trimmed() + QStringLiteral(".hamming")), filters);
    if (choice.path.isEmpty())
        return;
    const QString path = savedFileName(choice.path, choice.filter, filters);
    if (const QString failure = lesson::save(s, path); !failure.isEmpty()) {
        showInformation(parent, failure);
        return;
    }
    scenarioFolder_ = QFileInfo(path).absolutePath();
    // The panel shows the title and note saved.
    lesson_.title = s.title;
    lesson_.note = s.note;
    static_cast<SchematicScreen *>(nav_.screen(circuit))->refreshPanel();
}

void Program::openScenarioFrom(ScreenId circuit)
{
    QWidget *parent = nav_.screen(circuit);
    const QString folder = scenarioFolder_.isEmpty() ? QDir::homePath() : scenarioFolder_;
    const QString path = askOpenFileName(parent, QCoreApplication::translate("Program", "Открыть сценарий"), folder,
                                         {QCoreApplication::translate("Program", "Сценарий урока тренажёра кода Хэмминга (*.hamming)"),
                                          QCoreApplication::translate("Program", "Все файлы (*)")});
    if (path.isEmpty())
        return;
    openScenarioFile(path, parent);
}

void Program::start()
{
    if (labStart_)
        nav_.Show(FormLab);
    else
        nav_.Show(Form10);
}

void Program::comeForward()
{
    QWidget *active = nullptr;
    for (ScreenId id : nav_.visibleScreens()) {
        QWidget *w = nav_.screen(id);
        if (w->isMinimized())
            w->showNormal();
        w->raise();
        active = w;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->raise();
        active = modal;
    }
    if (active)
        active->activateWindow();
}

void Program::openHandedOver(const QString &file)
{
    comeForward();
    if (file.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(file);
    // Whatever waits for an answer keeps it: the message comes over it.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        showInformation(modal, QCoreApplication::translate("Program", "Файл «%1» не открыт: сначала закройте окно «%2».")
                                   .arg(shown, modal->windowTitle()));
        return;
    }
    QWidget *parent = nullptr;
    for (ScreenId id : nav_.visibleScreens())
        parent = nav_.screen(id);
    if (!SingleInstance::openableFile(file)) {
        showInformation(parent, QCoreApplication::translate("Program", "Файл «%1» не открыт: это не обычный файл или его "
                                                            "нельзя прочитать.")
                                    .arg(shown));
        return;
    }
    const lab::Work *work = lab_ ? lab_->work() : nullptr;
    if (lesson::isScenarioFile(file)) {
        // The scenario would set the circuits the lab's task works on.
        if (work && work->current()) {
            showInformation(parent, QCoreApplication::translate("Program", "Идёт лабораторная работа, поэтому сценарий «%1» не "
                                                                "открыт. Откройте его, когда работа будет закончена.")
                                        .arg(shown));
            return;
        }
        // The lab on view (at its sign-in, or its work done) is closed as
        // its "Закрыть" closes it, for the scenario's circuit to take its
        // place; a file that cannot be read leaves it on view.
        if (lab_ && lab_->isVisible() && lesson::load(file, nullptr))
            nav_.go(Move::LeaveLab);
        openScenarioFile(file);
        return;
    }
    if (work) {
        // The lab keeps one work while the program runs; it stays on view.
        if (!nav_.screen(FormLab)->isVisible())
            showLab();
        showInformation(nav_.screen(FormLab),
                        QCoreApplication::translate("Program", "В лабораторной работе уже открыта работа из файла «%2», "
                                                    "поэтому файл «%1» не открыт. Чтобы открыть его, закройте программу "
                                                    "и откройте файл снова.")
                            .arg(shown, QDir::toNativeSeparators(lab_->workPath())));
        return;
    }
    // The lab takes the file up as on the command line: made now with it,
    // or, made already and waiting at the sign-in, given it there and shown
    // anew, which brings up its work page as opening the lab does.
    if (lab_) {
        if (lab_->isVisible())
            nav_.Hide(FormLab);
        lab_->takeUp(file);
    } else {
        labStart_ = LabStart{file, {}, {}, {}, 0};
        lab();
    }
    showLab();
}

void Program::showLab()
{
    if (nav_.screen(FormLab)->isVisible())
        return;
    const std::vector<ScreenId> shown = nav_.visibleScreens();
    // From a circuit the lab opens as its menu opens it; from anywhere else
    // it takes the place of the screens on view, as at a start with the lab.
    if (shown == std::vector<ScreenId>{Form1} || shown == std::vector<ScreenId>{Form3}) {
        nav_.go(shown.front() == Form1 ? Move::EncoderToLab : Move::DecoderToLab);
        return;
    }
    nav_.Show(FormLab);
    for (ScreenId id : shown)
        nav_.Hide(id);
}
