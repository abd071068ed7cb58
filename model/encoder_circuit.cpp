#include "model/encoder_circuit.h"

namespace {

// Chip inputs react to a level of exactly 1 (or exactly 0); anything else
// counts as the opposite case.
constexpr bool isOne(int32_t v) { return v == 1; }
constexpr bool isZero(int32_t v) { return v == 0; }

// A JK trigger with J and K joined: toggles when its input is 1.
constexpr int32_t modulo2Add(int32_t previous, int32_t input)
{
    if (isOne(input))
        return isZero(previous) ? 1 : 0;
    return isZero(previous) ? 0 : 1;
}

} // namespace

// Generator G: 1 on odd half-periods since the reset.
void EncoderCircuit::DD10()
{
    ++gCount;
    gPhase = gCount % 2;
    if (gPhase != 0) {
        gOut = 1;
        gOutInverted = 0;
    } else {
        gOut = 0;
        gOutInverted = 1;
    }
    showLevel(Node::gOut, gOut);
    showLevel(Node::gOutInverted, gOutInverted);
}

// Line gate: G or the coding trigger. Keeps the last two outputs, shifted at
// every evaluation, for the distributor's edge detector.
void EncoderCircuit::DD14()
{
    dd14Out = (isOne(gOut) || isOne(dd11Out)) ? 1 : 0;
    showLevel(Node::dd14Out, dd14Out);
    dd14OutBefore = dd14OutLast;
    dd14OutLast = dd14Out;
}

// Distributor: a subtracting counter stepped by every rise of the line,
// 7 for a7 down to 0 for the phasing symbol.
void EncoderCircuit::DD1()
{
    if (!(isZero(dd14OutBefore) && isOne(dd14Out)))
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
    dd5Out = (isOne(dd1Out4) || isOne(dd1Out2) || isOne(dd1Out1)) ? 1 : 0;
    showLevel(Node::dd5Out, dd5Out);
}

// Check triggers: on a rise of the coding trigger since the previous step,
// each adds its distributor output modulo 2 to its value at the end of the
// previous step, so repeated evaluations in one step agree.
void EncoderCircuit::DD678()
{
    const bool rise = isOne(dd11Out) && isZero(prevDd11Out);
    if (!rise)
        return;
    dd6Out = modulo2Add(prevDd6Out, dd1Out4);
    dd7Out = modulo2Add(prevDd7Out, dd1Out2);
    dd8Out = modulo2Add(prevDd8Out, dd1Out1);
    showLevel(Node::dd6Out, dd6Out);
    showLevel(Node::dd7Out, dd7Out);
    showLevel(Node::dd8Out, dd8Out);
}

// Multiplexer: parallel code to serial, output inverted. D0 is tied high, so
// the phasing symbol always sets the coding trigger.
void EncoderCircuit::DD9()
{
    int32_t selected = 0;
    switch (dd1Count) {
    case 1: selected = dd17Out3; break; // a7
    case 2: selected = dd17Out2; break; // a6
    case 3: selected = dd17Out1; break; // a5
    case 4: selected = dd6Out; break;   // a4
    case 5: selected = dd17Out0; break; // a3
    case 6: selected = dd7Out; break;   // a2
    case 7: selected = dd8Out; break;   // a1
    case 8: selected = 1; break;        // phasing symbol
    default: return;                    // no input selected
    }
    dd9Out = isOne(selected) ? 0 : 1;
    showLevel(Node::dd9Out, dd9Out);
}

// Set input of the coding trigger, active at 0.
void EncoderCircuit::DD18()
{
    dd18Out = (isOne(dd9Out) || isOne(dd11Out) || isOne(gOutInverted)) ? 1 : 0;
    showLevel(Node::dd18Out, dd18Out);
}

// Coding trigger: RS, both inputs active at 0, reset dominating; otherwise it
// holds its value from the end of the previous step.
void EncoderCircuit::DD11()
{
    if (!isOne(dd16Out))
        dd11Out = 0;
    else if (isZero(dd18Out))
        dd11Out = 1;
    else
        dd11Out = prevDd11Out;
    showLevel(Node::dd11Out, dd11Out);
}

void EncoderCircuit::DD13()
{
    dd13Out = isOne(dd11Out) ? 0 : 1;
    showLevel(Node::dd13Out, dd13Out);
}

// Pulse-length counter: counts low half-periods of G while the coding trigger
// is set. At 8 the word is over and the step button goes off.
void EncoderCircuit::DD15()
{
    if (!isZero(dd13Out)) {
        dd15Out4 = 0;
        dd15Out8 = 0;
        dd15Count = 0;
        showLevel(Node::dd15Out4, dd15Out4);
        showLevel(Node::dd15Out8, dd15Out8);
        return;
    }
    if (!isZero(gOut))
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
    const bool end = isOne(dd15Out8) || (isOne(dd5Out) && isOne(dd15Out4));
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
