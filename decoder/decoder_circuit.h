#pragma once

#include <array>
#include <cstdint>
#include <functional>

class WordSetup;

// The receiving half-set: it takes codeWord as a train of pulses, tells the
// symbols apart by pulse length, forms the syndrome, corrects a single wrong
// bit and writes the four information bits into its main memory. One step is
// one half-period of the generator. Plain C++: the screen binds the indicator
// hook and mirrors the step button's enabled flag.
class DecoderCircuit {
public:
    static constexpr int kTraceColumns = 100;

    // Recorded signals, in the order of the timing diagram's rows.
    enum Trace : int {
        TraceG,      // "G"        gOut
        TraceDD14_1, // "DD14(1)"  dd14Out1
        TraceDD14_2, // "DD14(2)"  dd14Out2
        TraceDD14_4, // "DD14(4)"  dd14Out4
        TraceDD17_2, // "DD17(2)"  dd17Out2
        TraceDD17_4, // "DD17(4)"  dd17Out4
        TraceDD17_5, // "DD17(5)"  dd17Out5
        TraceDD17_6, // "DD17(6)"  dd17Out6
        TraceLS,     // "ЛС"       dd12Out, the line
        TraceDD1,    // "DD1"      dd1Out
        TraceDD2,    // "DD2"      dd2Out
        TraceDD3,    // "DD3"      dd3Out
        TraceDD8,    // "DD8"      dd8Out
        TraceDD9,    // "DD9"      dd9Out
        TraceDD10,   // "DD10"     dd10Out
        TraceDD11,   // "DD11"     dd11Out
        kTraceCount
    };
    // Columns 1 ... 100; column 0 is unused.
    using TraceRow = std::array<int32_t, kTraceColumns + 1>;

    // Indicator hook: label number (135 for Label135) and the level to show.
    using ShowLevel = std::function<void(int label, int32_t level)>;

    explicit DecoderCircuit(WordSetup &words);
    void setShowLevel(ShowLevel hook);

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

    // One generator half-period: DD20, the end-of-word symbol, the other chips,
    // the end-of-step latch and one column of every trace.
    void decoderStep();
    // "Шаг": marks manual stepping, then steps.
    void manualStep();
    // "Автоматический": steps until the step button is disabled. Returns false,
    // changing nothing, when refused because "Шаг" was used.
    bool automaticRun();
    // "Выход": every state variable to 0, manual stepping forgotten, step
    // button enabled, indicators "0". The word setup is cleared by the caller.
    void decoderReset();
    // Decoder side of choosing the encoder in the operation choice.
    void presetForEncoderChoice();
    // Choosing the decoder in the operation choice.
    void presetForDecoderChoice();

    // Level recorded in a trace column; 0 outside 1 ... 100.
    int32_t trace(Trace t, int column) const;

    // The step button's enabled state: the end-of-word signal.
    bool button1Enabled = true;

    // Circuit state: levels, counters and remembered values.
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
    int32_t stepCount = 0;
    int32_t manualStepUsed = 0;

    std::array<TraceRow, kTraceCount> traces{};

private:
    void showLevel(int label, int32_t level);
    WordSetup &words_;
    ShowLevel showLevel_;
};
