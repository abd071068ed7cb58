#include "decoder/decoder_circuit.h"

#include "wordsetup/word_setup.h"

namespace {

// Position of the end-of-word symbol in the received word and its value.
constexpr int kEndOfWordPosition = 8;
constexpr int32_t kEndOfWordSymbol = 2;

// Steps the line trigger holds a symbol: the line is 1 for all but the last.
int32_t symbolLength(int32_t symbol)
{
    if (symbol == 1)
        return 8; // long pulse
    if (symbol == kEndOfWordSymbol)
        return 16; // extra-long pulse
    return 2; // short pulse
}

int32_t bit(bool b) { return b ? 1 : 0; }

} // namespace

DecoderCircuit::DecoderCircuit(WordSetup &words) : words_(words) {}

void DecoderCircuit::setShowLevel(ShowLevel hook) { showLevel_ = std::move(hook); }

void DecoderCircuit::showLevel(int label, int32_t level)
{
    if (showLevel_)
        showLevel_(label, level);
}

// Generator: G is 1 in odd half-periods.
void DecoderCircuit::DD20()
{
    ++gCount;
    if (gCount % 2 != 0) {
        gOut = 1;
        gOutInverted = 0;
    } else {
        gOut = 0;
        gOutInverted = 1;
    }
    showLevel(135, gOut);
    showLevel(136, gOutInverted);
}

// Line trigger: forms the line level from the received word, one symbol after
// another, reading the current symbol afresh at every step.
void DecoderCircuit::DD12()
{
    if (dd12WordEnded != 1) {
        if (dd12Count == 0)
            ++dd12Position;
        ++dd12Count;
        const int32_t symbol = dd12Position >= 1 && dd12Position <= kEndOfWordPosition
                                   ? words_.codeWord[static_cast<size_t>(dd12Position)]
                                   : kEndOfWordSymbol;
        if (dd12Count >= symbolLength(symbol)) {
            dd12Out = 0;
            dd12OutInverted = 1;
            dd12Count = 0;
            if (symbol == kEndOfWordSymbol)
                dd12WordEnded = 1;
        } else {
            dd12Out = 1;
            dd12OutInverted = 0;
        }
        showLevel(137, dd12Out);
        showLevel(189, dd12Out);
        showLevel(138, dd12OutInverted);
    }
    if (dd12WordEnded == 1) {
        dd12Out = 0;
        dd12OutInverted = 1;
        dd12Count = 0;
        showLevel(137, dd12Out);
        showLevel(189, dd12Out);
        showLevel(138, dd12OutInverted);
        button1Enabled = false;
    }
    dd12OutInvertedBefore = dd12OutInvertedLast;
    dd12OutInvertedLast = dd12OutInverted;
}

// G and the line: the pulse counter's clock.
void DecoderCircuit::DD35()
{
    dd35Out = bit(gOut == 1 && dd12Out == 1);
    showLevel(141, dd35Out);
}

// Pulse counter: G pulses while the line is 1, held at 7 beyond.
void DecoderCircuit::DD18()
{
    if (dd12OutInverted != 0) {
        dd18Count = 0;
        dd18Out1 = dd18Out2 = dd18Out4 = 0;
    } else if (dd35Out == 1) {
        ++dd18Count;
        if (dd18Count > 7)
            return;
        dd18Out1 = dd18Count & 1;
        dd18Out2 = (dd18Count >> 1) & 1;
        dd18Out4 = (dd18Count >> 2) & 1;
    } else {
        return;
    }
    showLevel(147, dd18Out1);
    showLevel(148, dd18Out2);
    showLevel(149, dd18Out4);
}

