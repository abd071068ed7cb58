#pragma once

#include "model/circuit_tables.h"
#include "model/stepped_circuit.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

class WordSetup;

// The nodes that indicators show, each named by the level it carries (the
// state member of the same name), with the chip output that drives it:
// X(node, chip, output, which of the chip's outputs of that name from the top).
#define HAMMING_DECODER_NODES(X)                                                                                      \
    X(gOut, 20, "", 0)           /* generator G */                                                                    \
    X(gOutInverted, 20, "", 1)                                                                                        \
    X(dd12Out, 12, "", 0)        /* line trigger: the line */                                                         \
    X(dd12OutInverted, 12, "", 1)                                                                                     \
    X(dd35Out, 35, "", 0)        /* pulse counter's clock */                                                          \
    X(dd18Out1, 18, "1", 0)      /* pulse counter */                                                                  \
    X(dd18Out2, 18, "2", 0)                                                                                           \
    X(dd18Out4, 18, "4", 0)                                                                                           \
    X(dd17Out2, 17, "2", 0)      /* pulse-feature decoder */                                                          \
    X(dd17Out4, 17, "4", 0)                                                                                           \
    X(dd17Out5, 17, "5", 0)                                                                                           \
    X(dd17Out6, 17, "6", 0)                                                                                           \
    X(dd14Out1, 14, "1", 0)      /* distributor */                                                                    \
    X(dd14Out2, 14, "2", 0)                                                                                           \
    X(dd14Out4, 14, "4", 0)                                                                                           \
    X(dd15Out0, 15, "0", 0)      /* distributor decoder */                                                            \
    X(dd15Out3, 15, "3", 0)                                                                                           \
    X(dd15Out5, 15, "5", 0)                                                                                           \
    X(dd15Out6, 15, "6", 0)                                                                                           \
    X(dd15Out7, 15, "7", 0)                                                                                           \
    X(dd25Out, 25, "", 0)        /* syndrome gates */                                                                 \
    X(dd27Out, 27, "", 0)                                                                                             \
    X(dd29Out, 29, "", 0)                                                                                             \
    X(dd1Out, 1, "", 0)          /* syndrome triggers */                                                              \
    X(dd2Out, 2, "", 0)                                                                                               \
    X(dd3Out, 3, "", 0)                                                                                               \
    X(dd13Out3, 13, "3", 0)      /* error position decoder */                                                         \
    X(dd13Out5, 13, "5", 0)                                                                                           \
    X(dd13Out6, 13, "6", 0)                                                                                           \
    X(dd13Out7, 13, "7", 0)                                                                                           \
    X(dd31Out, 31, "", 0)                                                                                             \
    X(dd32Out, 32, "", 0)                                                                                             \
    X(dd16Out, 16, "", 0)        /* inhibit trigger */                                                                \
    X(dd33Out, 33, "", 0)        /* write strobe */                                                                   \
    X(dd21Out, 21, "", 0)        /* flip signals of the buffer */                                                     \
    X(dd22Out, 22, "", 0)                                                                                             \
    X(dd23Out, 23, "", 0)                                                                                             \
    X(dd24Out, 24, "", 0)                                                                                             \
    X(dd4Out, 4, "", 0)          /* buffer memory */                                                                  \
    X(dd5Out, 5, "", 0)                                                                                               \
    X(dd6Out, 6, "", 0)                                                                                               \
    X(dd7Out, 7, "", 0)                                                                                               \
    X(dd8Out, 8, "", 0)          /* main memory */                                                                    \
    X(dd9Out, 9, "", 0)                                                                                               \
    X(dd10Out, 10, "", 0)                                                                                             \
    X(dd11Out, 11, "", 0)

