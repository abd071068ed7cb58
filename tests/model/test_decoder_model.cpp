#include "decoder_words.h"

#include "model/decoder_circuit.h"
#include "model/word_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace decoder_words;

// A decoder on its own, as the decoder choice leaves it, with every indicator
// update recorded.
class DecoderModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        circuit.setShowLevel([this](int node, int32_t level) {
            for (const IndicatorOf &i : kIndicators)
                if (static_cast<int>(i.node) == node)
                    shown[i.label].push_back(level);
        });
        circuit.presetForDecoderChoice();
    }

    // The level an indicator shows: the last one sent, "0" before any.
    int32_t indicator(int label) const
    {
        auto it = shown.find(label);
        return it == shown.end() || it->second.empty() ? 0 : it->second.back();
    }

    int dd14Number() const { return 4 * circuit.state().dd14Out4 + 2 * circuit.state().dd14Out2 + circuit.state().dd14Out1; }
    int syndrome() const { return 4 * circuit.state().dd3Out + 2 * circuit.state().dd2Out + circuit.state().dd1Out; }
    int mainMemory() const
    {
        return 8 * circuit.state().dd11Out + 4 * circuit.state().dd10Out + 2 * circuit.state().dd9Out + circuit.state().dd8Out;
    }

    // Steps until the step button goes off; returns the steps taken.
    int stepToEnd()
    {
        int steps = 0;
        while (circuit.state().button1Enabled && steps < 200) {
            circuit.decoderStep();
            ++steps;
        }
        return steps;
    }

    void expectIndicatorsShowState()
    {
        for (const IndicatorOf &i : kIndicators)
            EXPECT_EQ(indicator(i.label), circuit.state().*(i.level)) << "Label" << i.label;
        EXPECT_EQ(indicator(157), 0);
    }

    WordSetup words;
    DecoderCircuit circuit{words};
    std::map<int, std::vector<int32_t>> shown;
};

// --- Every code word with every single error ------------------------------

class EveryWord : public DecoderModel, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// Main memory ends with the information bits sent, the syndrome names the
// wrong bit, and the word takes 30 + 6k steps for k ones received.
TEST_P(EveryWord, CorrectsTheErrorAndWritesTheInformationBits)
{
    const auto [info, error] = GetParam();
    const Bits received = withError(hammingWord(info), error);
    setWord(words, received);

    ASSERT_TRUE(circuit.automaticRun());

    EXPECT_EQ(circuit.state().stepCount, 30 + 6 * ones(received));
    EXPECT_FALSE(circuit.state().button1Enabled);
    EXPECT_EQ(mainMemory(), info);
    EXPECT_EQ(syndrome(), error);
    // DD13 names only information positions; a check bit error leaves it at 0.
    EXPECT_EQ(circuit.state().dd13Out3, error == 3 ? 1 : 0);
    EXPECT_EQ(circuit.state().dd13Out5, error == 5 ? 1 : 0);
    EXPECT_EQ(circuit.state().dd13Out6, error == 6 ? 1 : 0);
    EXPECT_EQ(circuit.state().dd13Out7, error == 7 ? 1 : 0);
    // After the word the buffer is cleared and DD14 stands at 0.
    EXPECT_EQ(circuit.state().dd4Out + circuit.state().dd5Out + circuit.state().dd6Out + circuit.state().dd7Out, 0);
    EXPECT_EQ(dd14Number(), 0);
    // DD16 never forbids writing: it would need DD17's outputs 4 and 6 at once.
    for (int32_t level : shown[175])
        EXPECT_EQ(level, 1);
    expectIndicatorsShowState();
    // The last column of the traces holds the final main memory and syndrome.
    const int last = circuit.state().stepCount;
    EXPECT_EQ(circuit.trace(DecoderCircuit::TraceDD11, last), circuit.state().dd11Out);
    EXPECT_EQ(circuit.trace(DecoderCircuit::TraceDD8, last), circuit.state().dd8Out);
    EXPECT_EQ(circuit.trace(DecoderCircuit::TraceDD3, last), circuit.state().dd3Out);
    EXPECT_EQ(circuit.trace(DecoderCircuit::TraceDD1, last), circuit.state().dd1Out);
}

