#pragma once

// The encoder's code words as the tests work them out, and the word read back
// off the line's trace: shared by the model's tests and the screen's.

#include "model/encoder_circuit.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace encoder_words {

using Word = std::array<int, 7>; // a7, a6, a5, a4, a3, a2, a1

// The code word of the information bits, worked out by formula.
inline Word hamming(int a3, int a5, int a6, int a7)
{
    const int a4 = a5 ^ a6 ^ a7;
    const int a2 = a3 ^ a6 ^ a7;
    const int a1 = a3 ^ a5 ^ a7;
    return {a7, a6, a5, a4, a3, a2, a1};
}

inline int ones(const Word &w)
{
    int k = 0;
    for (int b : w)
        k += b;
    return k;
}

inline std::string text(const Word &w)
{
    std::string s;
    for (int b : w)
        s += char('0' + b);
    return s;
}

// Reads the "ЛС" trace, columns 1 ... last, by pulse length: every pulse must
// be high for 1 (a 0), 7 (a 1) or 15 (the phasing symbol) columns and low for
// exactly one. Returns the seven symbols, or nothing if the line is not a
// well-formed word ending with the phasing symbol in column last.
inline std::optional<Word> wordOnLine(const EncoderCircuit &c, int last)
{
    std::vector<int> symbols;
    int column = 1;
    while (column <= last) {
        int high = 0;
        while (column <= last && c.trace(EncoderCircuit::TraceLS, column) == 1) {
            ++high;
            ++column;
        }
        if (column > last || c.trace(EncoderCircuit::TraceLS, column) != 0)
            return std::nullopt;
        ++column;
        if (high == 1)
            symbols.push_back(0);
        else if (high == 7)
            symbols.push_back(1);
        else if (high == 15)
            symbols.push_back(2);
        else
            return std::nullopt;
    }
    if (symbols.size() != 8 || symbols[7] != 2)
        return std::nullopt;
    Word w{};
    for (int i = 0; i < 7; ++i) {
        if (symbols[i] == 2)
            return std::nullopt;
        w[i] = symbols[i];
    }
    return w;
}

inline Word wordOf(unsigned bits) { return hamming(bits & 1, (bits >> 1) & 1, (bits >> 2) & 1, (bits >> 3) & 1); }

} // namespace encoder_words