// The recorded signals, in the order of the timing diagram's rows:
// X(row, caption, the node it records).
#define HAMMING_DECODER_TRACES(X)                                                                                     \
    X(TraceG, "G", gOut)                                                                                              \
    X(TraceDD14_1, "DD14(1)", dd14Out1)                                                                               \
    X(TraceDD14_2, "DD14(2)", dd14Out2)                                                                               \
    X(TraceDD14_4, "DD14(4)", dd14Out4)                                                                               \
    X(TraceDD17_2, "DD17(2)", dd17Out2)                                                                               \
    X(TraceDD17_4, "DD17(4)", dd17Out4)                                                                               \
    X(TraceDD17_5, "DD17(5)", dd17Out5)                                                                               \
    X(TraceDD17_6, "DD17(6)", dd17Out6)                                                                               \
    X(TraceLS, "ЛС", dd12Out) /* the line */                                                                          \
    X(TraceDD1, "DD1", dd1Out)                                                                                        \
    X(TraceDD2, "DD2", dd2Out)                                                                                        \
    X(TraceDD3, "DD3", dd3Out)                                                                                        \
    X(TraceDD8, "DD8", dd8Out)                                                                                        \
    X(TraceDD9, "DD9", dd9Out)                                                                                        \
    X(TraceDD10, "DD10", dd10Out)                                                                                     \
    X(TraceDD11, "DD11", dd11Out)

// The decoder's whole state as a plain value: levels, counters, remembered
// values, what each indicator shows and the recorded signals.
struct DecoderState : StepState {
    enum Trace : int { HAMMING_DECODER_TRACES(HAMMING_TRACE_ENUMERATOR) kTraceCount };
    enum class Node : int { HAMMING_DECODER_NODES(HAMMING_NODE_ENUMERATOR) kCount };

    int32_t gCount = 0, gOut = 0, gOutInverted = 0;
    int32_t dd12Position = 0, dd12Count = 0, dd12Out = 0, dd12OutInverted = 0;
    int32_t dd12OutInvertedLast = 0, dd12OutInvertedBefore = 0, dd12WordEnded = 0;
    int32_t dd35Out = 0;
    int32_t dd18Count = 0, dd18Out1 = 0, dd18Out2 = 0, dd18Out4 = 0;
    int32_t dd17Out2 = 0, dd17Out4 = 0, dd17Out5 = 0, dd17Out6 = 0;
    int32_t dd14Count = 0, dd14Out1 = 0, dd14Out2 = 0, dd14Out4 = 0;
    int32_t dd15Out0 = 0, dd15Out3 = 0, dd15Out5 = 0, dd15Out6 = 0, dd15Out7 = 0;
    int32_t dd25Out = 0, dd27Out = 0, dd29Out = 0;
    int32_t prevDd25Out = 0, prevDd27Out = 0, prevDd29Out = 0;
    int32_t dd1Out = 0, dd2Out = 0, dd3Out = 0;
    int32_t dd13Out3 = 0, dd13Out5 = 0, dd13Out6 = 0, dd13Out7 = 0;
    int32_t dd31Out = 0, dd32Out = 0, dd16Out = 0, dd33Out = 0;
    int32_t dd21Out = 0, dd22Out = 0, dd23Out = 0, dd24Out = 0;
    int32_t prevDd21Out = 0, prevDd22Out = 0, prevDd23Out = 0, prevDd24Out = 0;
    int32_t dd4Out = 0, dd5Out = 0, dd6Out = 0, dd7Out = 0;
    int32_t dd8Out = 0, dd9Out = 0, dd10Out = 0, dd11Out = 0;


    std::array<int32_t, static_cast<size_t>(Node::kCount)> shown{};
    std::array<TraceRow, kTraceCount> traces{};

    bool operator==(const DecoderState &) const = default;
};

#define HAMMING_DECODER_NODE_ROW(...) HAMMING_NODE_ROW(DecoderState, __VA_ARGS__)
#define HAMMING_DECODER_TRACE_ROW(row, caption, node) {caption, DecoderState::Node::node},
// Every node, in the order of the nodes.
inline constexpr NodeRow<DecoderState> kDecoderNodes[] = {HAMMING_DECODER_NODES(HAMMING_DECODER_NODE_ROW)};
// Every row of the timing diagram, top to bottom.
inline constexpr TraceRowOf<DecoderState::Node> kDecoderTraces[] = {HAMMING_DECODER_TRACES(HAMMING_DECODER_TRACE_ROW)};
#undef HAMMING_DECODER_NODE_ROW
#undef HAMMING_DECODER_TRACE_ROW