INSTANTIATE_TEST_SUITE_P(AllWords, EveryWord,
                         ::testing::Combine(::testing::Range(0, 16), ::testing::Range(0, 8)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>> &info) {
                             return "info" + std::to_string(std::get<0>(info.param)) + "_e" +
                                    std::to_string(std::get<1>(info.param));
                         });

// --- Timing of single words ----------------------------------------------

TEST_F(DecoderModel, AllZeroWordTiming)
{
    setWord(words, hammingWord(0));
    for (int n = 1; n <= 30; ++n) {
        EXPECT_TRUE(circuit.state().button1Enabled) << "before step " << n;
        circuit.decoderStep();
        SCOPED_TRACE("step " + std::to_string(n));

        EXPECT_EQ(circuit.state().gOut, n % 2);
        const int32_t line = n <= 14 ? n % 2 : (n < 30 ? 1 : 0);
        EXPECT_EQ(circuit.state().dd12Out, line);
        EXPECT_EQ(circuit.trace(DecoderCircuit::TraceLS, n), line);
        EXPECT_EQ(dd14Number(), n <= 14 ? 7 - (n - 1) / 2 : 0);
        EXPECT_EQ(circuit.state().dd17Out2, n == 18 || n == 19 ? 1 : 0);
        EXPECT_EQ(circuit.state().dd17Out4, n == 22 || n == 23 ? 1 : 0);
        EXPECT_EQ(circuit.state().dd17Out5, n == 24 || n == 25 ? 1 : 0);
        EXPECT_EQ(circuit.state().dd17Out6, n == 26 || n == 27 ? 1 : 0);
        EXPECT_EQ(circuit.trace(DecoderCircuit::TraceDD17_5, n), circuit.state().dd17Out5);
        EXPECT_EQ(mainMemory(), 0);
        EXPECT_EQ(circuit.state().dd16Out, 1);
        expectIndicatorsShowState();
    }
    EXPECT_FALSE(circuit.state().button1Enabled);
    EXPECT_EQ(circuit.state().dd12Position, 8);
}

// The word 1 0 0 1 0 1 1: where the symbols start, where the long pulses are
// seen, how the syndrome goes, and the write of a7.
TEST_F(DecoderModel, WordWithA7Timing)
{
    setWord(words, hammingWord(8));
    ASSERT_EQ(hammingWord(8), (Bits{1, 0, 0, 1, 0, 1, 1}));
    const std::map<int, int> symbolStarts{{1, 7}, {9, 6}, {11, 5}, {13, 4}, {21, 3}, {23, 2}, {31, 1}, {39, 0}};
    const std::map<int, int> syndromeAfter{{4, 7}, {16, 3}, {26, 1}, {34, 0}};
    const std::set<int> longPulse{4, 5, 16, 17, 26, 27, 34, 35, 42, 43};

    int expectedPosition = 0, expectedSyndrome = 0;
    for (int n = 1; n <= 54; ++n) {
        ASSERT_TRUE(circuit.state().button1Enabled);
        circuit.decoderStep();
        SCOPED_TRACE("step " + std::to_string(n));
        if (auto it = symbolStarts.find(n); it != symbolStarts.end())
            expectedPosition = it->second;
        if (auto it = syndromeAfter.find(n); it != syndromeAfter.end())
            expectedSyndrome = it->second;
        EXPECT_EQ(dd14Number(), expectedPosition);
        EXPECT_EQ(syndrome(), expectedSyndrome);
        EXPECT_EQ(circuit.state().dd17Out2, longPulse.count(n) ? 1 : 0);
        EXPECT_EQ(circuit.state().dd17Out5, n == 48 || n == 49 ? 1 : 0);
        EXPECT_EQ(circuit.state().dd11Out, n >= 48 ? 1 : 0);
        EXPECT_EQ(circuit.state().dd8Out + circuit.state().dd9Out + circuit.state().dd10Out, 0);
        expectIndicatorsShowState();
    }
    EXPECT_FALSE(circuit.state().button1Enabled);
    EXPECT_EQ(indicator(188), 1);
}

