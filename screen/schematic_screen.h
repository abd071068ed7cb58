#pragma once

#include "screen/screen.h"

#include <cstdint>
#include <map>

class Indicator;
namespace schematic {
struct Schematic;
}

// A circuit screen: its schematic drawn underneath every control, and an
// indicator on every modelled node, which the circuit sets through showLevel.
class SchematicScreen : public Screen {
    Q_OBJECT
public:
    SchematicScreen(Navigation &nav, ScreenId id, const ScreenDesign &design,
                    const schematic::Schematic &drawing);

    // The indicator of LabelN, or nullptr.
    Indicator *indicator(int label) const;
    // "1" in red or "0" in blue on LabelN.
    void showLevel(int label, int32_t level);

protected:
    // The automatic run cannot start once "Шаг" has been used.
    void refuseModeChange();

private:
    std::map<int, Indicator *> indicators_;
};
