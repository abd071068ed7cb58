#include "model/encoder_circuit.h"

#include "model/generator.h"

#include <string_view>

namespace {

// Chip inputs react to a level of exactly 1 (or exactly 0); anything else
// counts as the opposite case.
constexpr bool isOne(int32_t v) { return v == 1; }
constexpr bool isZero(int32_t v) { return v == 0; }

// The node wired to a chip input, by the wiring table (pins counted from
// the top among those of the same name).
consteval EncoderCircuit::Node in(int chip, std::string_view pin = "", int ordinal = 0)
{
    return inputNode(kEncoderInputs, {chip, pin, ordinal});
}

// A JK trigger clocked from its previous value: both inputs 1 toggle it, one
// alone sets or clears it, none holds it (a value that is not 0 counts as 1).
constexpr int32_t jkTrigger(int32_t previous, int32_t j, int32_t k)
{
    const int32_t q = isZero(previous) ? 0 : 1;
    if (isOne(j) && isOne(k))
        return 1 - q;
    if (isOne(j))
        return 1;
    if (isOne(k))
        return 0;
    return q;
}

} // namespace

// Generator G.
void EncoderCircuit::DD10()
{
    ++gCount;
    gPhase = gCount % 2;
    const GeneratorLevels g = generatorLevels(gCount);
    gOut = g.g;
    gOutInverted = g.inverted;
    showLevel(Node::gOut, gOut);
    showLevel(Node::gOutInverted, gOutInverted);
}

// Line gate: G or the coding trigger. Keeps the last two outputs, shifted at
// every evaluation, for the distributor's edge detector.
void EncoderCircuit::DD14()
{
    dd14Out = (isOne(nodeLevel(in(14, "", 0))) || isOne(nodeLevel(in(14, "", 1)))) ? 1 : 0;
    showLevel(Node::dd14Out, dd14Out);
    dd14OutBefore = dd14OutLast;
    dd14OutLast = dd14Out;
}

// Distributor: a subtracting counter stepped by every rise of the line,
// 7 for a7 down to 0 for the phasing symbol.
void EncoderCircuit::DD1()
{
    if (!(isZero(dd14OutBefore) && isOne(nodeLevel(in(1, "-1")))))
        return;
    ++dd1Count;
    if (dd1Count < 1 || dd1Count > 8)
        return;
    const int number = 8 - dd1Count;
    dd1Out4 = (number >> 2) & 1;
    dd1Out2 = (number >> 1) & 1;
    dd1Out1 = number & 1;
    showLevel(Node::dd1Out4, dd1Out4);
    showLevel(Node::dd1Out2, dd1Out2);
    showLevel(Node::dd1Out1, dd1Out1);
}

// Information register: the four boxes, read afresh at every step.
void EncoderCircuit::DD17()
{
    dd17Out0 = checkBox1 ? 1 : 0;
    showLevel(Node::dd17Out0, dd17Out0);
    dd17Out1 = checkBox4 ? 1 : 0;
    showLevel(Node::dd17Out1, dd17Out1);
    dd17Out2 = checkBox3 ? 1 : 0;
    showLevel(Node::dd17Out2, dd17Out2);
    dd17Out3 = checkBox2 ? 1 : 0;
    showLevel(Node::dd17Out3, dd17Out3);
}

// 1 while the distributor stands at a non-zero number.
void EncoderCircuit::DD5()
{
    dd5Out = (isOne(nodeLevel(in(5, "", 0))) || isOne(nodeLevel(in(5, "", 1))) || isOne(nodeLevel(in(5, "", 2)))) ? 1 : 0;
    showLevel(Node::dd5Out, dd5Out);
}

// Check triggers: on a rise of the coding trigger since the previous step,
// each adds its distributor output modulo 2 to its value at the end of the
// previous step, so repeated evaluations in one step agree.
void EncoderCircuit::DD678()
{
    struct CheckTrigger {
        int32_t &out;
        int32_t previous;
        Node j, k, clock, node;
    };
    const CheckTrigger triggers[] = {
        {dd6Out, prevDd6Out, in(6, "J"), in(6, "K"), in(6, "C"), Node::dd6Out},
        {dd7Out, prevDd7Out, in(7, "J"), in(7, "K"), in(7, "C"), Node::dd7Out},
        {dd8Out, prevDd8Out, in(8, "J"), in(8, "K"), in(8, "C"), Node::dd8Out},
    };
    // The clock's level at the end of the previous step is the coding
    // trigger's, remembered.
    for (const CheckTrigger &t : triggers) {
        if (!(isOne(nodeLevel(t.clock)) && isZero(prevDd11Out)))
            continue;
        t.out = jkTrigger(t.previous, nodeLevel(t.j), nodeLevel(t.k));
        showLevel(t.node, t.out);
    }
}

