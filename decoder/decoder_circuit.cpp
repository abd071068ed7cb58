#include "decoder/decoder_circuit.h"

#include "wordsetup/word_setup.h"

DecoderCircuit::DecoderCircuit(WordSetup &words) : words_(words) {}

void DecoderCircuit::setShowLevel(ShowLevel hook) { showLevel_ = std::move(hook); }

void DecoderCircuit::showLevel(int label, int32_t level)
{
    if (showLevel_)
        showLevel_(label, level);
}

void DecoderCircuit::DD20() {}
void DecoderCircuit::DD12() {}
void DecoderCircuit::DD35() {}
void DecoderCircuit::DD18() {}
void DecoderCircuit::DD17() {}
void DecoderCircuit::DD14() {}
void DecoderCircuit::DD15() {}
void DecoderCircuit::DD25() {}
void DecoderCircuit::DD1() {}
void DecoderCircuit::DD27() {}
void DecoderCircuit::DD2() {}
void DecoderCircuit::DD29() {}
void DecoderCircuit::DD3() {}
void DecoderCircuit::DD13() {}
void DecoderCircuit::DD31() {}
void DecoderCircuit::DD32() {}
void DecoderCircuit::DD16() {}
void DecoderCircuit::DD33() {}
void DecoderCircuit::DD21_24() {}
void DecoderCircuit::DD4_7() {}
void DecoderCircuit::DD8_11() {}

void DecoderCircuit::decoderStep() { ++stepCount; }
void DecoderCircuit::manualStep()
{
    manualStepUsed = 1;
    decoderStep();
}
bool DecoderCircuit::automaticRun() { return manualStepUsed == 0; }
void DecoderCircuit::decoderReset() {}
void DecoderCircuit::presetForEncoderChoice() {}
void DecoderCircuit::presetForDecoderChoice() {}

int32_t DecoderCircuit::trace(Trace t, int column) const
{
    if (column < 1 || column > kTraceColumns)
        return 0;
    return traces[t][column];
}
