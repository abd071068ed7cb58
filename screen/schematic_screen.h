#pragma once

#include "screen/screen.h"

#include <cstdint>
#include <map>
#include <vector>

class Circuit;
class Indicator;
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

private:
    Circuit &circuit_;
    std::map<int, Indicator *> indicators_;
    std::map<int, std::vector<Indicator *>> byNode_;
};
