#include "model/decoder_circuit.h"

#include "model/generator.h"
#include "model/word_setup.h"

#include <string_view>

namespace {

// Steps the line trigger holds a symbol: the line is 1 for all but the last.
int32_t symbolLength(int32_t symbol)
{
    if (symbol == 1)
        return 8; // long pulse
    if (symbol == WordSetup::kEndOfWordSymbol)
        return 16; // extra-long pulse
    return 2; // short pulse
}

int32_t bit(bool b) { return b ? 1 : 0; }

// The node wired to a chip input, by the wiring table (pins counted from
// the top among those of the same name).
consteval DecoderCircuit::Node in(int chip, std::string_view pin = "", int ordinal = 0)
{
    return inputNode(kDecoderInputs, {chip, pin, ordinal});
}

} // namespace

DecoderCircuit::DecoderCircuit(const WordSetup &words) : words_(words) {}

// Generator G.
void DecoderCircuit::DD20()
{
    ++gCount;
    const GeneratorLevels g = generatorLevels(gCount);
    gOut = g.g;
    gOutInverted = g.inverted;
    showLevel(Node::gOut, gOut);
    showLevel(Node::gOutInverted, gOutInverted);
}

// Line trigger: forms the line level from the received word, one symbol after
// another, reading the current symbol afresh at every step.
void DecoderCircuit::DD12()
{
    if (dd12WordEnded != 1) {
        if (dd12Count == 0)
            ++dd12Position;
        ++dd12Count;
        const int32_t symbol = this->symbol(dd12Position);
        if (dd12Count >= symbolLength(symbol)) {
            dd12Out = 0;
            dd12OutInverted = 1;
            dd12Count = 0;
            if (symbol == WordSetup::kEndOfWordSymbol)
                dd12WordEnded = 1;
        } else {
            dd12Out = 1;
            dd12OutInverted = 0;
        }
        showLevel(Node::dd12Out, dd12Out);
        showLevel(Node::dd12OutInverted, dd12OutInverted);
    }
    if (dd12WordEnded == 1) {
        dd12Out = 0;
        dd12OutInverted = 1;
        dd12Count = 0;
        showLevel(Node::dd12Out, dd12Out);
        showLevel(Node::dd12OutInverted, dd12OutInverted);
        button1Enabled = false;
    }
    dd12OutInvertedBefore = dd12OutInvertedLast;
    dd12OutInvertedLast = dd12OutInverted;
}

// G and the line: the pulse counter's clock.
void DecoderCircuit::DD35()
{
    dd35Out = bit(nodeLevel(in(35, "", 1)) == 1 && nodeLevel(in(35, "", 0)) == 1);
    showLevel(Node::dd35Out, dd35Out);
}

// Pulse counter: G pulses while the line is 1, held at 7 beyond.
void DecoderCircuit::DD18()
{
    if (nodeLevel(in(18, "R")) != 0) {
        dd18Count = 0;
        dd18Out1 = dd18Out2 = dd18Out4 = 0;
    } else if (nodeLevel(in(18, "C")) == 1) {
        ++dd18Count;
        if (dd18Count > 7)
            return;
        dd18Out1 = dd18Count & 1;
        dd18Out2 = (dd18Count >> 1) & 1;
        dd18Out4 = (dd18Count >> 2) & 1;
    } else {
        return;
    }
    showLevel(Node::dd18Out1, dd18Out1);
    showLevel(Node::dd18Out2, dd18Out2);
    showLevel(Node::dd18Out4, dd18Out4);
}

// Pulse-feature decoder, strobed by the complement of G: the pulse counter
// at 2 tells a long pulse, at 4 an extra-long one; at 5 it corrects and writes
// to main memory, at 6 it resets.
void DecoderCircuit::DD17()
{
    decode(in(17, "C"), in(17, "X0"), in(17, "X1"), in(17, "X2"),
           {{2, Node::dd17Out2}, {4, Node::dd17Out4}, {5, Node::dd17Out5}, {6, Node::dd17Out6}});
}

// Distributor: counts the symbol positions down, 7 for a7 ... 0 for the
// end-of-word symbol, advancing at the start of every symbol.
void DecoderCircuit::DD14()
{
    if (nodeLevel(in(14, "R")) != 0 || dd12OutInvertedBefore != 1)
        return;
    ++dd14Count;
    if (dd14Count > 8)
        return;
    const int32_t number = 8 - dd14Count;
    dd14Out1 = number & 1;
    dd14Out2 = (number >> 1) & 1;
    dd14Out4 = (number >> 2) & 1;
    showLevel(Node::dd14Out1, dd14Out1);
    showLevel(Node::dd14Out2, dd14Out2);
    showLevel(Node::dd14Out4, dd14Out4);
}

