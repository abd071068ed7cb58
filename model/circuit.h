#pragma once

#include <cstdint>
#include <functional>

// What a circuit screen drives: the step button, the automatic run, the
// indicators. The screen knows a circuit only through this face; nodes are
// the circuit's own numbers, which its schematic declaration binds to
// indicators.
class Circuit {
public:
    // Indicator hook: a node whose shown level changed, and the level it now
    // shows. Nothing is reported for a level that stays; an automatic run
    // reports what changed once, at its end.
    using ShowLevel = std::function<void(int node, int32_t level)>;

    virtual ~Circuit() = default;

    virtual void setShowLevel(ShowLevel hook) = 0;
    // "Шаг": marks manual stepping, then steps.
    virtual void manualStep() = 0;
    // "Автоматический": steps until the end of the word. Refused (false,
    // nothing changed) once "Шаг" has been used in this word.
    virtual bool automaticRun() = 0;
    // Undoes the last step of this word: false, nothing changed, when no step
    // has been taken since the reset.
    virtual bool stepBack() = 0;
    // The step button's enabled state: off at the end of a word.
    virtual bool stepEnabled() const = 0;
    // Steps since the last reset.
    virtual int32_t steps() const = 0;
    // The level the model last showed for a node.
    virtual int32_t shownLevel(int node) const = 0;
};
