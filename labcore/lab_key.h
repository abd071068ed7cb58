#pragma once

#include "labcore/variant.h"

#include <array>
#include <cstdint>

// The right answers of a variant, every one taken from the circuit models by
// stepping the words, as the screens step them: nothing here computes an
// answer by a formula of its own that could disagree with the screens.
namespace lab {

struct Key {
    // What the encoder sends for the variant's bits, read off its line: the
    // code word a7 ... a1 (positions 1 ... 7) and its check bits.
    hamming::Word sentByEncoder{};
    int32_t a4 = 0, a2 = 0, a1 = 0;
    int encoderSteps = 0;
    // The levels of the predicted nodes after each prediction step.
    std::array<std::array<int32_t, 3>, 3> predicted{};
    // The decoder receiving the variant's word: the syndrome (DD3 DD2 DD1),
    // main memory (a7 a6 a5 a3) and the steps it takes, to the end of the word.
    hamming::Word received{};
    int syndrome = 0;
    std::array<int32_t, 4> memory{};
    int decoderSteps = 0;
    // The same word with two wrong bits: the syndrome the decoder forms (it
    // takes it for the place of one wrong bit and turns that bit over), main
    // memory, and whether it holds the information bits sent.
    hamming::Word receivedTwoErrors{};
    int twoErrorSyndrome = 0;
    std::array<int32_t, 4> twoErrorMemory{};
    bool twoErrorMemoryIsSent = false;
};

Key keyOf(const Variant &variant);

// The encoder as the lab hands it to the student: reset, the variant's bits
// ticked, as the operation choice leaves it.
void setUpEncoder(EncoderCircuit &encoder, const Variant &variant);

} // namespace lab
