#include "encoder_words.h"

#include "model/encoder_circuit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using encoder_words::hamming;
using encoder_words::ones;
using encoder_words::text;
using encoder_words::Word;
using encoder_words::wordOf;
using encoder_words::wordOnLine;
using N = EncoderCircuit::Node;

// Every indicator of the encoder screen, by label number, with the node it
// shows.
const std::map<int, N> kLabelNodes = {
    {1, N::gOut},      {2, N::gOutInverted}, {7, N::dd14Out},   {87, N::dd1Out1},   {88, N::dd1Out2},
    {89, N::dd1Out4},  {90, N::dd17Out0},    {91, N::dd17Out1}, {92, N::dd17Out2},  {93, N::dd17Out3},
    {94, N::dd6Out},   {95, N::dd7Out},      {96, N::dd8Out},   {97, N::dd9Out},    {98, N::dd18Out},
    {99, N::dd11Out},  {100, N::dd13Out},    {101, N::dd15Out4}, {102, N::dd15Out8}, {103, N::dd5Out},
    {104, N::dd16Out},
};

// What the model last showed on each indicator; all "0" as on a new screen.
struct Shown {
    std::map<int, int32_t> level;
    std::vector<int> order;

    Shown()
    {
        for (const auto &[l, node] : kLabelNodes)
            level[l] = 0;
    }
    void bind(EncoderCircuit &c)
    {
        c.setShowLevel([this](int node, int32_t v) {
            for (const auto &[label, n] : kLabelNodes)
                if (static_cast<int>(n) == node) {
                    level[label] = v;
                    order.push_back(label);
                }
        });
    }
};

// The node each indicator reports.
std::map<int, int32_t> nodes(const EncoderCircuit &c)
{
    return {{1, c.state().gOut},      {2, c.state().gOutInverted}, {7, c.state().dd14Out},    {87, c.state().dd1Out1},   {88, c.state().dd1Out2},
            {89, c.state().dd1Out4},  {90, c.state().dd17Out0},    {91, c.state().dd17Out1},  {92, c.state().dd17Out2},  {93, c.state().dd17Out3},
            {94, c.state().dd6Out},   {95, c.state().dd7Out},      {96, c.state().dd8Out},    {97, c.state().dd9Out},    {98, c.state().dd18Out},
            {99, c.state().dd11Out},  {100, c.state().dd13Out},    {101, c.state().dd15Out4}, {102, c.state().dd15Out8}, {103, c.state().dd5Out},
            {104, c.state().dd16Out}};
}

// A circuit as the operation choice hands it over, with the given boxes.
struct Model {
    EncoderCircuit c;
    Shown shown;

    explicit Model(unsigned bits = 0)
    {
        shown.bind(c);
        tick(bits);
        c.presetForEncoderChoice();
    }
    // bits: 1 = a3, 2 = a5, 4 = a6, 8 = a7.
    void tick(unsigned bits)
    {
        c.checkBox1 = bits & 1;
        c.checkBox4 = bits & 2;
        c.checkBox3 = bits & 4;
        c.checkBox2 = bits & 8;
    }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i)
            c.encoderStep();
    }
    int runToEnd()
    {
        int n = 0;
        while (c.state().button1Enabled && n < 200) {
            c.encoderStep();
            ++n;
        }
        return n;
    }
};

// Pure model.

// After every step of every word, each indicator shows its node and each
// trace column n holds what step n left; G alternates from 1.
TEST(EncoderModel, IndicatorsAndTracesFollowTheNodesAfterEveryStep)
{
    for (unsigned bits = 0; bits < 16; ++bits) {
        SCOPED_TRACE("bits " + std::to_string(bits));
        Model m(bits);
        while (m.c.state().button1Enabled && m.c.state().stepCount < 100) {
            m.c.encoderStep();
            const int n = m.c.state().stepCount;
            SCOPED_TRACE("step " + std::to_string(n));
            EXPECT_EQ(m.shown.level, nodes(m.c));
            const EncoderCircuit &c = m.c;
            EXPECT_EQ(c.trace(EncoderCircuit::TraceG, n), n % 2);
            EXPECT_EQ(c.trace(EncoderCircuit::TraceG, n), c.state().gOut);
            EXPECT_EQ(c.trace(EncoderCircuit::TraceDD11, n), c.state().dd11Out);
            EXPECT_EQ(c.trace(EncoderCircuit::TraceLS, n), c.state().dd14Out);
            EXPECT_EQ(c.trace(EncoderCircuit::TraceDD1_4, n), c.state().dd1Out4);
            EXPECT_EQ(c.trace(EncoderCircuit::TraceDD1_2, n), c.state().dd1Out2);
            EXPECT_EQ(c.trace(EncoderCircuit::TraceDD1_1, n), c.state().dd1Out1);
            EXPECT_EQ(c.trace(EncoderCircuit::TraceDD15_4, n), c.state().dd15Out4);
            EXPECT_EQ(c.trace(EncoderCircuit::TraceDD15_8, n), c.state().dd15Out8);
            EXPECT_EQ(c.trace(EncoderCircuit::TraceDD6, n), c.state().dd6Out);
            EXPECT_EQ(c.trace(EncoderCircuit::TraceDD7, n), c.state().dd7Out);
            EXPECT_EQ(c.trace(EncoderCircuit::TraceDD8, n), c.state().dd8Out);
        }
        EXPECT_FALSE(m.c.state().button1Enabled);
    }
}

