#include "decoder_words.h"

#include "model/decoder_circuit.h"
#include "model/encoder_circuit.h"
#include "model/word_setup.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using decoder_words::receive;


// Steps taken, then steps taken back; kEnd stands for the step that ends the
// word.
constexpr int kEnd = -1;
struct Case {
    int n;
    int k;
};
constexpr Case kCases[] = {{1, 1}, {13, 5}, {29, 29}, {kEnd, 1}, {kEnd, 7}, {kEnd, kEnd}};

// An encoder as the operation choice hands it over, with the boxes of `bits`
// ticked (1 = a3, 2 = a5, 4 = a6, 8 = a7).
struct Encoder {
    EncoderCircuit c;
    explicit Encoder(unsigned bits)
    {
        c.checkBox1 = bits & 1;
        c.checkBox4 = bits & 2;
        c.checkBox3 = bits & 4;
        c.checkBox2 = bits & 8;
        c.presetForEncoderChoice();
    }
};

// A decoder as the decoder choice hands it over, receiving `word` (a7 ... a1).
struct Decoder {
    WordSetup words;
    DecoderCircuit c{words};
    explicit Decoder(const std::array<int32_t, 7> &word)
    {
        for (int p = 1; p <= 7; ++p)
            receive(words, p, word[static_cast<size_t>(p - 1)]);
        c.presetForDecoderChoice();
    }
};

// Steps by "Шаг" until the word ends; the steps taken.
int manualStepsToEnd(Circuit &c)
{
    int n = 0;
    while (c.stepEnabled() && n < kTraceColumns) {
        c.manualStep();
        ++n;
    }
    return n;
}

// For each case: n steps and k back leave exactly the state of n - k steps
// from the same start, indicators (what each node shows) and traces included.
template <class Make>
void expectBackEqualsFewerSteps(Make make)
{
    for (const Case &cs : kCases) {
        auto a = make();
        const int n = cs.n == kEnd ? manualStepsToEnd(a.c) : cs.n;
        if (cs.n != kEnd)
            for (int i = 0; i < n; ++i)
                a.c.manualStep();
        const int k = cs.k == kEnd ? n : cs.k;
        for (int i = 0; i < k; ++i)
            ASSERT_TRUE(a.c.stepBack()) << "back " << i + 1 << " of " << k;
        auto b = make();
        for (int i = 0; i < n - k; ++i)
            b.c.manualStep();
        EXPECT_TRUE(a.c.state() == b.c.state()) << "n " << n << ", k " << k;
        EXPECT_EQ(a.c.historyDepth(), n - k);
    }
}

class EncoderSettings : public ::testing::TestWithParam<unsigned> {};

TEST_P(EncoderSettings, StepsTakenBackLeaveTheStateOfFewerSteps)
{
    expectBackEqualsFewerSteps([bits = GetParam()] { return Encoder(bits); });
}

INSTANTIATE_TEST_SUITE_P(EveryWord, EncoderSettings, ::testing::Range(0u, 16u));

using Word = std::array<int32_t, 7>;
class DecoderWords : public ::testing::TestWithParam<std::pair<Word, int>> {};

TEST_P(DecoderWords, StepsTakenBackLeaveTheStateOfFewerSteps)
{
    Word word = GetParam().first;
    if (const int e = GetParam().second)
        word[static_cast<size_t>(e - 1)] ^= 1;
    expectBackEqualsFewerSteps([word] { return Decoder(word); });
}

// Code words (a7 ... a1) with no error or a wrong bit at the given position.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutError, DecoderWords,
                         ::testing::Values(std::pair{Word{0, 0, 0, 0, 0, 0, 0}, 0},
                                           std::pair{Word{1, 1, 1, 1, 1, 1, 1}, 0},
                                           std::pair{Word{1, 0, 0, 1, 0, 1, 1}, 1},
                                           std::pair{Word{0, 1, 0, 1, 0, 1, 0}, 4},
                                           std::pair{Word{0, 0, 1, 1, 0, 0, 1}, 7}));