// Distributor decoder: the position of the latest long pulse, where it is an
// information bit or the end-of-word symbol.
void DecoderCircuit::DD15()
{
    decode(in(15, "C"), in(15, "X0"), in(15, "X1"), in(15, "X2"),
           {{0, Node::dd15Out0}, {3, Node::dd15Out3}, {5, Node::dd15Out5}, {6, Node::dd15Out6}, {7, Node::dd15Out7}});
}

// Syndrome gates: a long pulse at a position whose number has the bit of
// weight 1 (DD25), 2 (DD27) or 4 (DD29).
void DecoderCircuit::DD25()
{
    prevDd25Out = dd25Out;
    dd25Out = bit(nodeLevel(in(25, "", 1)) == 1 && nodeLevel(in(25, "", 0)) == 1);
    showLevel(Node::dd25Out, dd25Out);
}

void DecoderCircuit::DD27()
{
    prevDd27Out = dd27Out;
    dd27Out = bit(nodeLevel(in(27, "", 1)) == 1 && nodeLevel(in(27, "", 0)) == 1);
    showLevel(Node::dd27Out, dd27Out);
}

void DecoderCircuit::DD29()
{
    prevDd29Out = dd29Out;
    dd29Out = bit(nodeLevel(in(29, "", 1)) == 1 && nodeLevel(in(29, "", 0)) == 1);
    showLevel(Node::dd29Out, dd29Out);
}

// Syndrome triggers: each rise of its gate flips it, unless the general reset
// blocks it (the reset does not clear it).
void DecoderCircuit::DD1()
{
    if (nodeLevel(in(1, "С")) == 1 && prevDd25Out == 0 && nodeLevel(in(1, "R")) == 0)
        dd1Out = 1 - dd1Out;
    showLevel(Node::dd1Out, dd1Out);
}

void DecoderCircuit::DD2()
{
    if (nodeLevel(in(2, "С")) == 1 && prevDd27Out == 0 && nodeLevel(in(2, "R")) == 0)
        dd2Out = 1 - dd2Out;
    showLevel(Node::dd2Out, dd2Out);
}

void DecoderCircuit::DD3()
{
    if (nodeLevel(in(3, "С")) == 1 && prevDd29Out == 0 && nodeLevel(in(3, "R")) == 0)
        dd3Out = 1 - dd3Out;
    showLevel(Node::dd3Out, dd3Out);
}

// Error position decoder, strobed by DD17's output 5: only positions of
// information bits are decoded.
void DecoderCircuit::DD13()
{
    decode(in(13, "C"), in(13, "X0"), in(13, "X1"), in(13, "X2"),
           {{3, Node::dd13Out3}, {5, Node::dd13Out5}, {6, Node::dd13Out6}, {7, Node::dd13Out7}});
}

// A decoder chip: while its strobe is 1 the output weighted by the address
// X2 X1 X0 goes to 1 and the others to 0; otherwise they hold. Every output
// is shown either way.
void DecoderCircuit::decode(Node strobe, Node x0, Node x1, Node x2, std::initializer_list<Output> outputs)
{
    DecoderState &s = *this;
    if (nodeLevel(strobe) == 1) {
        const int32_t address = 4 * nodeLevel(x2) + 2 * nodeLevel(x1) + nodeLevel(x0);
        for (const Output &o : outputs)
            s.*kDecoderNodes[static_cast<size_t>(o.node)].level = bit(o.weight == address);
    }
    for (const Output &o : outputs)
        showLevel(o.node, s.*kDecoderNodes[static_cast<size_t>(o.node)].level);
}

void DecoderCircuit::DD31()
{
    dd31Out = bit(nodeLevel(in(31)) != 1);
    showLevel(Node::dd31Out, dd31Out);
}

void DecoderCircuit::DD32()
{
    dd32Out = bit(!(nodeLevel(in(32, "", 1)) == 1 && nodeLevel(in(32, "", 0)) == 1));
    showLevel(Node::dd32Out, dd32Out);
}

// Inhibit trigger: 1 allows writing to main memory.
void DecoderCircuit::DD16()
{
    dd16Out = bit(!(nodeLevel(in(16, "R")) == 1 && nodeLevel(in(16, "S")) == 0));
    showLevel(Node::dd16Out, dd16Out);
}

// Write strobe of main memory: needs the end-of-word symbol's long pulse seen
// with the distributor at 0.
void DecoderCircuit::DD33()
{
    dd33Out = bit(nodeLevel(in(33, "", 2)) == 1 && nodeLevel(in(33, "", 0)) == 1 && nodeLevel(in(33, "", 1)) == 1);
    showLevel(Node::dd33Out, dd33Out);
}

