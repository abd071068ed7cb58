#pragma once

#include "screen/screen.h"

#include <cstdint>
#include <map>

class Indicator;
namespace schematic {
struct Schematic;
class SchematicView;
}

// A circuit screen: its schematic drawn underneath every control, and an
// indicator on every modelled node, which the circuit sets through showLevel.
// The pointer resting on a wire or on an indicator lights the net and tells
// its signal and present level; resting on a chip, it tells the chip's role.
class SchematicScreen : public Screen {
    Q_OBJECT
public:
    SchematicScreen(Navigation &nav, ScreenId id, const ScreenDesign &design,
                    const schematic::Schematic &drawing);

    // The indicator of LabelN, or nullptr.
    Indicator *indicator(int label) const;
    // "1" in red or "0" in blue on LabelN.
    void showLevel(int label, int32_t level);

    // The schematic's canvas.
    schematic::SchematicView *canvas() const { return canvas_; }
    // The tooltip of a net: its signal and the level it carries now, "1" or
    // "0", as the indicator standing on it shows it, as the drawing fixes it
    // (a supply) or as the check box at its free end is set.
    QString netText(int net) const;

protected:
    // The automatic run cannot start once "Шаг" has been used.
    void refuseModeChange();
    // A step changed the indicators: the lit net and its tooltip, which told
    // the levels before it, go.
    void afterStep();

private:
    schematic::SchematicView *canvas_;
    std::map<int, Indicator *> indicators_;
};