// The same word received with a7 wrong: the syndrome 7 flips DD7 in the step
// in which DD17 gives output 5, and main memory gets a7 = 1 in that step.
TEST_F(DecoderModel, ErrorOnA7IsCorrectedInOneStep)
{
    setWord(words, withError(hammingWord(8), 7));
    for (int n = 1; n <= 41; ++n)
        circuit.decoderStep();
    EXPECT_EQ(syndrome(), 7);
    EXPECT_EQ(circuit.state().dd7Out, 0);
    EXPECT_EQ(circuit.state().dd11Out, 0);

    circuit.decoderStep();
    EXPECT_EQ(circuit.state().dd17Out5, 1);
    EXPECT_EQ(circuit.state().dd13Out7, 1);
    EXPECT_EQ(circuit.state().dd24Out, 1);
    EXPECT_EQ(circuit.state().dd7Out, 1);
    EXPECT_EQ(circuit.state().dd33Out, 1);
    EXPECT_EQ(circuit.state().dd11Out, 1);
    EXPECT_EQ(indicator(188), 1);

    EXPECT_EQ(stepToEnd(), 6);
    EXPECT_EQ(circuit.state().stepCount, 48);
    EXPECT_EQ(mainMemory(), 8);
}

// Before the first step every indicator reads "0", even where the rule would
// give 1 for the cleared state; step 1 shows DD31, DD32 and DD16 at 1.
TEST_F(DecoderModel, IndicatorsBeforeAndAfterStepOne)
{
    EXPECT_TRUE(shown.empty());
    circuit.decoderStep();
    EXPECT_EQ(indicator(173), 1);
    EXPECT_EQ(indicator(174), 1);
    EXPECT_EQ(indicator(175), 1);
    EXPECT_EQ(indicator(135), 1);
    EXPECT_EQ(indicator(136), 0);
    EXPECT_EQ(indicator(137), 1);
    EXPECT_EQ(indicator(189), 1);
    EXPECT_EQ(indicator(138), 0);
    EXPECT_EQ(indicator(156), 1); // DD14 at 7 for a7
    EXPECT_EQ(shown.count(157), 0u);
}

// --- Every recorded row against the received word ---------------------------

// What each row of the decoder's diagram must hold in every step of a word,
// worked out from the received word alone: the symbols' pulse lengths, where
// each symbol starts, what the pulse counter has counted at every even step,
// the syndrome built from the long pulses, and the corrected information bits
// written at the end.
struct ExpectedRows {
    int length = 0;                             // steps of the whole word
    std::vector<std::array<int32_t, 16>> rows; // step n (from 1) -> every row

    explicit ExpectedRows(const Bits &received) // a7 ... a1
    {
        // Symbols a7 ... a1 at positions 7 ... 1, then the end of the word
        // at position 0: a 0 is high for 1 step, a 1 for 7, the end for 15,
        // each followed by one low step.
        struct Symbol {
            int start, length, position;
            bool one;
        };
        std::vector<Symbol> symbols;
        int start = 1;
        for (int i = 0; i <= 7; ++i) {
            const bool end = i == 7;
            const bool one = !end && received[static_cast<size_t>(i)] == 1;
            const int symbolLength = end ? 16 : one ? 8 : 2;
            symbols.push_back({start, symbolLength, 7 - i, one});
            start += symbolLength;
        }
        length = start - 1;

        // The syndrome: every long pulse adds its position; a syndrome naming
        // an information bit (3, 5, 6, 7) corrects it.
        int syndrome = 0;
        for (const Symbol &sy : symbols)
            if (sy.one)
                syndrome ^= sy.position;
        const auto corrected = [&](int position) {
            const int32_t bit = received[static_cast<size_t>(7 - position)];
            return syndrome == position ? 1 - bit : bit;
        };
        const Symbol &endOfWord = symbols.back();
        const int write = endOfWord.start + 9; // the pulse counter at 5

        rows.resize(static_cast<size_t>(length) + 1);
        int decoded = -1; // the count the pulse-feature decoder last read, -1 none
        int syndromeSoFar = 0;
        for (int n = 1; n <= length; ++n) {
            const Symbol &sy = *std::find_if(symbols.rbegin(), symbols.rend(),
                                             [n](const Symbol &x) { return x.start <= n; });
            const int k = n - sy.start;
            const bool lastStep = k == sy.length - 1;
            // The pulse counter: G pulses of the symbol so far, held at 7; the
            // decoder reads it at every even step.
            if (n % 2 == 0)
                decoded = lastStep ? -1 : std::min((k + 1) / 2, 7);
            // The syndrome gates rise with the second count of a long pulse.
            if (k == 3 && sy.length > 2)
                syndromeSoFar ^= sy.position;
            const int32_t written = n >= write ? 1 : 0;
            rows[static_cast<size_t>(n)] = {
                n % 2,                        // G
                sy.position & 1,              // DD14(1)
                (sy.position >> 1) & 1,       // DD14(2)
                (sy.position >> 2) & 1,       // DD14(4)
                decoded == 2 ? 1 : 0,         // DD17(2)
                decoded == 4 ? 1 : 0,         // DD17(4)
                decoded == 5 ? 1 : 0,         // DD17(5)
                decoded == 6 ? 1 : 0,         // DD17(6)
                lastStep ? 0 : 1,             // ЛС
                syndromeSoFar & 1,            // DD1
                (syndromeSoFar >> 1) & 1,     // DD2
                (syndromeSoFar >> 2) & 1,     // DD3
                written & corrected(3),       // DD8: a3
                written & corrected(5),       // DD9: a5
                written & corrected(6),       // DD10: a6
                written & corrected(7),       // DD11: a7
            };
        }
    }
};

