#pragma once

#include "model/circuit.h"
#include "model/circuit_tables.h"
#include "model/trace.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// The state every circuit has besides its levels: the step count, the mark
// that "Шаг" was used in this word, and the end-of-word signal that the
// screen mirrors on its step button.
struct StepState {
    int32_t stepCount = 0;
    int32_t manualStepUsed = 0;
    bool button1Enabled = true;

    bool operator==(const StepState &) const = default;
};

// The step control both circuits share. State is the circuit's whole state as
// a plain value: StepState, its levels, counters and remembered values, and
//   enum class Node { ..., kCount }     the nodes an indicator shows,
//   std::array<int32_t, nodes> shown    what each node's indicator shows,
//   std::array<TraceRow, rows> traces   the recorded signals.
// The circuit derives from this with its chip methods and its step; only they
// change the state, everyone else reads it through state(). A copy of the
// state before every step of a word is kept, so a step can be taken back.
template <class State>
class SteppedCircuit : public Circuit, protected State {
public:
    using Node = typename State::Node;
    static constexpr int kNodeCount = static_cast<int>(Node::kCount);

    const State &state() const { return *this; }
    // The one way around the circuit's own operations, for tests that must
    // set up a state no sequence of steps reaches.
    State &stateForTesting() { return *this; }

    void setShowLevel(ShowLevel hook) override { showLevel_ = std::move(hook); }

    void manualStep() override
    {
        remember();
        this->manualStepUsed = 1;
        step();
    }

    bool automaticRun() override
    {
        if (this->manualStepUsed != 0)
            return false;
        // The run is one change to whoever watches: each node whose shown
        // level differs at its end is reported once, then.
        const auto before = this->shown;
        quiet_ = true;
        // The traces hold kTraceColumns columns: a run that finds them full
        // stops before stepping.
        while (this->stepCount < kTraceColumns) {
            remember();
            step();
            if (!this->button1Enabled)
                break;
        }
        quiet_ = false;
        reportChanges(before);
        return true;
    }

    bool stepBack() override
    {
        if (history_.empty())
            return false;
        const auto before = this->shown;
        static_cast<State &>(*this) = std::move(history_.back());
        history_.pop_back();
        reportChanges(before);
        return true;
    }

    bool stepEnabled() const override { return this->button1Enabled; }
    int32_t steps() const override { return this->stepCount; }
    int32_t shownLevel(int node) const override
    {
        return node >= 0 && node < kNodeCount ? this->shown[static_cast<size_t>(node)] : 0;
    }
    int32_t shownLevel(Node node) const { return shownLevel(static_cast<int>(node)); }

    // Level recorded in a trace column; 0 outside 1 ... kTraceColumns.
    int32_t trace(int row, int column) const
    {
        if (row < 0 || row >= static_cast<int>(this->traces.size()) || column < 1 || column > kTraceColumns)
            return 0;
        return this->traces[static_cast<size_t>(row)][static_cast<size_t>(column)];
    }

    // How many steps of this word can be taken back.
    int historyDepth() const { return static_cast<int>(history_.size()); }

protected:
    // One generator half-period of the circuit.
    virtual void step() = 0;

    // Shows a node's level on its indicator: remembered, and reported when
    // it differs from what the indicator showed.
    void showLevel(Node node, int32_t level)
    {
        int32_t &shown = this->shown[static_cast<size_t>(node)];
        if (shown == level)
            return;
        shown = level;
        if (showLevel_ && !quiet_)
            showLevel_(static_cast<int>(node), level);
    }

    // Reports every node whose shown level differs from `before`: after the
    // whole state was replaced at once.
    void reportChanges(const decltype(State::shown) &before)
    {
        if (!showLevel_)
            return;
        for (size_t n = 0; n < before.size(); ++n)
            if (this->shown[n] != before[n])
                showLevel_(static_cast<int>(n), this->shown[n]);
    }

    // Column stepCount of every trace, while it lies within the traces: each
    // row records the level of its node.
    template <class LevelOf>
    void record(std::span<const TraceRowOf<Node>> rows, LevelOf levelOf)
    {
        if (this->stepCount < 1 || this->stepCount > kTraceColumns)
            return;
        for (size_t row = 0; row < rows.size() && row < this->traces.size(); ++row)
            this->traces[row][static_cast<size_t>(this->stepCount)] = levelOf(rows[row].node);
    }

    // The reset: every state variable back to its start value (0, the step
    // button enabled), every indicator "0", nothing left to take back. The
    // traces stay; the diagram draws only columns 1 ... stepCount.
    void resetState()
    {
        auto traces = std::move(this->traces);
        const auto before = this->shown;
        static_cast<State &>(*this) = State{};
        this->traces = std::move(traces);
        history_.clear();
        reportChanges(before);
    }

private:
    // The state before a step, everything a step back restores.
    void remember()
    {
        if (static_cast<int>(history_.size()) >= kTraceColumns)
            history_.erase(history_.begin());
        history_.push_back(state());
    }

    ShowLevel showLevel_;
    // Set during an automatic run: reports wait for its end.
    bool quiet_ = false;
    std::vector<State> history_;
};