// Multiplexer: parallel code to serial, output inverted; the distributor's
// number is the address, 7 for a7 down to 0 for the phasing symbol. D0 is
// tied high, so the phasing symbol always sets the coding trigger. Before the
// distributor's first step and past its last no input is selected.
void EncoderCircuit::DD9()
{
    if (dd1Count < 1 || dd1Count > 8)
        return;
    const int address = (isOne(nodeLevel(in(9, "X2"))) ? 4 : 0) + (isOne(nodeLevel(in(9, "X1"))) ? 2 : 0) +
                        (isOne(nodeLevel(in(9, "X0"))) ? 1 : 0);
    const int32_t data[8] = {
        1, // D0, the supply
        nodeLevel(in(9, "D1")), nodeLevel(in(9, "D2")), nodeLevel(in(9, "D3")), nodeLevel(in(9, "D4")),
        nodeLevel(in(9, "D5")), nodeLevel(in(9, "D6")), nodeLevel(in(9, "D7")),
    };
    dd9Out = isOne(data[address]) ? 0 : 1;
    showLevel(Node::dd9Out, dd9Out);
}

// Set input of the coding trigger, active at 0.
void EncoderCircuit::DD18()
{
    dd18Out = (isOne(nodeLevel(in(18, "", 0))) || isOne(nodeLevel(in(18, "", 1))) || isOne(nodeLevel(in(18, "", 2))))
                  ? 1
                  : 0;
    showLevel(Node::dd18Out, dd18Out);
}

// Coding trigger: RS, both inputs active at 0, reset dominating; otherwise it
// holds its value from the end of the previous step.
void EncoderCircuit::DD11()
{
    if (!isOne(nodeLevel(in(11, "R"))))
        dd11Out = 0;
    else if (isZero(nodeLevel(in(11, "S"))))
        dd11Out = 1;
    else
        dd11Out = prevDd11Out;
    showLevel(Node::dd11Out, dd11Out);
}

void EncoderCircuit::DD13()
{
    dd13Out = isOne(nodeLevel(in(13))) ? 0 : 1;
    showLevel(Node::dd13Out, dd13Out);
}

// Pulse-length counter: counts low half-periods of G while the coding trigger
// is set. At 8 the word is over and the step button goes off.
void EncoderCircuit::DD15()
{
    if (!isZero(nodeLevel(in(15, "R")))) {
        dd15Out4 = 0;
        dd15Out8 = 0;
        dd15Count = 0;
        showLevel(Node::dd15Out4, dd15Out4);
        showLevel(Node::dd15Out8, dd15Out8);
        return;
    }
    if (!isZero(nodeLevel(in(15, "C"))))
        return;
    ++dd15Count;
    if (dd15Count < 1 || dd15Count > 8)
        return;
    dd15Out4 = (dd15Count >= 4 && dd15Count <= 7) ? 1 : 0;
    dd15Out8 = dd15Count == 8 ? 1 : 0;
    showLevel(Node::dd15Out4, dd15Out4);
    showLevel(Node::dd15Out8, dd15Out8);
    if (dd15Count == 8)
        button1Enabled = false;
}

// Reset input of the coding trigger, active at 0: ends a code symbol at
// DD15 = 4 and the phasing symbol at DD15 = 8.
void EncoderCircuit::DD16()
{
    const bool end = (isOne(nodeLevel(in(16, "", 0))) && isOne(nodeLevel(in(16, "", 1)))) ||
                     (isOne(nodeLevel(in(16, "", 2))) && isOne(nodeLevel(in(16, "", 3))));
    dd16Out = end ? 0 : 1;
    showLevel(Node::dd16Out, dd16Out);
}

void EncoderCircuit::encoderStep()
{
    ++stepCount;

    DD10();
    DD14();
    DD1();
    DD17();
    DD5();
    DD678();
    DD9();
    DD18();
    DD11();
    DD14();
    DD678();
    DD13();
    DD15();
    DD16();
    DD11();
    DD14();
    DD678();

    prevDd6Out = dd6Out;
    prevDd7Out = dd7Out;
    prevDd8Out = dd8Out;
    prevDd11Out = dd11Out;

    record(kEncoderTraces, [this](Node node) { return nodeLevel(node); });
}

void EncoderCircuit::encoderReset()
{
    // The manual-step mark goes too: a new word may run automatically even if
    // the last one was stepped. The ticks of the boxes stay.
    resetState();
}

void EncoderCircuit::presetForEncoderChoice()
{
    // A word in progress is left alone: clearing the remembered coding
    // trigger there would fake a rise of it and flip the check triggers.
    if (stepCount != 0)
        return;
    prevDd11Out = 0;
    // DD16 is shown released before the first step; dd16Out itself stays.
    showLevel(Node::dd16Out, 1);
}

int32_t EncoderCircuit::nodeLevel(Node node) const
{
    return state().*kEncoderNodes[static_cast<size_t>(node)].level;
}