class EveryRow : public DecoderModel, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// Every row of the diagram, column by column, holds what the received word
// gives; the rows are named here in the order the diagram shows them.
TEST_P(EveryRow, HoldsWhatTheReceivedWordGivesInEveryColumn)
{
    const char *const names[] = {"G",       "DD14(1)", "DD14(2)", "DD14(4)", "DD17(2)", "DD17(4)",
                                 "DD17(5)", "DD17(6)", "ЛС",      "DD1",     "DD2",     "DD3",
                                 "DD8",     "DD9",     "DD10",    "DD11"};
    static_assert(std::size(names) == DecoderCircuit::kTraceCount);
    const auto [info, error] = GetParam();
    const Bits received = withError(hammingWord(info), error);
    setWord(words, received);
    const ExpectedRows expected(received);

    EXPECT_EQ(stepToEnd(), expected.length);
    for (int row = 0; row < DecoderCircuit::kTraceCount; ++row) {
        EXPECT_STREQ(kDecoderTraces[row].caption, names[row]);
        for (int n = 1; n <= expected.length; ++n)
            ASSERT_EQ(circuit.trace(row, n), expected.rows[static_cast<size_t>(n)][static_cast<size_t>(row)])
                << names[row] << ", column " << n;
    }
}

// A few words: none, one and all information bits, errors on an information
// bit and on a check bit.
INSTANTIATE_TEST_SUITE_P(Words, EveryRow,
                         ::testing::Values(std::tuple{0, 0}, std::tuple{8, 0}, std::tuple{15, 0}, std::tuple{5, 3},
                                           std::tuple{6, 7}, std::tuple{9, 4}, std::tuple{10, 1}),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>> &info) {
                             return "info" + std::to_string(std::get<0>(info.param)) + "_error" +
                                    std::to_string(std::get<1>(info.param));
                         });

// --- A word changed or interrupted while it is received -------------------

// A change of codeWord once a word is under way is not seen by it: the word
// taken by its first step is received whole; the change is taken by the
// first step after the reset.
TEST_F(DecoderModel, CodeWordChangeBetweenStepsWaitsForTheNextWord)
{
    setWord(words, hammingWord(0));
    circuit.decoderStep(); // a7 on the line
    receive(words, 1, 1); // the dialogs now hold 1 0 0 0 0 0 0
    stepToEnd();
    EXPECT_EQ(circuit.state().stepCount, 30);
    EXPECT_EQ(syndrome(), 0);
    EXPECT_EQ(mainMemory(), 0);

    circuit.decoderReset();
    circuit.presetForDecoderChoice();
    stepToEnd();
    // Received 1 0 0 0 0 0 0: a7 taken as 1, then corrected as a wrong bit.
    EXPECT_EQ(circuit.state().stepCount, 36);
    EXPECT_EQ(syndrome(), 7);
    EXPECT_EQ(circuit.state().dd13Out7, 1);
    EXPECT_EQ(mainMemory(), 0);
}

