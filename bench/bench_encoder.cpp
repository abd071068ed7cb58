#include "model/encoder_circuit.h"

#include <benchmark/benchmark.h>

// One whole word of seven ones (all four information bits set, 72 steps),
// run automatically from a reset encoder, indicators bound to a no-op.
static void BM_EncoderWordOfSevenOnes(benchmark::State &state)
{
    EncoderCircuit circuit;
    circuit.setShowLevel([](int, int32_t) {});
    circuit.checkBox1 = circuit.checkBox2 = circuit.checkBox3 = circuit.checkBox4 = true;
    for (auto _ : state) {
        circuit.encoderReset();
        circuit.presetForEncoderChoice();
        circuit.automaticRun();
        benchmark::DoNotOptimize(circuit.state().stepCount);
        if (circuit.state().stepCount != 72) {
            state.SkipWithError("the word did not take 72 steps");
            break;
        }
    }
    state.counters["steps/word"] = 72;
    state.SetItemsProcessed(state.iterations()); // words
}
BENCHMARK(BM_EncoderWordOfSevenOnes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
