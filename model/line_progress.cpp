#include "model/line_progress.h"

#include "model/hamming.h"
#include "model/word_setup.h"

namespace {

// The code symbols and the phasing symbol that follows them.
constexpr int kPhasingPosition = WordSetup::kEndOfWordPosition;

LineSymbol symbolAt(int position, bool pulse)
{
    if (position <= 0)
        return {LineSymbol::NotStarted, 0, false};
    if (position < kPhasingPosition)
        return {LineSymbol::Code, position, pulse};
    return {LineSymbol::Phasing, kPhasingPosition, pulse};
}

} // namespace

LineSymbol lineSymbol(const EncoderState &encoder)
{
    // DD1 counts the rises of the line: the n-th rise starts symbol n. The
    // word is over once DD15 has counted the phasing symbol out; later rises
    // of G belong to no word.
    if (!encoder.button1Enabled || encoder.dd1Count > kPhasingPosition)
        return {LineSymbol::Ended, 0, false};
    return symbolAt(encoder.dd1Count, encoder.dd14Out == 1);
}

LineSymbol lineSymbol(const DecoderState &decoder)
{
    if (decoder.dd12WordEnded == 1)
        return {LineSymbol::Ended, 0, false};
    return symbolAt(decoder.dd12Position, decoder.dd12Out == 1);
}

std::array<int32_t, 8> encoderWord(const EncoderCircuit &encoder)
{
    return hamming::codeWord(encoder.checkBox2, encoder.checkBox3, encoder.checkBox4, encoder.checkBox1);
}

CheckBits checkBitsSoFar(const EncoderState &encoder) { return {encoder.dd6Out, encoder.dd7Out, encoder.dd8Out}; }

EncoderState::Node checkTrigger(int position)
{
    using Node = EncoderState::Node;
    return position == 4 ? Node::dd6Out : position == 6 ? Node::dd7Out : position == 7 ? Node::dd8Out : Node::kCount;
}

int syndromeSoFar(const DecoderState &decoder)
{
    return 4 * (decoder.dd3Out == 1) + 2 * (decoder.dd2Out == 1) + (decoder.dd1Out == 1);
}

std::array<int32_t, 4> mainMemory(const DecoderState &decoder)
{
    return {decoder.dd11Out, decoder.dd10Out, decoder.dd9Out, decoder.dd8Out};
}