// The wiring: every chip input that a chip method reads, with the node wired
// to it. The chip methods read their inputs through this table, and a test
// holds it against the nets of the drawing. Not here: the line coming in (the
// line trigger reads the received word), DD34 and the supply before the
// distributor (DD34 is not modelled: the distributor reads the line
// trigger's inverted output of the step before).
inline constexpr ChipInput<DecoderState::Node> kDecoderInputs[] = {
    {{35, "", 0}, DecoderState::Node::dd12Out}, // G and the line: the pulse counter's clock
    {{35, "", 1}, DecoderState::Node::gOut},
    {{18, "C", 0}, DecoderState::Node::dd35Out}, // pulse counter
    {{18, "R", 0}, DecoderState::Node::dd12OutInverted},
    {{18, "&", 0}, DecoderState::Node::dd12OutInverted},
    {{17, "C", 0}, DecoderState::Node::gOutInverted}, // pulse-feature decoder
    {{17, "X0", 0}, DecoderState::Node::dd18Out1},
    {{17, "X1", 0}, DecoderState::Node::dd18Out2},
    {{17, "X2", 0}, DecoderState::Node::dd18Out4},
    {{14, "R", 0}, DecoderState::Node::dd17Out5}, // distributor
    {{15, "C", 0}, DecoderState::Node::dd17Out2}, // distributor decoder
    {{15, "X0", 0}, DecoderState::Node::dd14Out1},
    {{15, "X1", 0}, DecoderState::Node::dd14Out2},
    {{15, "X2", 0}, DecoderState::Node::dd14Out4},
    {{25, "", 0}, DecoderState::Node::dd14Out1}, // syndrome gates
    {{25, "", 1}, DecoderState::Node::dd17Out2},
    {{27, "", 0}, DecoderState::Node::dd14Out2},
    {{27, "", 1}, DecoderState::Node::dd17Out2},
    {{29, "", 0}, DecoderState::Node::dd14Out4},
    {{29, "", 1}, DecoderState::Node::dd17Out2},
    {{1, "С", 0}, DecoderState::Node::dd25Out}, // syndrome triggers (their clock "С" as drawn)
    {{1, "R", 0}, DecoderState::Node::dd17Out6},
    {{2, "С", 0}, DecoderState::Node::dd27Out},
    {{2, "R", 0}, DecoderState::Node::dd17Out6},
    {{3, "С", 0}, DecoderState::Node::dd29Out},
    {{3, "R", 0}, DecoderState::Node::dd17Out6},
    {{13, "C", 0}, DecoderState::Node::dd17Out5}, // error position decoder
    {{13, "X0", 0}, DecoderState::Node::dd1Out},
    {{13, "X1", 0}, DecoderState::Node::dd2Out},
    {{13, "X2", 0}, DecoderState::Node::dd3Out},
    {{31, "", 0}, DecoderState::Node::dd15Out0},
    {{32, "", 0}, DecoderState::Node::dd31Out},
    {{32, "", 1}, DecoderState::Node::dd17Out4},
    {{16, "S", 0}, DecoderState::Node::dd32Out}, // inhibit trigger
    {{16, "R", 0}, DecoderState::Node::dd17Out6},
    {{33, "", 0}, DecoderState::Node::dd17Out5}, // write strobe
    {{33, "", 1}, DecoderState::Node::dd15Out0},
    {{33, "", 2}, DecoderState::Node::dd16Out},
    {{21, "", 0}, DecoderState::Node::dd15Out3}, // flip signals of the buffer: the position received or corrected
    {{21, "", 1}, DecoderState::Node::dd13Out3},
    {{22, "", 0}, DecoderState::Node::dd13Out5},
    {{22, "", 1}, DecoderState::Node::dd15Out5},
    {{23, "", 0}, DecoderState::Node::dd13Out6},
    {{23, "", 1}, DecoderState::Node::dd15Out6},
    {{24, "", 0}, DecoderState::Node::dd15Out7},
    {{24, "", 1}, DecoderState::Node::dd13Out7},
    {{4, "С", 0}, DecoderState::Node::dd21Out}, // buffer memory
    {{4, "R", 0}, DecoderState::Node::dd17Out6},
    {{5, "С", 0}, DecoderState::Node::dd22Out},
    {{5, "R", 0}, DecoderState::Node::dd17Out6},
    {{6, "С", 0}, DecoderState::Node::dd23Out},
    {{6, "R", 0}, DecoderState::Node::dd17Out6},
    {{7, "С", 0}, DecoderState::Node::dd24Out},
    {{7, "R", 0}, DecoderState::Node::dd17Out6},
    {{8, "C", 0}, DecoderState::Node::dd33Out}, // main memory
    {{8, "D", 0}, DecoderState::Node::dd4Out},
    {{9, "C", 0}, DecoderState::Node::dd33Out},
    {{9, "D", 0}, DecoderState::Node::dd5Out},
    {{10, "C", 0}, DecoderState::Node::dd33Out},
    {{10, "D", 0}, DecoderState::Node::dd6Out},
    {{11, "C", 0}, DecoderState::Node::dd33Out},
    {{11, "D", 0}, DecoderState::Node::dd7Out},
};

