#pragma once

// The received words of the decoder's tests and the decoder's indicators:
// shared by the model's tests and the screen's.

#include "model/decoder_circuit.h"
#include "model/word_setup.h"

#include <array>
#include <cstdint>
#include <vector>

namespace decoder_words {

// Makes the received word carry `level` at `position` (1 ... 7), the way an
// accepted error would, whatever the code word dialog shows.
inline void receive(WordSetup &words, int position, int32_t level)
{
    words.stateForTesting().appliedError[static_cast<size_t>(position)] = level ^ words.shownCodeBit(position);
}

using Bits = std::array<int32_t, 7>; // a7, a6, a5, a4, a3, a2, a1

// The Hamming (7,4) code word of the information bits given as a7 a6 a5 a3
// (a7 the highest bit of info).
inline Bits hammingWord(int info)
{
    const int32_t a7 = (info >> 3) & 1, a6 = (info >> 2) & 1, a5 = (info >> 1) & 1, a3 = info & 1;
    return {a7, a6, a5, a5 ^ a6 ^ a7, a3, a3 ^ a6 ^ a7, a3 ^ a5 ^ a7};
}

// Bit at position number n (7 for a7 ... 1 for a1) inverted.
inline Bits withError(Bits word, int position)
{
    if (position >= 1 && position <= 7)
        word[static_cast<size_t>(7 - position)] ^= 1;
    return word;
}

inline void setWord(WordSetup &words, const Bits &word)
{
    for (int position = 1; position <= 7; ++position)
        receive(words, position, word[static_cast<size_t>(position - 1)]);
}

inline int ones(const Bits &word)
{
    int k = 0;
    for (int32_t b : word)
        k += b;
    return k;
}

// Every indicator of the decoder screen with the level it reports. Label157
// (DD34) reports nothing.
struct IndicatorOf {
    int label;
    DecoderCircuit::Node node;
    int32_t DecoderState::*level;
};
using Node = DecoderCircuit::Node;
inline constexpr IndicatorOf kIndicators[] = {
    {135, Node::gOut, &DecoderState::gOut},     {136, Node::gOutInverted, &DecoderState::gOutInverted},
    {137, Node::dd12Out, &DecoderState::dd12Out},  {189, Node::dd12Out, &DecoderState::dd12Out},
    {138, Node::dd12OutInverted, &DecoderState::dd12OutInverted},
    {141, Node::dd35Out, &DecoderState::dd35Out},  {147, Node::dd18Out1, &DecoderState::dd18Out1},
    {148, Node::dd18Out2, &DecoderState::dd18Out2}, {149, Node::dd18Out4, &DecoderState::dd18Out4},
    {150, Node::dd17Out2, &DecoderState::dd17Out2}, {151, Node::dd17Out4, &DecoderState::dd17Out4},
    {152, Node::dd17Out5, &DecoderState::dd17Out5}, {153, Node::dd17Out6, &DecoderState::dd17Out6},
    {154, Node::dd14Out1, &DecoderState::dd14Out1}, {155, Node::dd14Out2, &DecoderState::dd14Out2},
    {156, Node::dd14Out4, &DecoderState::dd14Out4}, {158, Node::dd15Out0, &DecoderState::dd15Out0},
    {159, Node::dd15Out3, &DecoderState::dd15Out3}, {160, Node::dd15Out5, &DecoderState::dd15Out5},
    {161, Node::dd15Out6, &DecoderState::dd15Out6}, {162, Node::dd15Out7, &DecoderState::dd15Out7},
    {163, Node::dd25Out, &DecoderState::dd25Out},  {164, Node::dd27Out, &DecoderState::dd27Out},
    {165, Node::dd29Out, &DecoderState::dd29Out},  {166, Node::dd1Out, &DecoderState::dd1Out},
    {167, Node::dd2Out, &DecoderState::dd2Out},   {168, Node::dd3Out, &DecoderState::dd3Out},
    {169, Node::dd13Out3, &DecoderState::dd13Out3}, {170, Node::dd13Out5, &DecoderState::dd13Out5},
    {171, Node::dd13Out6, &DecoderState::dd13Out6}, {172, Node::dd13Out7, &DecoderState::dd13Out7},
    {173, Node::dd31Out, &DecoderState::dd31Out},  {174, Node::dd32Out, &DecoderState::dd32Out},
    {175, Node::dd16Out, &DecoderState::dd16Out},  {176, Node::dd33Out, &DecoderState::dd33Out},
    {177, Node::dd21Out, &DecoderState::dd21Out},  {178, Node::dd22Out, &DecoderState::dd22Out},
    {179, Node::dd23Out, &DecoderState::dd23Out},  {180, Node::dd24Out, &DecoderState::dd24Out},
    {181, Node::dd4Out, &DecoderState::dd4Out},   {182, Node::dd5Out, &DecoderState::dd5Out},
    {183, Node::dd6Out, &DecoderState::dd6Out},   {184, Node::dd7Out, &DecoderState::dd7Out},
    {185, Node::dd8Out, &DecoderState::dd8Out},   {186, Node::dd9Out, &DecoderState::dd9Out},
    {187, Node::dd10Out, &DecoderState::dd10Out},  {188, Node::dd11Out, &DecoderState::dd11Out},
};

inline std::vector<int> allLabels()
{
    std::vector<int> labels{135, 136, 137, 138, 141};
    for (int l = 147; l <= 189; ++l)
        labels.push_back(l);
    return labels;
}

} // namespace decoder_words