TEST(EncoderModel, EmptyWordIsSevenShortPulsesAndThePhasingSymbol)
{
    Model m(0);
    EXPECT_EQ(m.runToEnd(), 30);
    for (int col = 1; col <= 30; ++col) {
        const int line = col <= 14 ? col % 2 : (col < 30 ? 1 : 0);
        EXPECT_EQ(m.c.trace(EncoderCircuit::TraceLS, col), line) << "column " << col;
    }
}

TEST(EncoderModel, FirstStepWithA7SetsTheCodingTriggerAndAllCheckTriggers)
{
    Model m(8);
    // Before the first step DD16 is shown released although dd16Out is 0.
    EXPECT_EQ(m.shown.level[104], 1);
    EXPECT_EQ(m.c.state().dd16Out, 0);

    m.steps(1);
    EXPECT_EQ(m.c.state().dd11Out, 1);
    EXPECT_EQ(m.c.state().dd6Out, 1);
    EXPECT_EQ(m.c.state().dd7Out, 1);
    EXPECT_EQ(m.c.state().dd8Out, 1);
    EXPECT_EQ(m.shown.level[89], 1); // DD1 at 7
    EXPECT_EQ(m.shown.level[88], 1);
    EXPECT_EQ(m.shown.level[87], 1);
    EXPECT_EQ(m.shown.level[99], 1);
    // DD13 was evaluated before the second DD11 evaluation set the trigger.
    EXPECT_EQ(m.shown.level[100], 1);

    m.steps(1);
    EXPECT_EQ(m.shown.level[100], 0);
    EXPECT_EQ(m.c.state().dd11Out, 1);
}

TEST(EncoderModel, MultiplexerPassesDd6BeforeTheSameRiseClearsIt)
{
    Model m(8); // 1 0 0 1 0 1 1: a4 = 1 begins at step 13
    m.steps(12);
    ASSERT_EQ(m.c.state().dd6Out, 1);

    m.steps(1);
    EXPECT_EQ(4 * m.c.state().dd1Out4 + 2 * m.c.state().dd1Out2 + m.c.state().dd1Out1, 4);
    EXPECT_EQ(m.c.state().dd9Out, 0);
    EXPECT_EQ(m.c.state().dd6Out, 0);
    EXPECT_EQ(m.c.state().dd11Out, 1);
    EXPECT_EQ(m.shown.level[97], 0);
    EXPECT_EQ(m.shown.level[94], 0);

    m.steps(1);
    EXPECT_EQ(m.c.state().dd9Out, 1);
    EXPECT_EQ(m.c.state().dd11Out, 1); // the long pulse goes on
    EXPECT_EQ(m.c.state().dd14Out, 1);
}

TEST(EncoderModel, MultiplexerAndDistributorHoldOutsideTheirTables)
{
    Model m(8);
    m.c.stateForTesting().dd9Out = 1;
    m.shown.order.clear();
    m.c.DD9(); // count 0: no input selected
    EXPECT_EQ(m.c.state().dd9Out, 1);
    EXPECT_TRUE(m.shown.order.empty());

    m.c.stateForTesting().dd9Out = 0;
    m.runToEnd();
    ASSERT_EQ(m.c.state().dd1Count, 8);
    m.c.stateForTesting().dd9Out = 1; // a value D0 would never give: it must stay
    m.shown.order.clear();
    m.c.automaticRun(); // one step past the end: the line rises, count 9
    EXPECT_EQ(m.c.state().dd1Count, 9);
    EXPECT_EQ(m.c.state().dd1Out4 + m.c.state().dd1Out2 + m.c.state().dd1Out1, 0);
    EXPECT_EQ(m.c.state().dd9Out, 1);
    for (int label : {87, 88, 89, 97})
        EXPECT_EQ(std::count(m.shown.order.begin(), m.shown.order.end(), label), 0) << "Label" << label;
}