// Pulse-feature decoder, strobed by the complement of G.
void DecoderCircuit::DD17()
{
    if (gOutInverted == 1) {
        dd17Out2 = dd17Out4 = dd17Out5 = dd17Out6 = 0;
        switch (4 * dd18Out4 + 2 * dd18Out2 + dd18Out1) {
        case 2:
            dd17Out2 = 1; // long pulse
            break;
        case 4:
            dd17Out4 = 1; // extra-long pulse
            break;
        case 5:
            dd17Out5 = 1; // correct and write to main memory
            break;
        case 6:
            dd17Out6 = 1; // general reset
            break;
        default:
            break;
        }
    }
    showLevel(150, dd17Out2);
    showLevel(151, dd17Out4);
    showLevel(152, dd17Out5);
    showLevel(153, dd17Out6);
}

// Distributor: counts the symbol positions down, 7 for a7 ... 0 for the
// end-of-word symbol, advancing at the start of every symbol.
void DecoderCircuit::DD14()
{
    if (dd17Out5 != 0 || dd12OutInvertedBefore != 1)
        return;
    ++dd14Count;
    if (dd14Count > 8)
        return;
    const int32_t number = 8 - dd14Count;
    dd14Out1 = number & 1;
    dd14Out2 = (number >> 1) & 1;
    dd14Out4 = (number >> 2) & 1;
    showLevel(154, dd14Out1);
    showLevel(155, dd14Out2);
    showLevel(156, dd14Out4);
}

// Distributor decoder: the position of the latest long pulse, where it is an
// information bit or the end-of-word symbol.
void DecoderCircuit::DD15()
{
    if (dd17Out2 == 1) {
        dd15Out0 = dd15Out3 = dd15Out5 = dd15Out6 = dd15Out7 = 0;
        switch (4 * dd14Out4 + 2 * dd14Out2 + dd14Out1) {
        case 0:
            dd15Out0 = 1;
            break;
        case 3:
            dd15Out3 = 1;
            break;
        case 5:
            dd15Out5 = 1;
            break;
        case 6:
            dd15Out6 = 1;
            break;
        case 7:
            dd15Out7 = 1;
            break;
        default:
            break;
        }
    }
    showLevel(158, dd15Out0);
    showLevel(159, dd15Out3);
    showLevel(160, dd15Out5);
    showLevel(161, dd15Out6);
    showLevel(162, dd15Out7);
}

// Syndrome gates: a long pulse at a position whose number has the bit of
// weight 1 (DD25), 2 (DD27) or 4 (DD29).
void DecoderCircuit::DD25()
{
    prevDd25Out = dd25Out;
    dd25Out = bit(dd17Out2 == 1 && dd14Out1 == 1);
    showLevel(163, dd25Out);
}

void DecoderCircuit::DD27()
{
    prevDd27Out = dd27Out;
    dd27Out = bit(dd17Out2 == 1 && dd14Out2 == 1);
    showLevel(164, dd27Out);
}

void DecoderCircuit::DD29()
{
    prevDd29Out = dd29Out;
    dd29Out = bit(dd17Out2 == 1 && dd14Out4 == 1);
    showLevel(165, dd29Out);
}

// Syndrome triggers: each rise of its gate flips it, unless the general reset
// blocks it (the reset does not clear it).
void DecoderCircuit::DD1()
{
    if (dd25Out == 1 && prevDd25Out == 0 && dd17Out6 == 0)
        dd1Out = 1 - dd1Out;
    showLevel(166, dd1Out);
}

void DecoderCircuit::DD2()
{
    if (dd27Out == 1 && prevDd27Out == 0 && dd17Out6 == 0)
        dd2Out = 1 - dd2Out;
    showLevel(167, dd2Out);
}

void DecoderCircuit::DD3()
{
    if (dd29Out == 1 && prevDd29Out == 0 && dd17Out6 == 0)
        dd3Out = 1 - dd3Out;
    showLevel(168, dd3Out);
}

