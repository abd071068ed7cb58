#pragma once

#include "app/lab_bench.h"
#include "lab/lab_screen.h"
#include "model/decoder_circuit.h"
#include "model/encoder_circuit.h"
#include "screen/hidden_levels.h"
#include "screen/lesson_scenario.h"
#include "screen/lesson_settings.h"
#include "screen/navigation.h"
#include "model/word_setup.h"

#include <memory>
#include <optional>

class QObject;

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class LabScreen;
class GuideScreen;
class QWidget;

// The running program: the two circuits, the received word, the navigation and
// the ten screens, all kept until the end. The one place that knows them all:
// each screen is given what it uses.
//
// Only the start screen is made before it shows; each of the others is made
// when something first asks for it (a handler showing it, a test reaching for
// it). A screen shows the state as it finds it, so each behaves as if made at
// start.
class Program {
public:
    // `lab`: the lab window opens in place of the start screen, taking up the
    // file or the student and variant given.
    explicit Program(std::optional<LabStart> lab = std::nullopt);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Shows the start screen.
    void start();
    // Brings the screens on view (and a message or dialog over them) to the
    // front of the desktop, the current one active.
    void comeForward();
    // A later start of the program was given `file` (empty when none): the
    // screens come forward and the file opens as the command line opens it,
    // a lesson scenario as the lesson, any other file as a work in the lab.
    // Nothing the user is doing is dropped for it: while a dialog waits for
    // an answer, while a lab work is under way, or while the lab holds a
    // work and the file is another work, the file is not opened and a
    // message names it and says why. A path that is not a regular file this
    // user can read is not opened either.
    void openHandedOver(const QString &file);

    Navigation &navigation() { return nav_; }
    EncoderCircuit &encoder() { return encoder_; }
    DecoderCircuit &decoder() { return decoder_; }
    WordSetup &words() { return words_; }

    TForm1 &form1() { return made(form1_, Form1); }
    TForm2 &form2() { return made(form2_, Form2); }
    TForm3 &form3() { return made(form3_, Form3); }
    TForm4 &form4() { return made(form4_, Form4); }
    TForm5 &form5() { return made(form5_, Form5); }
    TForm6 &form6() { return made(form6_, Form6); }
    TForm7 &form7() { return made(form7_, Form7); }
    TForm8 &form8() { return made(form8_, Form8); }
    TForm9 &form9() { return made(form9_, Form9); }
    TForm10 &form10() { return *form10_; }
    LabScreen &lab() { return made(lab_, FormLab); }
    // "Как работать с программой" as opened from Form1, Form3 or Form10.
    GuideScreen &guide(ScreenId from);
    const LessonSettings &lessonSettings() const { return lesson_; }

    // Lesson scenarios. What the circuits hold now, with `circuit` (Form1 or
    // Form3) on view.
    lesson::Scenario scenarioNow(ScreenId circuit) const;
    // Sets everything as the scenario says, as the operation choice would,
    // steps its circuit to the step saved with the ordinary step and shows
    // that circuit's screen.
    void takeScenario(const lesson::Scenario &scenario);
    // Opens a scenario file (the command line's, the menu's): a file that
    // cannot be read is left as it was and named in a message over `parent`
    // (the screen on view when null); false then.
    bool openScenarioFile(const QString &path, QWidget *parent = nullptr);
    // The menu "Урок" of a circuit screen: "Сохранить сценарий…" asks the
    // title and note, then the file name, and writes the scenario;
    // "Открыть сценарий…" asks the file and opens it.
    void saveScenarioFrom(ScreenId circuit);
    void openScenarioFrom(ScreenId circuit);

private:
    template <class Form>
    Form &made(const std::unique_ptr<Form> &form, ScreenId id)
    {
        if (!form)
            nav_.screen(id);
        return *form;
    }

    // The state outlives the screens that show it: members are destroyed in
    // reverse order.
    Navigation nav_;
    WordSetup words_;
    EncoderCircuit encoder_;
    DecoderCircuit decoder_{words_};
    LessonSettings lesson_;
    // The levels the lab keeps from view on each circuit while a task asks them.
    HiddenLevels encoderHidden_;
    HiddenLevels decoderHidden_;
    // The lab's hold on the circuits' screens.
    friend class LabBench;
    LabBench labBench_{*this};

    std::unique_ptr<TForm10> form10_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm5> form5_;
    std::unique_ptr<TForm6> form6_;
    std::unique_ptr<TForm7> form7_;
    std::unique_ptr<TForm8> form8_;
    std::unique_ptr<TForm9> form9_;
    std::unique_ptr<LabScreen> lab_;
    std::unique_ptr<GuideScreen> guide1_;
    std::unique_ptr<GuideScreen> guide3_;
    std::unique_ptr<GuideScreen> guide10_;
    // Where the scenario dialogs start: the folder of the scenario last
    // saved or opened.
    QString scenarioFolder_;
    std::optional<LabStart> labStart_;

    // The lab on view in place of the screens shown now.
    void showLab();
};