// Chip inputs count only exactly 1 as 1 and exactly 0 as 0.
TEST(EncoderModel, ChipsTestForExactlyOneOrZero)
{
    EncoderCircuit c;
    c.stateForTesting().gOut = 2;
    c.stateForTesting().dd11Out = -1;
    c.DD14();
    EXPECT_EQ(c.state().dd14Out, 0);

    c.stateForTesting().dd16Out = 2; // not 1: the reset input is active
    c.stateForTesting().dd18Out = 0;
    c.DD11();
    EXPECT_EQ(c.state().dd11Out, 0);

    c.stateForTesting().dd16Out = 1;
    c.stateForTesting().dd18Out = 5; // not 0: no set
    c.stateForTesting().prevDd11Out = 1;
    c.DD11();
    EXPECT_EQ(c.state().dd11Out, 1);

    c.stateForTesting().dd13Out = 3; // not 0: DD15 held at reset
    c.stateForTesting().dd15Count = 5;
    c.DD15();
    EXPECT_EQ(c.state().dd15Count, 0);

    // Check triggers: a previous value that is not 0 counts as 1.
    c.stateForTesting().dd11Out = 1;
    c.stateForTesting().prevDd11Out = 0;
    c.stateForTesting().prevDd6Out = 2;
    c.stateForTesting().prevDd7Out = 2;
    c.stateForTesting().dd1Out4 = 1;
    c.stateForTesting().dd1Out2 = 2;
    c.DD678();
    EXPECT_EQ(c.state().dd6Out, 0);
    EXPECT_EQ(c.state().dd7Out, 1);
}

struct MidWordTick {
    const char *name;
    unsigned before;  // boxes at the start
    int afterStep;    // boxes changed after this step
    unsigned after;   // boxes from then on
    Word sent;        // a7 ... a1 on the line
};

void PrintTo(const MidWordTick &t, std::ostream *os) { *os << t.name; }

class EncoderMidWord : public ::testing::TestWithParam<MidWordTick> {};