// Flip signals of the buffer triggers: the bit's position as received or as
// the syndrome names it.
void DecoderCircuit::DD21_24()
{
    dd21Out = bit(nodeLevel(in(21, "", 0)) == 1 || nodeLevel(in(21, "", 1)) == 1);
    dd22Out = bit(nodeLevel(in(22, "", 0)) == 1 || nodeLevel(in(22, "", 1)) == 1);
    dd23Out = bit(nodeLevel(in(23, "", 0)) == 1 || nodeLevel(in(23, "", 1)) == 1);
    dd24Out = bit(nodeLevel(in(24, "", 0)) == 1 || nodeLevel(in(24, "", 1)) == 1);
    showLevel(Node::dd21Out, dd21Out);
    showLevel(Node::dd22Out, dd22Out);
    showLevel(Node::dd23Out, dd23Out);
    showLevel(Node::dd24Out, dd24Out);
}

// Buffer memory: counting triggers flipped by a rise of their gate, cleared
// by the general reset.
void DecoderCircuit::DD4_7()
{
    // The reset inputs are tied together: DD4's stands for all four.
    if (nodeLevel(in(4, "R")) != 0) {
        dd4Out = dd5Out = dd6Out = dd7Out = 0;
        showLevel(Node::dd4Out, dd4Out);
        showLevel(Node::dd5Out, dd5Out);
        showLevel(Node::dd6Out, dd6Out);
        showLevel(Node::dd7Out, dd7Out);
        return;
    }
    struct Trigger {
        int32_t &out;
        int32_t gate, prevGate;
        Node node;
    };
    const Trigger triggers[] = {
        {dd4Out, nodeLevel(in(4, "С")), prevDd21Out, Node::dd4Out},
        {dd5Out, nodeLevel(in(5, "С")), prevDd22Out, Node::dd5Out},
        {dd6Out, nodeLevel(in(6, "С")), prevDd23Out, Node::dd6Out},
        {dd7Out, nodeLevel(in(7, "С")), prevDd24Out, Node::dd7Out},
    };
    for (const Trigger &t : triggers) {
        if (t.gate == 1 && t.prevGate == 0) {
            t.out = 1 - t.out;
            showLevel(t.node, t.out);
        }
    }
}

// Main memory: set from the buffer by the write strobe, cleared only by the
// reset.
void DecoderCircuit::DD8_11()
{
    // The clocks are tied together: DD8's stands for all four.
    if (nodeLevel(in(8, "C")) != 1)
        return;
    struct Trigger {
        int32_t &out;
        int32_t buffer;
        Node node;
    };
    const Trigger triggers[] = {
        {dd8Out, nodeLevel(in(8, "D")), Node::dd8Out},
        {dd9Out, nodeLevel(in(9, "D")), Node::dd9Out},
        {dd10Out, nodeLevel(in(10, "D")), Node::dd10Out},
        {dd11Out, nodeLevel(in(11, "D")), Node::dd11Out},
    };
    for (const Trigger &t : triggers) {
        if (t.buffer == 1) {
            t.out = 1;
            showLevel(t.node, 1);
        }
    }
}

DecoderCircuit::Word DecoderCircuit::Transmission::received() const
{
    Word word{};
    for (size_t p = 1; p < word.size(); ++p)
        word[p] = (sent[p] & 1) ^ (error[p] & 1);
    return word;
}

DecoderCircuit::Transmission DecoderCircuit::wordOfTheDialogs() const
{
    return {words_.shownWord(), words_.state().appliedError};
}

DecoderCircuit::Transmission DecoderCircuit::wordOnTheLine() const
{
    return heldWord_ ? *heldWord_ : wordOfTheDialogs();
}

bool DecoderCircuit::newerWordWaits() const { return heldWord_ && !(*heldWord_ == wordOfTheDialogs()); }

bool DecoderCircuit::holdWord(const Transmission &word)
{
    if (heldWord_)
        return false;
    heldWord_ = word;
    return true;
}

bool DecoderCircuit::startNewWordIfEnded()
{
    if (stepEnabled())
        return false;
    decoderReset();
    presetForDecoderChoice();
    return true;
}

int32_t DecoderCircuit::symbol(int position) const
{
    if (position < 1 || position >= WordSetup::kEndOfWordPosition)
        return WordSetup::kEndOfWordSymbol;
    const Transmission &word = heldWord_ ? *heldWord_ : wordOfTheDialogs();
    return (word.sent[static_cast<size_t>(position)] & 1) ^ (word.error[static_cast<size_t>(position)] & 1);
}

void DecoderCircuit::decoderStep()
{
    // A word starts: the decoder takes it and receives it whole, whatever the
    // dialogs are set to before its reset.
    if (!heldWord_)
        heldWord_ = wordOfTheDialogs();
    ++stepCount;
    DD20();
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

    record(kDecoderTraces, [this](Node node) { return nodeLevel(node); });
}

void DecoderCircuit::decoderReset()
{
    resetState();
    heldWord_.reset();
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

int32_t DecoderCircuit::nodeLevel(Node node) const
{
    return state().*kDecoderNodes[static_cast<size_t>(node)].level;
}
