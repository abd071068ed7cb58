#pragma once

#include "screen/screen.h"

#include <cstdint>
#include <map>
#include <vector>

class Circuit;
class Indicator;
class QAction;
class QPushButton;
class QRect;
namespace schematic {
struct Schematic;
}

// A circuit screen: its schematic drawn underneath every control, an
// indicator on every modelled node, and the step button "Шаг". The circuit
// reports node levels; the schematic's declaration says which indicators
// show each node.
class SchematicScreen : public Screen {
    Q_OBJECT
public:
    SchematicScreen(Navigation &nav, ScreenId id, const ScreenDesign &design, const schematic::Schematic &drawing,
                    Circuit &circuit);

    QPushButton *Button1 = nullptr; // "Шаг"

    // The indicator of LabelN, or nullptr.
    Indicator *indicator(int label) const;
    // "1" in red or "0" in blue on every indicator of the node.
    void showLevel(int node, int32_t level);

    // Takes back the last step of this word: every indicator, "Шаг" and the
    // diagram as they were before it. Nothing happens at the word's start.
    void stepBack();

    // The keys of the screen, wherever the focus is in it: one step (Enter,
    // Return, Right arrow) and one step back (Backspace, Left arrow, Ctrl+Z).
    QAction *stepKeys = nullptr;
    QAction *stepBackKeys = nullptr;

protected:
    // Places "Шаг"; a click on it steps the circuit.
    QPushButton *makeStepButton(const QRect &geometry);
    // "Шаг": one manual step.
    void stepManually();
    // "Автоматический": the run to the end of the word, or the refusal once
    // "Шаг" has been used in this word.
    void runAutomatically();
    // The step button follows the circuit's end-of-word signal.
    void syncStepButton();
    // The menu's keys: F5 on the automatic run (shown in the menu), F2 on the
    // diagram, F1 on the help; and the tooltip of "Шаг" that names every key.
    // `more` adds the screen's own keys to the tooltip.
    void bindMenuKeys(QAction *automatic, QAction *diagram, QAction *help, const QString &more = {});

    void showEvent(QShowEvent *event) override;

private:
    Circuit &circuit_;
    std::map<int, Indicator *> indicators_;
    std::map<int, std::vector<Indicator *>> byNode_;
};
