#pragma once

#include "model/decoder_circuit.h"
#include "model/encoder_circuit.h"

#include <array>
#include <cstdint>

// Where a word stands on the line after a step, as the circuits themselves
// count it: the encoder's distributor DD1 and the decoder's line trigger DD12
// know which symbol they are sending or receiving, the line level tells the
// pulse from the pause that closes it.
struct LineSymbol {
    enum Kind {
        NotStarted, // no symbol yet: the word has not begun
        Code,       // a code symbol, a7 ... a1
        Phasing,    // the phasing (end-of-word) symbol
        Ended,      // the word is over
    };
    Kind kind = NotStarted;
    // The symbol's position in the word: 1 for a7 ... 7 for a1, 8 for the
    // phasing symbol, 0 otherwise.
    int position = 0;
    // The line is at 1: the symbol's pulse; at 0: the pause after it.
    bool pulse = false;

    // The bit's number, 7 for a7 ... 1 for a1; 0 for no code symbol.
    int bit() const { return kind == Code ? 8 - position : 0; }
    bool operator==(const LineSymbol &) const = default;
};

LineSymbol lineSymbol(const EncoderState &encoder);
LineSymbol lineSymbol(const DecoderState &decoder);

// The encoder's word: the code word a7 ... a1 (positions 1 ... 7, index 0
// unused) of the information bits as the boxes are ticked now.
std::array<int32_t, 8> encoderWord(const EncoderCircuit &encoder);

// The check bits the encoder's triggers have formed so far: a4 (DD6), a2
// (DD7), a1 (DD8).
struct CheckBits {
    int32_t a4 = 0, a2 = 0, a1 = 0;
};
CheckBits checkBitsSoFar(const EncoderState &encoder);
// The encoder's trigger that forms the check bit at a position of the word
// (a7 is sent first): DD6 for a4 at 4, DD7 for a2 at 6, DD8 for a1 at 7;
// kCount for an information position.
EncoderState::Node checkTrigger(int position);

// The syndrome the decoder's triggers DD3, DD2, DD1 hold (weights 4, 2, 1).
int syndromeSoFar(const DecoderState &decoder);
// Main memory, a7 a6 a5 a3 (DD11, DD10, DD9, DD8).
std::array<int32_t, 4> mainMemory(const DecoderState &decoder);
