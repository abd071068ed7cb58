#include "model/decoder_circuit.h"
#include "model/word_setup.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Word = DecoderCircuit::Word;

// The code word (a7 ... a1 at positions 1 ... 7) of information bits given
// as a7 a6 a5 a3, a7 the highest bit.
Word codeWord(int info)
{
    const int32_t a7 = (info >> 3) & 1, a6 = (info >> 2) & 1, a5 = (info >> 1) & 1, a3 = info & 1;
    return {0, a7, a6, a5, a5 ^ a6 ^ a7, a3, a3 ^ a6 ^ a7, a3 ^ a5 ^ a7};
}

// Sets the code word dialog to the information bits of `word`, by clicks.
void setInDialogs(WordSetup &words, const Word &word)
{
    for (int p : {1, 2, 3, 5})
        if (words.shownCodeBit(p) != word[static_cast<size_t>(p)])
            words.clickCodeBit(p);
}

// A decoder as the decoder choice hands it over.
struct Decoder {
    WordSetup words;
    DecoderCircuit c{words};
    explicit Decoder(const Word &word)
    {
        setInDialogs(words, word);
        c.presetForDecoderChoice();
    }
};

// The states of stepping one word from the decoder choice, step 0 first.
std::vector<DecoderState> statesOf(const Word &word)
{
    Decoder d(word);
    std::vector<DecoderState> states{d.c.state()};
    while (d.c.stepEnabled()) {
        d.c.manualStep();
        states.push_back(d.c.state());
    }
    return states;
}

// A walk: steps on (+n) and back (-n), with the dialogs set to another word
// after the given move.
struct Walk {
    std::vector<int> moves;
    size_t changeAfter;
};

std::string nameOf(const ::testing::TestParamInfo<Walk> &info)
{
    std::string name;
    for (int m : info.param.moves)
        name += (m < 0 ? "back" : "on") + std::to_string(m < 0 ? -m : m) + "_";
    return name + "changedAfter" + std::to_string(info.param.changeAfter);
}

class HeldWord : public ::testing::TestWithParam<Walk> {};

// Whatever the dialogs are set to once the word is under way, every state
// the walk passes is a state of stepping the word first received.
TEST_P(HeldWord, StepsBackAndOnGiveTheStatesOfTheWordFirstReceived)
{
    const Word sent = codeWord(0b1010), other = codeWord(0b1111);
    const std::vector<DecoderState> expected = statesOf(sent);
    Decoder d(sent);
    int at = 0;
    for (size_t i = 0; i < GetParam().moves.size(); ++i) {
        const int move = GetParam().moves[i];
        for (int k = 0; k < (move < 0 ? -move : move); ++k) {
            if (move > 0 && d.c.stepEnabled()) {
                d.c.manualStep();
                ++at;
            } else if (move < 0 && d.c.stepBack()) {
                --at;
            }
            ASSERT_LT(static_cast<size_t>(at), expected.size());
            EXPECT_TRUE(d.c.state() == expected[static_cast<size_t>(at)]) << "move " << i << ", step " << at;
        }
        if (i == GetParam().changeAfter)
            setInDialogs(d.words, other);
    }
    ASSERT_TRUE(d.c.heldWord());
    EXPECT_EQ(d.c.heldWord()->received(), sent);
    EXPECT_EQ(d.c.wordOnTheLine().received(), sent);
    EXPECT_TRUE(d.c.newerWordWaits());
    EXPECT_EQ(d.words.codeWord(), other) << "the dialogs keep what was set";
}

INSTANTIATE_TEST_SUITE_P(Walks, HeldWord,
                         ::testing::Values(Walk{{10, -5, 40}, 0}, Walk{{10, -10, 60}, 0},
                                           Walk{{1, -1, 30, -30, 80}, 2}, Walk{{30, -29, 40, -3, 80}, 1},
                                           Walk{{80, -80, 80}, 0}),
                         nameOf);

// The word set while a word was under way is taken by the first step after
// the reset; holdWord sets a word only before a word starts.
TEST(HeldWord, TheNextWordStartsAfterTheReset)
{
    const Word sent = codeWord(0b0110), other = codeWord(0b1001);
    Decoder d(sent);
    EXPECT_FALSE(d.c.heldWord());
    EXPECT_FALSE(d.c.newerWordWaits());
    EXPECT_EQ(d.c.wordOnTheLine().received(), sent);
    d.c.manualStep();
    EXPECT_FALSE(d.c.newerWordWaits());
    setInDialogs(d.words, other);
    EXPECT_TRUE(d.c.newerWordWaits());
    EXPECT_EQ(d.c.wordOnTheLine().sent, sent);
    EXPECT_FALSE(d.c.holdWord({other, {}}));

    d.c.decoderReset();
    EXPECT_FALSE(d.c.heldWord());
    EXPECT_FALSE(d.c.newerWordWaits());
    EXPECT_EQ(d.c.wordOnTheLine().sent, other);

    // Two wrong bits, which the dialogs refuse, can be handed over directly.
    Word twoErrors{};
    twoErrors[1] = twoErrors[7] = 1;
    EXPECT_TRUE(d.c.holdWord({other, twoErrors}));
    d.c.presetForDecoderChoice();
    ASSERT_TRUE(d.c.automaticRun());
    ASSERT_TRUE(d.c.heldWord());
    EXPECT_EQ(d.c.heldWord()->sent, other);
    const Word received = d.c.heldWord()->received();
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(received[static_cast<size_t>(p)], other[static_cast<size_t>(p)] ^ twoErrors[static_cast<size_t>(p)]);
        EXPECT_EQ(d.c.symbol(p), received[static_cast<size_t>(p)]);
    }
    EXPECT_EQ(d.c.symbol(8), WordSetup::kEndOfWordSymbol);
}

// The word taken carries the error accepted in the dialogs apart from the
// word set.
TEST(HeldWord, KeepsTheWordSentAndTheErrorApart)
{
    WordSetup words;
    DecoderCircuit c{words};
    words.clickCodeBit(1);
    words.clickErrorBit(3);
    ASSERT_TRUE(words.acceptError());
    c.presetForDecoderChoice();
    c.manualStep();
    ASSERT_TRUE(c.heldWord());
    EXPECT_EQ(c.heldWord()->sent, codeWord(0b1000));
    EXPECT_EQ(c.heldWord()->error, (Word{0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(c.heldWord()->received(), words.codeWord());
}

} // namespace