// The receiving half-set: it takes the received word as a train of pulses,
// tells the symbols apart by pulse length, forms the syndrome, corrects a
// single wrong bit and writes the four information bits into its main memory.
// One step is one half-period of the generator. Plain C++: the screen binds
// the indicator hook to the nodes' indicators and mirrors the step button's
// enabled flag.
class DecoderCircuit : public SteppedCircuit<DecoderState> {
public:
    using Trace = DecoderState::Trace;
    using enum DecoderState::Trace;

    // A word: a7 ... a1 at positions 1 ... 7 (index 0 unused).
    using Word = std::array<int32_t, 8>;
    // A word on its way: the word sent and the error vector that distorts it.
    struct Transmission {
        Word sent{};
        Word error{};
        // What reaches the decoder: the word sent with the error applied.
        Word received() const;
        bool operator==(const Transmission &) const = default;
    };

    // Takes the received word from the word setup when a word starts; never
    // writes it.
    explicit DecoderCircuit(const WordSetup &words);

    // The word this decoder receives: taken from the word setup (the code
    // word dialog's word and the error accepted) by the first step after a
    // reset, and kept until the next reset whatever the dialogs set
    // meanwhile, through steps back too. Empty before the first step.
    const std::optional<Transmission> &heldWord() const { return heldWord_; }
    // The word the next step reads: the one held, or else the one the word
    // setup holds now.
    Transmission wordOnTheLine() const;
    // Whether the dialogs hold another word than the one under way, which the
    // decoder takes after its reset.
    bool newerWordWaits() const;
    // Makes the decoder receive this word instead of the word setup's, when
    // no word is under way (false otherwise, nothing changed).
    bool holdWord(const Transmission &word);
    // A new word accepted ("Принять" of a word dialog, or a word handed over
    // from the encoder): when the word held has ended, the decoder starts over
    // as "Выход" and the decoder's choice would, keeping the dialogs, so the
    // next step takes the new word; true then. During a word nothing changes
    // and the new word waits for "Выход".
    bool startNewWordIfEnded();
    // What the line carries for a symbol position of the word on the line:
    // the received bit at 1 ... 7, the end-of-word symbol from position 8 on.
    int32_t symbol(int position) const;

    // Chip methods; DD21_24, DD4_7 and DD8_11 evaluate groups of like chips.
    void DD20();
    void DD12();
    void DD35();
    void DD18();
    void DD17();
    void DD14();
    void DD15();
    void DD25();
    void DD1();
    void DD27();
    void DD2();
    void DD29();
    void DD3();
    void DD13();
    void DD31();
    void DD32();
    void DD16();
    void DD33();
    void DD21_24();
    void DD4_7();
    void DD8_11();

    // One generator half-period: DD20, the other chips, the end-of-step latch
    // and one column of every trace.
    void decoderStep();
    // "Выход": every state variable to 0, manual stepping forgotten, step
    // button enabled, indicators "0", nothing to take back. The word setup is
    // cleared by the caller.
    void decoderReset();
    // Decoder side of choosing the encoder in the operation choice.
    void presetForEncoderChoice();
    // Choosing the decoder in the operation choice.
    void presetForDecoderChoice();

    // The present level of a node.
    int32_t nodeLevel(Node node) const;

protected:
    void step() override { decoderStep(); }

private:
    // An output of a decoder chip: its weight and its node.
    struct Output {
        int32_t weight;
        Node node;
    };
    void decode(Node strobe, Node x0, Node x1, Node x2, std::initializer_list<Output> outputs);

    const WordSetup &words_;
    std::optional<Transmission> heldWord_;
    // The word the word setup holds now.
    Transmission wordOfTheDialogs() const;
};