// After the automatic run one step back undoes its last step; the run may be
// taken again, as from that step.
TEST(StepBack, AfterTheAutomaticRunUndoesItsLastStep)
{
    Encoder a(0b1001), b(0b1001);
    ASSERT_TRUE(a.c.automaticRun());
    const int total = a.c.steps();
    ASSERT_FALSE(a.c.stepEnabled());
    ASSERT_TRUE(a.c.stepBack());
    for (int i = 0; i < total - 1; ++i)
        b.c.encoderStep();
    EXPECT_TRUE(a.c.state() == b.c.state());
    EXPECT_TRUE(a.c.stepEnabled());
    EXPECT_EQ(a.c.state().manualStepUsed, 0);
    EXPECT_TRUE(a.c.automaticRun());
    EXPECT_EQ(a.c.steps(), total);
}

// At the start of a word there is nothing to take back: the preset's "1" on
// DD16 stays, and so does everything else. A reset forgets the word's steps.
TEST(StepBack, NothingBeforeTheFirstStepOrAfterAReset)
{
    Encoder e(0b0001);
    const EncoderState start = e.c.state();
    EXPECT_FALSE(e.c.stepBack());
    EXPECT_TRUE(e.c.state() == start);
    EXPECT_EQ(e.c.shownLevel(EncoderCircuit::Node::dd16Out), 1);

    e.c.manualStep();
    ASSERT_TRUE(e.c.stepBack());
    EXPECT_TRUE(e.c.state() == start) << "back to step 0 shows what step 0 showed";

    e.c.manualStep();
    e.c.manualStep();
    e.c.encoderReset();
    EXPECT_FALSE(e.c.stepBack());
    EXPECT_EQ(e.c.historyDepth(), 0);

    Decoder d({1, 0, 0, 1, 0, 1, 1});
    d.c.manualStep();
    d.c.decoderReset();
    EXPECT_FALSE(d.c.stepBack());
}



// What a screen hears of a circuit: a node only when its shown level
// changes, through steps, steps back, the automatic run and the reset; what
// it heard always adds up to what the circuit shows.
template <class Circuit>
void expectOnlyChangesHeard(Circuit &c, const std::function<void()> &reset)
{
    std::vector<int32_t> heard(static_cast<size_t>(Circuit::kNodeCount));
    for (int n = 0; n < Circuit::kNodeCount; ++n)
        heard[static_cast<size_t>(n)] = c.shownLevel(n);
    int reports = 0;
    c.setShowLevel([&](int node, int32_t level) {
        ASSERT_GE(node, 0);
        ASSERT_LT(node, Circuit::kNodeCount);
        EXPECT_NE(level, heard[static_cast<size_t>(node)]) << "node " << node << " told a level it already showed";
        heard[static_cast<size_t>(node)] = level;
        ++reports;
    });
    auto agrees = [&](const char *after) {
        for (int n = 0; n < Circuit::kNodeCount; ++n)
            EXPECT_EQ(heard[static_cast<size_t>(n)], c.shownLevel(n)) << "node " << n << " after " << after;
    };
    for (int i = 0; i < 9; ++i)
        c.manualStep();
    agrees("steps");
    for (int i = 0; i < 4; ++i)
        c.stepBack();
    agrees("steps back");
    reset();
    agrees("the reset");
    c.automaticRun();
    agrees("the automatic run");
    c.stepBack();
    agrees("a step back at the end");
    EXPECT_GT(reports, 0);
    c.setShowLevel({});
}

TEST(ShownLevels, OnlyChangesAreHeard)
{
    {
        SCOPED_TRACE("encoder");
        Encoder e(8 | 2);
        expectOnlyChangesHeard(e.c, [&] { e.c.encoderReset(); });
    }
    {
        SCOPED_TRACE("decoder");
        Decoder d({1, 0, 1, 0, 1, 0, 1});
        expectOnlyChangesHeard(d.c, [&] {
            d.c.decoderReset();
            d.c.presetForDecoderChoice();
        });
    }
}

} // namespace
