#include "model/decoder_circuit.h"
#include "model/word_setup.h"

#include <benchmark/benchmark.h>

// One whole word 1 1 1 1 1 1 1, the longest (72 steps), received by the
// automatic run from a reset decoder with the indicator hook bound to nothing.
static void BM_DecoderWholeWord(benchmark::State &state)
{
    WordSetup words;
    for (int position : {1, 2, 3, 5})
        words.clickCodeBit(position); // 1 1 1 1 1 1 1
    DecoderCircuit circuit{words};
    circuit.setShowLevel([](int, int32_t) {});

    for (auto _ : state) {
        circuit.decoderReset();
        circuit.presetForDecoderChoice();
        circuit.automaticRun();
        benchmark::DoNotOptimize(circuit.state().dd11Out);
    }
    if (circuit.state().stepCount != 72 || circuit.state().dd11Out != 1)
        state.SkipWithError("the word was not received whole");
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("time per word");
}
BENCHMARK(BM_DecoderWholeWord);

BENCHMARK_MAIN();
