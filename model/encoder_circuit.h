#pragma once

#include "model/circuit_tables.h"
#include "model/stepped_circuit.h"

#include <array>
#include <cstdint>

// The nodes that indicators show, each named by the level it carries (the
// state member of the same name), with the chip output that drives it:
// X(node, chip, output, which of the chip's outputs of that name from the top).
#define HAMMING_ENCODER_NODES(X)                                                                                      \
    X(gOut, 10, "", 0)         /* DD10 direct output G */                                                              \
    X(gOutInverted, 10, "", 1) /* DD10 inverted output */                                                              \
    X(dd14Out, 14, "", 0)      /* DD14 output, the line */                                                             \
    X(dd1Out1, 1, "1", 0)      /* distributor outputs */                                                               \
    X(dd1Out2, 1, "2", 0)                                                                                              \
    X(dd1Out4, 1, "4", 0)                                                                                              \
    X(dd17Out0, 17, "0", 0)    /* information register outputs: a3, a5, a6, a7 */                                      \
    X(dd17Out1, 17, "1", 0)                                                                                            \
    X(dd17Out2, 17, "2", 0)                                                                                            \
    X(dd17Out3, 17, "3", 0)                                                                                            \
    X(dd5Out, 5, "", 0)                                                                                                \
    X(dd6Out, 6, "", 0)        /* check triggers */                                                                    \
    X(dd7Out, 7, "", 0)                                                                                                \
    X(dd8Out, 8, "", 0)                                                                                                \
    X(dd9Out, 9, "", 0)        /* multiplexer */                                                                       \
    X(dd18Out, 18, "", 0)      /* set input of the coding trigger */                                                   \
    X(dd11Out, 11, "", 0)      /* coding trigger */                                                                    \
    X(dd13Out, 13, "", 0)                                                                                              \
    X(dd15Out4, 15, "4", 0)    /* pulse-length counter */                                                              \
    X(dd15Out8, 15, "8", 0)                                                                                            \
    X(dd16Out, 16, "", 0)      /* reset input of the coding trigger */

// The recorded signals, in the order of the timing diagram's rows:
// X(row, caption, the node it records).
#define HAMMING_ENCODER_TRACES(X)                                                                                     \
    X(TraceG, "G", gOut)                                                                                               \
    X(TraceDD11, "DD11", dd11Out)                                                                                      \
    X(TraceLS, "ЛС", dd14Out) /* the line */                                                                           \
    X(TraceDD1_4, "DD1(4)", dd1Out4)                                                                                   \
    X(TraceDD1_2, "DD1(2)", dd1Out2)                                                                                   \
    X(TraceDD1_1, "DD1(1)", dd1Out1)                                                                                   \
    X(TraceDD15_4, "DD15(4)", dd15Out4)                                                                                \
    X(TraceDD15_8, "DD15(8)", dd15Out8)                                                                                \
    X(TraceDD6, "DD6", dd6Out)                                                                                         \
    X(TraceDD7, "DD7", dd7Out)                                                                                         \
    X(TraceDD8, "DD8", dd8Out)

// The encoder's whole state as a plain value: levels, counters, remembered
// values, what each indicator shows and the recorded signals.
struct EncoderState : StepState {
    enum Trace : int { HAMMING_ENCODER_TRACES(HAMMING_TRACE_ENUMERATOR) kTraceCount };
    enum class Node : int { HAMMING_ENCODER_NODES(HAMMING_NODE_ENUMERATOR) kCount };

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

#define HAMMING_ENCODER_NODE_ROW(...) HAMMING_NODE_ROW(EncoderState, __VA_ARGS__)
#define HAMMING_ENCODER_TRACE_ROW(row, caption, node) {caption, EncoderState::Node::node},
// Every node, in the order of the nodes.
inline constexpr NodeRow<EncoderState> kEncoderNodes[] = {HAMMING_ENCODER_NODES(HAMMING_ENCODER_NODE_ROW)};
// Every row of the timing diagram, top to bottom.
inline constexpr TraceRowOf<EncoderState::Node> kEncoderTraces[] = {HAMMING_ENCODER_TRACES(HAMMING_ENCODER_TRACE_ROW)};
#undef HAMMING_ENCODER_NODE_ROW
#undef HAMMING_ENCODER_TRACE_ROW

// The wiring: every chip input that a chip method reads, with the node wired
// to it. The chip methods read their inputs through this table, and a test
// holds it against the nets of the drawing. Not here: the information bits
// (the boxes, read by DD17) and the supplies (DD1's clock, the multiplexer's
// D0), which are no nodes.
inline constexpr ChipInput<EncoderState::Node> kEncoderInputs[] = {
    {{14, "", 0}, EncoderState::Node::gOut}, // the line gate
    {{14, "", 1}, EncoderState::Node::dd11Out},
    {{1, "-1", 0}, EncoderState::Node::dd14Out}, // the distributor counts the line's rises
    {{5, "", 0}, EncoderState::Node::dd1Out4},
    {{5, "", 1}, EncoderState::Node::dd1Out2},
    {{5, "", 2}, EncoderState::Node::dd1Out1},
    {{6, "J", 0}, EncoderState::Node::dd1Out4}, // check triggers: J and K tied
    {{6, "K", 0}, EncoderState::Node::dd1Out4},
    {{6, "C", 0}, EncoderState::Node::dd11Out},
    {{7, "J", 0}, EncoderState::Node::dd1Out2},
    {{7, "K", 0}, EncoderState::Node::dd1Out2},
    {{7, "C", 0}, EncoderState::Node::dd11Out},
    {{8, "J", 0}, EncoderState::Node::dd1Out1},
    {{8, "K", 0}, EncoderState::Node::dd1Out1},
    {{8, "C", 0}, EncoderState::Node::dd11Out},
    {{9, "X0", 0}, EncoderState::Node::dd1Out1}, // the multiplexer's address
    {{9, "X1", 0}, EncoderState::Node::dd1Out2},
    {{9, "X2", 0}, EncoderState::Node::dd1Out4},
    {{9, "D1", 0}, EncoderState::Node::dd8Out}, // a1
    {{9, "D2", 0}, EncoderState::Node::dd7Out}, // a2
    {{9, "D3", 0}, EncoderState::Node::dd17Out0}, // a3
    {{9, "D4", 0}, EncoderState::Node::dd6Out}, // a4
    {{9, "D5", 0}, EncoderState::Node::dd17Out1}, // a5
    {{9, "D6", 0}, EncoderState::Node::dd17Out2}, // a6
    {{9, "D7", 0}, EncoderState::Node::dd17Out3}, // a7
    {{18, "", 0}, EncoderState::Node::gOutInverted},
    {{18, "", 1}, EncoderState::Node::dd9Out},
    {{18, "", 2}, EncoderState::Node::dd11Out},
    {{11, "S", 0}, EncoderState::Node::dd18Out},
    {{11, "R", 0}, EncoderState::Node::dd16Out},
    {{13, "", 0}, EncoderState::Node::dd11Out},
    {{15, "C", 0}, EncoderState::Node::gOut},
    {{15, "R", 0}, EncoderState::Node::dd13Out},
    {{16, "", 0}, EncoderState::Node::dd5Out}, // AND-OR: the first pair of inputs ...
    {{16, "", 1}, EncoderState::Node::dd15Out4},
    {{16, "", 2}, EncoderState::Node::dd15Out8}, // ... or the second
    {{16, "", 3}, EncoderState::Node::dd15Out8},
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
