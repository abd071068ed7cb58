#pragma once

#include "screen/accessibility.h"
#include "screen/lesson_settings.h"
#include "screen/screen.h"
#include "screen/word_panel.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class Circuit;
class HiddenLevels;
class Indicator;
class PredictionMark;
class PacedPlay;
class QAction;
class QMenu;
class QPushButton;
namespace schematic {
struct Schematic;
class SchematicView;
}

// A circuit screen: its schematic drawn underneath every control, an
// indicator on every modelled node, and the step button "Шаг". The circuit
// reports node levels; the schematic's declaration says which indicators
// show each node. The pointer resting on a wire or on an indicator lights the
// net and tells its signal and present level; resting on a chip, it tells the
// chip's role.
class SchematicScreen : public Screen {
    Q_OBJECT
public:
    // `hidden`: the levels the lab keeps from view on this circuit.
    SchematicScreen(Navigation &nav, ScreenId id, const ScreenDesign &design, const schematic::Schematic &drawing,
                    Circuit &circuit, LessonSettings &lesson, const HiddenLevels &hidden);

    QPushButton *Button1 = nullptr; // "Шаг"

    // The indicator of LabelN, or nullptr.
    Indicator *indicator(int label) const;
    // "1" in red or "0" in blue on every indicator of the node, or "?"
    // while the lab hides it.
    void showLevel(int node, int32_t level);
    // Every indicator as the circuit last showed its node, and "Шаг" as the
    // circuit's word stands.
    void showCircuitLevels();

    // Takes back the last step of this word: every indicator, "Шаг" and the
    // diagram as they were before it. Nothing happens at the word's start.
    void stepBack();

    // The keys of the screen, wherever the focus is in it: one step (Enter,
    // Return, Right arrow) and one step back (Backspace, Left arrow, Ctrl+Z).
    QAction *stepKeys = nullptr;
    QAction *stepBackKeys = nullptr;
    // The keypad's Enter and arrows (4, 6) do nothing: a screen reader's.
    QAction *keypadKeys = nullptr;

    // Shift+F5 plays the rest of the word, one "Шаг" per interval; "+" and
    // "-" change the pace, anything else stops it, and so do the end of the
    // word and leaving the screen.
    QAction *playKeys = nullptr;
    PacedPlay *play = nullptr;

    // The menu "Урок", after the screen's own items: the lesson tools, each
    // with its key.
    QMenu *lessonMenu = nullptr;
    // "Ход передачи" (F3): the word panel beside the screen, on or off.
    QAction *panelItem = nullptr;
    // "Лабораторная работа" (Ctrl+L): the lab window in place of this screen.
    QAction *labItem = nullptr;
    // "Сохранить сценарий…" (Ctrl+S) and "Открыть сценарий…" (Ctrl+O): a
    // lesson scenario written from what the circuits hold now, or opened in
    // their place; the program gives what each does.
    QAction *saveScenarioItem = nullptr;
    QAction *openScenarioItem = nullptr;
    std::function<void()> saveScenario;
    std::function<void()> openScenario;
    // "Как работать с программой": the guide to the program's keys and tools.
    QAction *guideItem = nullptr;
    WordPanel *panel = nullptr;
    // What the panel says now.
    virtual PanelText panelText() const = 0;
    // Shows or hides the panel as the lesson settings say, and brings its
    // text up to date, the lesson's title and note at its top.
    void refreshPanel();
    // The circuit was set anew from outside (a lesson scenario opened): the
    // indicators, "Шаг", the lit net and the panel show it, without news for
    // a screen reader; whoever follows the steps is told.
    void circuitSetAnew();

    // A prediction of the next step (the lab's): the indicators of the nodes
    // show "?" until the student sets each to 0 or 1; "Шаг" refuses until
    // every one is set, then steps, marks each prediction against the level
    // the step left and hands the predictions to `done`. The automatic run
    // and the play refuse while a prediction waits; a step back drops it.
    // The verdicts of the last prediction stay until the next step (or step
    // back), beside the "?" of a prediction asked at once after it.
    using PredictionDone = std::function<void(const std::vector<int32_t> &predicted)>;
    void askPrediction(const std::vector<int> &nodes, PredictionDone done);
    void dropPrediction();
    bool predicting() const { return static_cast<bool>(predictionDone_); }
    // The "?" of the prediction asked; the verdicts of the last one.
    const std::vector<PredictionMark *> &predictionMarks() const { return marks_; }
    const std::vector<PredictionMark *> &verdictMarks() const { return verdicts_; }