// Leaving the decoder mid-word and choosing a circuit again (the encoder, then
// the decoder) at any step of any word ends exactly as an uninterrupted word.
TEST_F(DecoderModel, ChoosingACircuitMidWordChangesNothing)
{
    for (int info = 0; info < 16; ++info) {
        const Bits word = hammingWord(info);
        WordSetup refWords;
        DecoderCircuit reference{refWords};
        setWord(refWords, word);
        reference.presetForDecoderChoice();
        reference.automaticRun();
        const int length = reference.state().stepCount;

        for (int stop = 1; stop < length; ++stop) {
            SCOPED_TRACE("info " + std::to_string(info) + " left after step " + std::to_string(stop));
            circuit.decoderReset();
            circuit.presetForDecoderChoice();
            setWord(words, word);
            for (int n = 0; n < stop; ++n)
                circuit.decoderStep();
            circuit.presetForEncoderChoice();
            circuit.presetForDecoderChoice();
            EXPECT_EQ(stepToEnd(), length - stop);
            EXPECT_EQ(mainMemory(), info);
            for (int t = 0; t < DecoderCircuit::kTraceCount; ++t)
                for (int c = 1; c <= length; ++c)
                    ASSERT_EQ(circuit.trace(DecoderCircuit::Trace(t), c),
                              reference.trace(DecoderCircuit::Trace(t), c))
                        << "trace " << t << " column " << c;
        }
    }
}

// Choosing the encoder before the decoder on a fresh decoder gives the same
// reception as choosing the decoder directly.
TEST_F(DecoderModel, EncoderChoiceOnAFreshDecoder)
{
    circuit.decoderReset();
    circuit.presetForEncoderChoice();
    circuit.presetForDecoderChoice();
    setWord(words, hammingWord(13));
    ASSERT_TRUE(circuit.automaticRun());
    EXPECT_EQ(mainMemory(), 13);
    EXPECT_EQ(circuit.state().stepCount, 30 + 6 * ones(hammingWord(13)));
}

// --- Automatic run, its refusal and the trace capacity --------------------

TEST_F(DecoderModel, AutomaticRunIsRefusedAfterAManualStep)
{
    setWord(words, hammingWord(8));
    circuit.manualStep();
    EXPECT_EQ(circuit.state().manualStepUsed, 1);
    EXPECT_FALSE(circuit.automaticRun());
    EXPECT_EQ(circuit.state().stepCount, 1);
    EXPECT_EQ(circuit.state().gCount, 1);
}

// After the end each run adds one step (G turns over, the line stays 0, main
// memory stays), and no run steps beyond the traces' 100 columns.
TEST_F(DecoderModel, RunsAfterTheEndOfTheWord)
{
    setWord(words, hammingWord(8));
    ASSERT_TRUE(circuit.automaticRun());
    ASSERT_EQ(circuit.state().stepCount, 54);

    for (int n = 55; n <= 100; ++n) {
        ASSERT_TRUE(circuit.automaticRun());
        ASSERT_EQ(circuit.state().stepCount, n);
        EXPECT_EQ(circuit.trace(DecoderCircuit::TraceG, n), 1 - circuit.trace(DecoderCircuit::TraceG, n - 1));
        EXPECT_EQ(circuit.trace(DecoderCircuit::TraceLS, n), 0);
        EXPECT_EQ(circuit.trace(DecoderCircuit::TraceDD11, n), 1);
        EXPECT_EQ(circuit.trace(DecoderCircuit::TraceDD17_2, n), 0);
        EXPECT_EQ(mainMemory(), 8);
        EXPECT_EQ(dd14Number(), 0);
        EXPECT_FALSE(circuit.state().button1Enabled);
    }
    const int gCount = circuit.state().gCount;
    EXPECT_TRUE(circuit.automaticRun());
    EXPECT_EQ(circuit.state().stepCount, 100);
    EXPECT_EQ(circuit.state().gCount, gCount);
}

// --- Reset and traces -----------------------------------------------------

