#include "model/hamming.h"
#include "model/line_progress.h"
#include "model/word_setup.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The encoder set to the information bits a7 a6 a5 a3 (bits 3 ... 0 of
// `info`), as its screen starts it.
EncoderCircuit encoderFor(int info)
{
    EncoderCircuit c;
    c.checkBox2 = info & 8;
    c.checkBox3 = info & 4;
    c.checkBox4 = info & 2;
    c.checkBox1 = info & 1;
    c.presetForEncoderChoice();
    return c;
}

// The decoder's line, worked out from the line format: each symbol is a
// pulse of 1 step (0), 7 steps (1) or 15 steps (the phasing symbol), then one
// step at 0. Entry s is what step s carries.
std::vector<LineSymbol> decoderLine(const hamming::Word &received)
{
    std::vector<LineSymbol> line{LineSymbol{}};
    for (int position = 1; position <= 8; ++position) {
        const int ones = position == 8 ? 15 : (received[static_cast<size_t>(position)] ? 7 : 1);
        const auto kind = position == 8 ? LineSymbol::Phasing : LineSymbol::Code;
        for (int i = 0; i < ones; ++i)
            line.push_back({kind, position, true});
        line.push_back(position == 8 ? LineSymbol{LineSymbol::Ended, 0, false} : LineSymbol{kind, position, false});
    }
    return line;
}

class DecoderProgress : public ::testing::TestWithParam<int> {};

// After every step of a word with or without an error, the symbol on the
// line, the syndrome so far and main memory are what the word gives.
TEST_P(DecoderProgress, FollowsTheWordStepByStep)
{
    const int info = GetParam() % 16, errorPosition = GetParam() / 16;
    WordSetup words;
    DecoderCircuit c{words};
    hamming::Word sent = hamming::codeWord(info >> 3 & 1, info >> 2 & 1, info >> 1 & 1, info & 1);
    hamming::Word error{};
    if (errorPosition)
        error[static_cast<size_t>(errorPosition)] = 1;
    ASSERT_TRUE(c.holdWord({sent, error}));
    c.presetForDecoderChoice();
    const hamming::Word received = c.heldWord()->received();
    const std::vector<LineSymbol> line = decoderLine(received);
    EXPECT_EQ(lineSymbol(c.state()), line[0]);

    int expectedSyndrome = 0;
    for (size_t s = 1; s < line.size(); ++s) {
        c.manualStep();
        ASSERT_EQ(lineSymbol(c.state()), line[s]) << "step " << s;
        // The syndrome takes each long pulse's bit number while it is on the line.
        if (line[s].kind == LineSymbol::Code && line[s].pulse && line[s - 1].position != line[s].position &&
            received[static_cast<size_t>(line[s].position)])
            expectedSyndrome ^= line[s].bit();
        if (line[s].kind == LineSymbol::Code && !line[s].pulse) {
            EXPECT_EQ(syndromeSoFar(c.state()), expectedSyndrome) << "step " << s;
        }
    }
    EXPECT_FALSE(c.stepEnabled());
    EXPECT_EQ(syndromeSoFar(c.state()), errorPosition ? hamming::bitNumber(errorPosition) : 0);
    const std::array<int32_t, 4> memory = mainMemory(c.state());
    EXPECT_EQ(memory, (std::array<int32_t, 4>{sent[1], sent[2], sent[3], sent[5]}));
}

INSTANTIATE_TEST_SUITE_P(SomeWords, DecoderProgress, ::testing::Values(0, 15, 16 * 1 + 9, 16 * 4 + 6, 16 * 7 + 3));

class EncoderProgress : public ::testing::TestWithParam<int> {};

// The encoder's line read off its own trace: each rise of the line starts
// the next symbol, the level tells the pulse from the pause; the check
// triggers hold the word's check bits once the information bits they cover
// have passed.
TEST_P(EncoderProgress, FollowsTheWordStepByStep)
{
    const int info = GetParam();
    EncoderCircuit c = encoderFor(info);
    const hamming::Word word = encoderWord(c);
    EXPECT_EQ(word, hamming::codeWord(info >> 3 & 1, info >> 2 & 1, info >> 1 & 1, info & 1));
    EXPECT_EQ(lineSymbol(c.state()).kind, LineSymbol::NotStarted);

    int rises = 0, previous = 0;
    while (c.stepEnabled()) {
        c.manualStep();
        const int line = c.trace(EncoderCircuit::TraceLS, c.steps());
        rises += line == 1 && previous == 0;
        previous = line;
        const LineSymbol s = lineSymbol(c.state());
        if (!c.stepEnabled()) {
            EXPECT_EQ(s.kind, LineSymbol::Ended);
            break;
        }
        ASSERT_EQ(s.position, rises) << "step " << c.steps();
        EXPECT_EQ(s.kind, rises == 8 ? LineSymbol::Phasing : LineSymbol::Code);
        EXPECT_EQ(s.pulse, line == 1);
        // a4 is formed once a5 has passed, a2 and a1 once a3 has.
        const CheckBits formed = checkBitsSoFar(c.state());
        if (s.position == 3 && !s.pulse) {
            EXPECT_EQ(formed.a4, word[4]) << "step " << c.steps();
        }
        if (s.position == 5 && !s.pulse) {
            EXPECT_EQ(formed.a2, word[6]) << "step " << c.steps();
            EXPECT_EQ(formed.a1, word[7]) << "step " << c.steps();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWord, EncoderProgress, ::testing::Range(0, 16));

// In the pause just before a check bit's symbol, the trigger named for its
// position holds that bit (the multiplexer then takes it, and the trigger is
// cleared); an information position has no trigger.
TEST(CheckTrigger, HoldsTheCheckBitItsPositionSends)
{
    for (int position = 1; position <= 8; ++position)
        EXPECT_EQ(checkTrigger(position) == EncoderState::Node::kCount,
                  position == 8 || WordSetup::isInformationPosition(position))
            << "position " << position;
    for (int info = 0; info < 16; ++info) {
        EncoderCircuit c = encoderFor(info);
        const hamming::Word word = encoderWord(c);
        int checked = 0;
        while (c.stepEnabled()) {
            c.manualStep();
            const LineSymbol s = lineSymbol(c.state());
            const int next = s.position + 1;
            if (s.kind != LineSymbol::Code || s.pulse || next > 7 || WordSetup::isInformationPosition(next))
                continue;
            EXPECT_EQ(c.shownLevel(static_cast<int>(checkTrigger(next))), word[static_cast<size_t>(next)])
                << "word " << info << ", step " << c.steps();
            ++checked;
        }
        EXPECT_EQ(checked, 3) << "word " << info;
    }
}

} // namespace