    // The schematic's canvas.
    schematic::SchematicView *canvas() const { return canvas_; }
    // The tooltip of a net: its signal and the level it carries now, "1" or
    // "0", as the indicator standing on it shows it, as the drawing fixes it
    // (a supply) or as the check box at its free end is set.
    QString netText(int net) const;

    // What a screen reader reads of the drawing: each node that an indicator
    // shows, named as its net's tooltip names the signal, with the place of
    // its indicator. A node shown by several indicators is read once.
    using ReadNode = accessibility::ReadNode;
    const std::vector<ReadNode> &readNodes() const { return readNodes_; }
    // The level the circuit shows on a node: 0 or 1.
    int32_t nodeLevel(int node) const;
    // The node's level as the screen shows it: "0", "1", or "?" while the
    // lab hides it.
    QString levelText(int node) const;
    // The step count as the screen shows it: "?" while the lab hides it.
    QString stepsText() const;
    const HiddenLevels &hidden() const { return hidden_; }
    // What the last step changed, as a screen reader is told it: the step
    // number and each node read out whose level changed, with its new level
    // ("Шаг 12: DD14 выход 1, DD11 выход 0."); after an automatic run, the
    // step and the nodes at 1. Empty before the first step of a word.
    QString stepAnnouncement() const { return announcement_; }

    // The level that a control of the circuit (the encoder's information
    // bits) drives into the free end of a wire at `pixel`, as the circuit
    // holds it; none where no control stands.
    virtual std::optional<int32_t> freeEndLevel(QPoint pixel) const
    {
        Q_UNUSED(pixel);
        return std::nullopt;
    }

    // The step button follows the circuit's end-of-word signal; called again
    // by whoever resets the circuit while the screen is hidden.
    void syncStepButton();

protected:
    // Places "Шаг"; a click on it steps the circuit.
    QPushButton *makeStepButton(const QRect &geometry);
    // "Шаг": one manual step.
    void stepManually();
    // "Автоматический": the run to the end of the word, or the refusal once
    // "Шаг" has been used in this word.
    void runAutomatically();
    // The menu's keys: F5 on the automatic run (shown in the menu), F2 on the
    // diagram, F1 on the help; and the tooltip of "Шаг" that names every key.
    // `more` adds the screen's own keys to the tooltip.
    void bindMenuKeys(QAction *automatic, QAction *diagram, QAction *help, const QString &more = {});

    // Appends the menu "Урок" with the word panel's item; a screen adds its
    // own lesson items after it, then the common ones that close the menu
    // (addLessonFileItems: the scenarios and the guide).
    void makeLessonMenu();
    void addLessonFileItems();
    // The panel's note on the pace while a word plays, empty otherwise.
    QString paceNote() const;

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // The keys are told in full on the first focus of "Шаг" only.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A step changed the levels: the lit net stays lit under a pointer that
    // has not moved, and its tooltip tells the new level; the panel follows.
    // What a step is told as: a step (one step, or one back), the end of an
    // automatic run, or nothing at all.
    enum class News { Step, Run, Quiet };
    void afterStep(News news = News::Step);

signals:
    // The circuit's step changed: a step, a step back, an automatic run or a
    // played step.
    void stepped();

private:
    // The marks of the prediction asked go, and with `verdicts` those of the
    // last one.
    void clearMarks(bool verdicts = true);

    Circuit &circuit_;
    LessonSettings &lesson_;
    const HiddenLevels &hidden_;
    schematic::SchematicView *canvas_;
    std::map<int, Indicator *> indicators_;
    std::map<int, std::vector<Indicator *>> byNode_;
    std::vector<PredictionMark *> marks_;
    std::vector<PredictionMark *> verdicts_;
    std::vector<int> predictedNodes_;
    PredictionDone predictionDone_;
    std::map<int, int> nodeOfLabel_;
    std::map<int, QPoint> nodePlace_;
    std::vector<ReadNode> readNodes_;
    // The levels of readNodes_ as the last announcement left them.
    std::vector<int32_t> heard_;
    QString announcement_;
    // The verdicts of the prediction the step being told has proved.
    QString verdictNews_;
    int heardSteps_ = 0;
    // Tells a screen reader what the step changed: a value change of every
    // node read out whose level changed, and the step's news spoken at
    // once (accessibility::announce), unless the circuit stood still.
    void announceLevels(News news);
    // The accessible name of a prediction mark over `node`.
    QString predictionName(int node) const;
};