// Error position decoder, strobed by DD17's output 5: only positions of
// information bits are decoded.
void DecoderCircuit::DD13()
{
    if (dd17Out5 == 1) {
        dd13Out3 = dd13Out5 = dd13Out6 = dd13Out7 = 0;
        switch (4 * dd3Out + 2 * dd2Out + dd1Out) {
        case 3:
            dd13Out3 = 1;
            break;
        case 5:
            dd13Out5 = 1;
            break;
        case 6:
            dd13Out6 = 1;
            break;
        case 7:
            dd13Out7 = 1;
            break;
        default:
            break;
        }
    }
    showLevel(169, dd13Out3);
    showLevel(170, dd13Out5);
    showLevel(171, dd13Out6);
    showLevel(172, dd13Out7);
}

void DecoderCircuit::DD31()
{
    dd31Out = bit(dd15Out0 != 1);
    showLevel(173, dd31Out);
}

void DecoderCircuit::DD32()
{
    dd32Out = bit(!(dd17Out4 == 1 && dd31Out == 1));
    showLevel(174, dd32Out);
}

// Inhibit trigger: 1 allows writing to main memory.
void DecoderCircuit::DD16()
{
    dd16Out = bit(!(dd17Out6 == 1 && dd32Out == 0));
    showLevel(175, dd16Out);
}

// Write strobe of main memory: needs the end-of-word symbol's long pulse seen
// with the distributor at 0.
void DecoderCircuit::DD33()
{
    dd33Out = bit(dd16Out == 1 && dd17Out5 == 1 && dd15Out0 == 1);
    showLevel(176, dd33Out);
}

// Flip signals of the buffer triggers: the bit's position as received or as
// the syndrome names it.
void DecoderCircuit::DD21_24()
{
    dd21Out = bit(dd13Out3 == 1 || dd15Out3 == 1);
    dd22Out = bit(dd13Out5 == 1 || dd15Out5 == 1);
    dd23Out = bit(dd13Out6 == 1 || dd15Out6 == 1);
    dd24Out = bit(dd13Out7 == 1 || dd15Out7 == 1);
    showLevel(177, dd21Out);
    showLevel(178, dd22Out);
    showLevel(179, dd23Out);
    showLevel(180, dd24Out);
}

// Buffer memory: counting triggers flipped by a rise of their gate, cleared
// by the general reset.
void DecoderCircuit::DD4_7()
{
    if (dd17Out6 != 0) {
        dd4Out = dd5Out = dd6Out = dd7Out = 0;
        showLevel(181, dd4Out);
        showLevel(182, dd5Out);
        showLevel(183, dd6Out);
        showLevel(184, dd7Out);
        return;
    }
    struct Trigger {
        int32_t &out;
        int32_t gate, prevGate;
        int label;
    };
    const Trigger triggers[] = {
        {dd4Out, dd21Out, prevDd21Out, 181},
        {dd5Out, dd22Out, prevDd22Out, 182},
        {dd6Out, dd23Out, prevDd23Out, 183},
        {dd7Out, dd24Out, prevDd24Out, 184},
    };
    for (const Trigger &t : triggers) {
        if (t.gate == 1 && t.prevGate == 0) {
            t.out = 1 - t.out;
            showLevel(t.label, t.out);
        }
    }
}

// Main memory: set from the buffer by the write strobe, cleared only by the
// reset.
void DecoderCircuit::DD8_11()
{
    if (dd33Out != 1)
        return;
    struct Trigger {
        int32_t &out;
        int32_t buffer;
        int label;
    };
    const Trigger triggers[] = {
        {dd8Out, dd4Out, 185},
        {dd9Out, dd5Out, 186},
        {dd10Out, dd6Out, 187},
        {dd11Out, dd7Out, 188},
    };
    for (const Trigger &t : triggers) {
        if (t.buffer == 1) {
            t.out = 1;
            showLevel(t.label, 1);
        }
    }
}

