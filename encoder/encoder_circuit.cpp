/*
 * Keeps the encoder's step count and the mark of a manual step, hands levels to an optional hook
 * and reads single levels out of the recorded traces.
 */
#include "encoder/encoder_circuit.h"

void EncoderCircuit::setShowLevel(ShowLevel hook) { showLevel_ = std::move(hook); }

void EncoderCircuit::showLevel(int label, int32_t level)
{
    if (showLevel_)
        showLevel_(label, level);
}

void EncoderCircuit::DD10() {}
void EncoderCircuit::DD14() {}
void EncoderCircuit::DD1() {}
void EncoderCircuit::DD17() {}
void EncoderCircuit::DD5() {}
void EncoderCircuit::DD678() {}
void EncoderCircuit::DD9() {}
void EncoderCircuit::DD18() {}
void EncoderCircuit::DD11() {}
void EncoderCircuit::DD13() {}
void EncoderCircuit::DD15() {}
void EncoderCircuit::DD16() {}

void EncoderCircuit::encoderStep() { ++stepCount; }
void EncoderCircuit::manualStep()
{
    // Set before the step, so automaticRun() is already false while encoderStep() runs.
    manualStepUsed = 1;
    encoderStep();
}
bool EncoderCircuit::automaticRun() { return manualStepUsed == 0; }
void EncoderCircuit::encoderReset() {}
void EncoderCircuit::presetForEncoderChoice() {}

int32_t EncoderCircuit::trace(Trace t, int column) const
{
    // Columns count from 1; column 0 or one past kTraceColumns reads as 0.
    if (column < 1 || column > kTraceColumns)
        return 0;
    return traces[t][column];
}