// DD17 reads the boxes at every step; the check triggers add what was sent.
TEST_P(EncoderMidWord, LineCarriesACodeWordOfTheBitsAsSent)
{
    const MidWordTick &t = GetParam();
    Model m(t.before);
    m.steps(t.afterStep);
    m.tick(t.after);
    m.runToEnd();
    const auto sent = wordOnLine(m.c, m.c.state().stepCount);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(text(*sent), text(t.sent));
    EXPECT_EQ(text(*sent), text(hamming((*sent)[4], (*sent)[2], (*sent)[1], (*sent)[0])));
    EXPECT_EQ(m.c.state().stepCount, 30 + 6 * ones(t.sent));
    EXPECT_EQ(m.c.state().dd6Out + m.c.state().dd7Out + m.c.state().dd8Out, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EncoderMidWord,
    ::testing::Values(
        // a7 sent in steps 1 to 8, a6 in 9 and 10, a5 in 11 and 12.
        MidWordTick{"A5TickedBeforeItIsSent", 8, 8, 8 | 2, {1, 0, 1, 0, 0, 1, 0}},
        MidWordTick{"A7TickedAfterItWasSent", 0, 2, 8, {0, 0, 0, 0, 0, 0, 0}},
        MidWordTick{"A7ClearedAfterItWasSent", 8, 5, 0, {1, 0, 0, 1, 0, 1, 1}},
        MidWordTick{"A3TickedDuringA4", 8, 13, 8 | 1, {1, 0, 0, 1, 1, 0, 0}}),
    [](const ::testing::TestParamInfo<MidWordTick> &info) { return std::string(info.param.name); });

// After the end every automatic run adds exactly one step, by the same rules:
// another extra-long pulse every 16 steps. At 100 columns it stops stepping.
TEST(EncoderModel, AutomaticRunsAfterTheEndAddOneStepEachUpToTheTraceCapacity)
{
    Model m(8);
    ASSERT_TRUE(m.c.automaticRun());
    ASSERT_EQ(m.c.state().stepCount, 54);
    for (int expected = 55; expected <= 100; ++expected) {
        ASSERT_TRUE(m.c.automaticRun());
        ASSERT_EQ(m.c.state().stepCount, expected);
        EXPECT_FALSE(m.c.state().button1Enabled);
    }
    for (int col = 55; col <= 100; ++col) {
        const int phase = (col - 54) % 16;
        EXPECT_EQ(m.c.trace(EncoderCircuit::TraceLS, col), phase != 0 ? 1 : 0) << "column " << col;
        EXPECT_EQ(m.c.trace(EncoderCircuit::TraceDD15_8, col), phase == 0 ? 1 : 0) << "column " << col;
        EXPECT_EQ(m.c.trace(EncoderCircuit::TraceDD1_4, col) + m.c.trace(EncoderCircuit::TraceDD1_2, col) +
                      m.c.trace(EncoderCircuit::TraceDD1_1, col),
                  0);
    }

    // Full traces: the run is accepted but performs no step.
    const auto traces = m.c.state().traces;
    const int32_t gCount = m.c.state().gCount;
    m.shown.order.clear();
    EXPECT_TRUE(m.c.automaticRun());
    EXPECT_EQ(m.c.state().stepCount, 100);
    EXPECT_EQ(m.c.state().gCount, gCount);
    EXPECT_EQ(m.c.state().traces, traces);
    EXPECT_TRUE(m.shown.order.empty());
    EXPECT_EQ(m.c.trace(EncoderCircuit::TraceG, 101), 0);
}

// A run whose word has not ended by column 100 still stops there.
TEST(EncoderModel, AutomaticRunNeverStepsPastOneHundred)
{
    Model m(0);
    m.c.stateForTesting().stepCount = 97;
    EXPECT_TRUE(m.c.automaticRun());
    EXPECT_EQ(m.c.state().stepCount, 100);
    EXPECT_TRUE(m.c.state().button1Enabled);
    EXPECT_EQ(m.c.state().gCount, 3);
}

TEST(EncoderModel, ResetClearsTheStateAndTheManualMarkButKeepsTracesAndTicks)
{
    Model m(8 | 1);
    m.c.manualStep();
    m.steps(4);
    const auto traces = m.c.state().traces;
    const auto before = m.shown.level;
    m.shown.order.clear();

    m.c.encoderReset();

    EncoderCircuit fresh;
    fresh.checkBox1 = fresh.checkBox2 = true;
    EXPECT_EQ(nodes(m.c), nodes(fresh));
    EXPECT_EQ(m.c.state().gCount, 0);
    EXPECT_EQ(m.c.state().gPhase, 0);
    EXPECT_EQ(m.c.state().dd1Count, 0);
    EXPECT_EQ(m.c.state().dd15Count, 0);
    EXPECT_EQ(m.c.state().dd14OutLast, 0);
    EXPECT_EQ(m.c.state().dd14OutBefore, 0);
    EXPECT_EQ(m.c.state().prevDd11Out + m.c.state().prevDd6Out + m.c.state().prevDd7Out + m.c.state().prevDd8Out, 0);
    EXPECT_EQ(m.c.state().stepCount, 0);
    EXPECT_EQ(m.c.state().manualStepUsed, 0);
    EXPECT_TRUE(m.c.state().button1Enabled);
    EXPECT_EQ(m.c.state().traces, traces);
    EXPECT_TRUE(m.c.checkBox1 && m.c.checkBox2);
    // Each indicator that showed "1" hears its "0" once; the others nothing.
    int blanked = 0;
    for (const auto &[l, node] : kLabelNodes) {
        EXPECT_EQ(m.shown.level[l], 0) << "Label" << l;
        EXPECT_EQ(std::count(m.shown.order.begin(), m.shown.order.end(), l), before.at(l)) << "Label" << l;
        blanked += before.at(l);
    }
    EXPECT_GT(blanked, 0);

    // The next word runs automatically and overwrites columns 1 ... n.
    EXPECT_TRUE(m.c.automaticRun());
    Model other(8 | 1);
    other.runToEnd();
    EXPECT_EQ(m.c.state().stepCount, other.c.state().stepCount);
    for (int t = 0; t < EncoderCircuit::kTraceCount; ++t)
        for (int col = 1; col <= m.c.state().stepCount; ++col)
            EXPECT_EQ(m.c.trace(EncoderCircuit::Trace(t), col), other.c.trace(EncoderCircuit::Trace(t), col));
}

TEST(EncoderModel, ChoosingTheEncoderKeepsAWordInProgress)
{
    Model m(8);
    m.steps(3); // in the long pulse of a7: coding trigger 1
    ASSERT_EQ(m.c.state().dd11Out, 1);
    m.c.stateForTesting().dd16Out = 1;
    m.shown.order.clear();

    m.c.presetForEncoderChoice();

    EXPECT_EQ(m.c.state().prevDd11Out, 1);
    EXPECT_TRUE(m.shown.order.empty());
    m.runToEnd();
    EXPECT_EQ(m.c.state().stepCount, 54);
    const auto sent = wordOnLine(m.c, m.c.state().stepCount);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(text(*sent), "1001011");
}

} // namespace