void DecoderCircuit::decoderStep()
{
    ++stepCount;
    DD20();
    words_.codeWord[kEndOfWordPosition] = kEndOfWordSymbol;
    DD12();
    DD35();
    DD18();
    DD17();
    DD14();
    DD15();
    DD25();
    DD1();
    DD27();
    DD2();
    DD29();
    DD3();
    DD13();
    DD31();
    DD32();
    DD16();
    DD33();
    DD21_24();
    DD4_7();
    DD8_11();

    // End-of-step latch: the buffer triggers judge their gates' rises by it.
    prevDd21Out = dd21Out;
    prevDd22Out = dd22Out;
    prevDd23Out = dd23Out;
    prevDd24Out = dd24Out;

    if (stepCount < 1 || stepCount > kTraceColumns)
        return;
    const int32_t recorded[kTraceCount] = {
        gOut,     dd14Out1, dd14Out2, dd14Out4, dd17Out2, dd17Out4, dd17Out5, dd17Out6,
        dd12Out,  dd1Out,   dd2Out,   dd3Out,   dd8Out,   dd9Out,   dd10Out,  dd11Out,
    };
    for (int t = 0; t < kTraceCount; ++t)
        traces[static_cast<size_t>(t)][static_cast<size_t>(stepCount)] = recorded[t];
}

void DecoderCircuit::manualStep()
{
    manualStepUsed = 1;
    decoderStep();
}

bool DecoderCircuit::automaticRun()
{
    if (manualStepUsed != 0)
        return false;
    // The traces hold 100 columns: the run stops rather than step beyond them.
    while (stepCount < kTraceColumns) {
        decoderStep();
        if (!button1Enabled)
            break;
    }
    return true;
}

void DecoderCircuit::decoderReset()
{
    manualStepUsed = 0;
    button1Enabled = true;

    gCount = gOut = gOutInverted = 0;
    dd12Position = dd12Count = dd12Out = dd12OutInverted = 0;
    dd12OutInvertedLast = dd12OutInvertedBefore = dd12WordEnded = 0;
    dd35Out = 0;
    dd18Count = dd18Out1 = dd18Out2 = dd18Out4 = 0;
    dd17Out2 = dd17Out4 = dd17Out5 = dd17Out6 = 0;
    dd14Count = dd14Out1 = dd14Out2 = dd14Out4 = 0;
    dd15Out0 = dd15Out3 = dd15Out5 = dd15Out6 = dd15Out7 = 0;
    dd25Out = dd27Out = dd29Out = 0;
    prevDd25Out = prevDd27Out = prevDd29Out = 0;
    dd1Out = dd2Out = dd3Out = 0;
    dd13Out3 = dd13Out5 = dd13Out6 = dd13Out7 = 0;
    dd31Out = dd32Out = dd16Out = dd33Out = 0;
    dd21Out = dd22Out = dd23Out = dd24Out = 0;
    prevDd21Out = prevDd22Out = prevDd23Out = prevDd24Out = 0;
    dd4Out = dd5Out = dd6Out = dd7Out = 0;
    dd8Out = dd9Out = dd10Out = dd11Out = 0;
    stepCount = 0;

    // Every indicator of the schematic, DD34's Label157 included.
    for (int label : {135, 136, 137, 138, 141})
        showLevel(label, 0);
    for (int label = 147; label <= 189; ++label)
        showLevel(label, 0);
}

// Choosing the encoder restarts the decoder's generator phase and drops DD17's
// output 5; a word left in progress keeps both, or its phase would slip.
void DecoderCircuit::presetForEncoderChoice()
{
    if (stepCount != 0)
        return;
    gCount = 0;
    dd17Out5 = 0;
}

// Choosing the decoder makes the first symbol advance the distributor; a word
// left in progress keeps its line history, or the distributor would count a
// symbol twice.
void DecoderCircuit::presetForDecoderChoice()
{
    if (stepCount == 0)
        dd12OutInvertedLast = 1;
}

int32_t DecoderCircuit::trace(Trace t, int column) const
{
    if (column < 1 || column > kTraceColumns)
        return 0;
    return traces[t][column];
}