TEST_F(DecoderModel, ResetClearsStateAndIndicatorsButNotTheTraces)
{
    setWord(words, withError(hammingWord(15), 2));
    circuit.manualStep();
    stepToEnd();
    const auto tracesBefore = circuit.state().traces;
    std::map<int, int32_t> before;
    for (const IndicatorOf &i : kIndicators)
        before[i.label] = indicator(i.label);
    shown.clear();

    circuit.decoderReset();

    EXPECT_EQ(circuit.state().manualStepUsed, 0);
    EXPECT_TRUE(circuit.state().button1Enabled);
    EXPECT_EQ(circuit.state().stepCount, 0);
    for (const IndicatorOf &i : kIndicators)
        EXPECT_EQ(circuit.state().*(i.level), 0) << "Label" << i.label;
    for (int32_t v : {circuit.state().gCount, circuit.state().dd12Position, circuit.state().dd12Count, circuit.state().dd12OutInvertedLast,
                      circuit.state().dd12OutInvertedBefore, circuit.state().dd12WordEnded, circuit.state().dd18Count,
                      circuit.state().dd14Count, circuit.state().prevDd25Out, circuit.state().prevDd27Out, circuit.state().prevDd29Out,
                      circuit.state().prevDd21Out, circuit.state().prevDd22Out, circuit.state().prevDd23Out, circuit.state().prevDd24Out})
        EXPECT_EQ(v, 0);
    // Every modelled node's indicator that showed "1" is blanked, once; one
    // that showed "0" hears nothing; DD34's Label157 shows no node and keeps
    // its "0" untouched.
    const std::vector<int> labels = allLabels();
    EXPECT_EQ(labels.size(), 48u);
    EXPECT_EQ(shown.count(157), 0u);
    int blanked = 0;
    for (int label : labels) {
        if (label == 157)
            continue;
        const std::vector<int32_t> expected = before[label] == 1 ? std::vector<int32_t>{0} : std::vector<int32_t>{};
        EXPECT_EQ(shown.count(label) ? shown[label] : std::vector<int32_t>{}, expected) << "Label" << label;
        blanked += before[label];
    }
    EXPECT_GT(blanked, 0) << "the word left some indicator at 1";
    EXPECT_EQ(circuit.state().traces, tracesBefore);
    EXPECT_EQ(words.symbol(WordSetup::kEndOfWordPosition), WordSetup::kEndOfWordSymbol);
}

// The decoder reads the received word and its end-of-word symbol and writes
// nothing into it.
TEST_F(DecoderModel, ReceivingAWordLeavesTheWordSetupAsItWas)
{
    words.clickCodeBit(1);
    words.clickErrorBit(6);
    ASSERT_TRUE(words.acceptError());
    const WordSetup::State before = words.state();
    const auto word = words.codeWord();
    EXPECT_EQ(stepToEnd(), 48);
    EXPECT_EQ(words.state(), before);
    EXPECT_EQ(words.codeWord(), word);
    EXPECT_EQ(mainMemory(), 8);
}

// Column n is written by step n since the reset; later columns keep the old
// word.
TEST_F(DecoderModel, StepsAfterAResetRewriteTheirColumns)
{
    setWord(words, hammingWord(15));
    ASSERT_TRUE(circuit.automaticRun());
    const auto oldTraces = circuit.state().traces;

    WordSetup refWords;
    DecoderCircuit reference{refWords};
    reference.presetForDecoderChoice();
    for (int n = 0; n < 10; ++n)
        reference.decoderStep();

    circuit.decoderReset();
    circuit.presetForDecoderChoice();
    setWord(words, hammingWord(0));
    for (int n = 0; n < 10; ++n)
        circuit.decoderStep();

    for (int t = 0; t < DecoderCircuit::kTraceCount; ++t) {
        for (int c = 1; c <= 10; ++c)
            EXPECT_EQ(circuit.state().traces[t][c], reference.state().traces[t][c]) << "trace " << t << " column " << c;
        for (int c = 11; c <= 100; ++c)
            EXPECT_EQ(circuit.state().traces[t][c], oldTraces[t][c]) << "trace " << t << " column " << c;
    }
}

} // namespace
