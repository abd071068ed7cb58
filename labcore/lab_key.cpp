/*
 * Works out a variant's answers by running the circuit models and reading off their levels. keyOf
 * sets up a fresh encoder, steps it one step at a time to catch the predicted node levels on the
 * way, then reads the sent word from the trace of its line. The decoder's half goes through
 * receive twice, once per error vector, each time on a new decoder.
 */
#include "labcore/lab_key.h"

#include "model/decoder_circuit.h"
#include "model/line_progress.h"
#include "model/word_setup.h"

namespace lab {

void setUpEncoder(EncoderCircuit &encoder, const Variant &v)
{
    encoder.encoderReset();
    // The box numbers do not follow the bit order: information 10 (binary 1010) ticks checkBox2
    // and checkBox4.
    encoder.checkBox2 = v.encoderInfo & 8; // a7
    encoder.checkBox3 = v.encoderInfo & 4; // a6
    encoder.checkBox4 = v.encoderInfo & 2; // a5
    encoder.checkBox1 = v.encoderInfo & 1; // a3
    encoder.presetForEncoderChoice();
}

namespace {

// The word the encoder put on its line, symbol by symbol: every pulse that
// starts on a rise of the line is one symbol, a long one a 1.
hamming::Word wordOnTheLine(const EncoderCircuit &c)
{
    hamming::Word word{};
    int position = 0, length = 0;
    // One column past the trace counts as 0, so a pulse still high at the last step is closed and
    // counted.
    for (int column = 1; column <= c.steps() + 1 && position < 8; ++column) {
        const int32_t level = column <= c.steps() ? c.trace(EncoderCircuit::TraceLS, column) : 0;
        if (level == 1) {
            ++length;
            continue;
        }
        if (length > 0) {
            ++position;
            // Levels 0 1 1 0 1 0 put a 1 at position 1 and a 0 at position 2; index 0 stays
            // unused.
            if (position <= 7)
                word[static_cast<size_t>(position)] = length > 1 ? 1 : 0;
        }
        length = 0;
    }
    return word;
}

struct Received {
    int syndrome;
    std::array<int32_t, 4> memory;
    int steps;
    hamming::Word word;
};

Received receive(const hamming::Word &sent, const hamming::Word &error)
{
    WordSetup words;
    DecoderCircuit d{words};
    d.holdWord({sent, error});
    d.presetForDecoderChoice();
    d.automaticRun();
    return {syndromeSoFar(d.state()), mainMemory(d.state()), d.steps(), d.heldWord()->received()};
}

} // namespace

Key keyOf(const Variant &v)
{
    Key k;
    EncoderCircuit e;
    setUpEncoder(e, v);
    // The prediction steps come first in the word.
    size_t next = 0;
    while (e.stepEnabled() && e.steps() < kTraceColumns) {
        e.encoderStep();
        // Needs the predictions in rising step order: next moves on only when its step is met.
        if (next < v.predictions.size() && e.steps() == v.predictions[next].step) {
            for (size_t i = 0; i < 3; ++i)
                k.predicted[next][i] = e.nodeLevel(v.predictions[next].nodes[i]);
            ++next;
        }
    }
    k.encoderSteps = e.steps();
    k.sentByEncoder = wordOnTheLine(e);
    k.a4 = k.sentByEncoder[4];
    k.a2 = k.sentByEncoder[6];
    k.a1 = k.sentByEncoder[7];

    const Received one = receive(v.decoderSent(), v.decoderError());
    k.received = one.word;
    k.syndrome = one.syndrome;
    k.memory = one.memory;
    k.decoderSteps = one.steps;

    const Received two = receive(v.decoderSent(), v.twoErrorVector());
    k.receivedTwoErrors = two.word;
    k.twoErrorSyndrome = two.syndrome;
    k.twoErrorMemory = two.memory;
    const hamming::Word sent = v.decoderSent();
    k.twoErrorMemoryIsSent = two.memory == std::array<int32_t, 4>{sent[1], sent[2], sent[3], sent[5]};
    return k;
}

} // namespace lab
