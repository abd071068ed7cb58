#pragma once

#include "model/stepped_circuit.h"

#include <array>
#include <cstdint>

// The encoder's whole state as a plain value: levels, counters, remembered
// values, what each indicator shows and the recorded signals.
struct EncoderState : StepState {
    // Recorded signals, in the order of the timing diagram's rows.
    enum Trace : int {
        TraceG,      // "G"        gOut
        TraceDD11,   // "DD11"     dd11Out
        TraceLS,     // "ЛС"       dd14Out, the line
        TraceDD1_4,  // "DD1(4)"   dd1Out4
        TraceDD1_2,  // "DD1(2)"   dd1Out2
        TraceDD1_1,  // "DD1(1)"   dd1Out1
        TraceDD15_4, // "DD15(4)"  dd15Out4
        TraceDD15_8, // "DD15(8)"  dd15Out8
        TraceDD6,    // "DD6"      dd6Out
        TraceDD7,    // "DD7"      dd7Out
        TraceDD8,    // "DD8"      dd8Out
        kTraceCount
    };

    // The nodes that indicators show, each named by the level it carries.
    enum class Node : int {
        gOut,         // DD10 direct output G
        gOutInverted, // DD10 inverted output
        dd14Out,      // DD14 output, the line
        dd1Out1,      // distributor outputs
        dd1Out2,
        dd1Out4,
        dd17Out0, // information register outputs: a3, a5, a6, a7
        dd17Out1,
        dd17Out2,
        dd17Out3,
        dd5Out,
        dd6Out, // check triggers
        dd7Out,
        dd8Out,
        dd9Out,   // multiplexer
        dd18Out,  // set input of the coding trigger
        dd11Out,  // coding trigger
        dd13Out,
        dd15Out4, // pulse-length counter
        dd15Out8,
        dd16Out, // reset input of the coding trigger
        kCount
    };

    int32_t gOut = 0, gOutInverted = 0, gCount = 0, gPhase = 0;
    int32_t dd14Out = 0, dd14OutLast = 0, dd14OutBefore = 0;
    int32_t dd1Out1 = 0, dd1Out2 = 0, dd1Out4 = 0, dd1Count = 0;
    int32_t dd17Out0 = 0, dd17Out1 = 0, dd17Out2 = 0, dd17Out3 = 0;
    int32_t dd6Out = 0, dd7Out = 0, dd8Out = 0;
    int32_t dd9Out = 0, dd18Out = 0, dd11Out = 0, dd13Out = 0;
    int32_t dd15Out4 = 0, dd15Out8 = 0, dd15Count = 0;
    int32_t dd5Out = 0, dd16Out = 0;
    int32_t prevDd11Out = 0, prevDd6Out = 0, prevDd7Out = 0, prevDd8Out = 0;

    std::array<int32_t, static_cast<size_t>(Node::kCount)> shown{};
    std::array<TraceRow, kTraceCount> traces{};

    bool operator==(const EncoderState &) const = default;
};

// The transmitting half-set: four information bits in, the Hamming (7,4) code
// word a7 ... a1 and a phasing symbol out on the line as short (0), long (1)
// and extra-long (phasing) pulses. One step is one half-period of the
// generator. Plain C++: the screen binds the indicator hook to the nodes'
// indicators and mirrors the step button's enabled flag.
class EncoderCircuit : public SteppedCircuit<EncoderState> {
public:
    using Trace = EncoderState::Trace;
    using enum EncoderState::Trace;

    // The information bits as ticked on the screen, read by DD17 at every step.
    bool checkBox1 = false; // a3
    bool checkBox4 = false; // a5
    bool checkBox3 = false; // a6
    bool checkBox2 = false; // a7

    // Chip methods, each evaluating one chip (DD678: the three check triggers).
    void DD10();
    void DD14();
    void DD1();
    void DD17();
    void DD5();
    void DD678();
    void DD9();
    void DD18();
    void DD11();
    void DD13();
    void DD15();
    void DD16();

    // One generator half-period: the seventeen evaluations, the end-of-step
    // latch and one column of every trace.
    void encoderStep();
    // "Выход": every state variable to 0 (the manual-step mark too), step
    // button enabled, indicators "0", nothing to take back. Traces and box
    // ticks stay.
    void encoderReset();
    // Encoder side of choosing the encoder in the operation choice: before the
    // first step of a word, DD16 is shown released; a word in progress is kept.
    void presetForEncoderChoice();

    // The present level of a node.
    int32_t nodeLevel(Node node) const;

protected:
    void step() override { encoderStep(); }
};
