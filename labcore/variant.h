#pragma once

#include "model/encoder_circuit.h"
#include "model/hamming.h"

#include <array>

// A variant of the lab: what one student works on. Numbers 1 ... 99 give,
// by one fixed rule that never changes (the README writes it out), the
// encoder's information bits, the steps and nodes of the prediction task, the
// word the decoder receives (the code word of other information bits with at
// most one wrong bit) and the two wrong bits of the last task.
namespace lab {

inline constexpr int kFirstVariant = 1;
inline constexpr int kLastVariant = 99;
constexpr bool isVariant(int number) { return number >= kFirstVariant && number <= kLastVariant; }

// Information bits a7 a6 a5 a3 as a number, a7 the highest bit.
hamming::Word codeWordOf(int info);
int32_t infoBit(int info, int position); // position 1 (a7), 2 (a6), 3 (a5) or 5 (a3)

// One step of the prediction task: before "Шаг" takes the encoder from step
// `step - 1` to `step`, the student predicts the level of three nodes.
struct Prediction {
    int step = 0;
    std::array<EncoderCircuit::Node, 3> nodes{};
};

struct Variant {
    int number = 0;
    // The encoder's information bits (a7 a6 a5 a3).
    int encoderInfo = 0;
    std::array<Prediction, 3> predictions{};
    // The word the decoder receives: the code word of decoderInfo with the bit
    // a_errorBit wrong (errorBit 7 ... 1), or whole (errorBit 0).
    int decoderInfo = 0;
    int errorBit = 0;
    // The two wrong bits of the word in the last task (bit numbers 7 ... 1).
    std::array<int, 2> twoErrorBits{};

    hamming::Word decoderSent() const { return codeWordOf(decoderInfo); }
    hamming::Word decoderError() const;
    hamming::Word twoErrorVector() const;
};

// The variant of a number 1 ... 99 (anything else: variant 1's rule applied
// to the number as it is; callers check isVariant first).
Variant variant(int number);

} // namespace lab
