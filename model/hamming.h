#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The Hamming (7,4) code as the link uses it. A word is a7 ... a1 at
// positions 1 ... 7 (a7 first on the line; index 0 unused); a4, a2, a1 are
// the even-parity check bits: a_n (n = 1, 2, 4) covers every place whose
// number has the bit n set.
namespace hamming {

using Word = std::array<int32_t, 8>;

// The bit number at a position: 7 for a7 at position 1 ... 1 for a1 at 7.
constexpr int bitNumber(int position) { return 8 - position; }
constexpr int positionOf(int bitNumber) { return 8 - bitNumber; }

// Whether a position holds an information bit (a7, a6, a5, a3).
constexpr bool isInformationPosition(int position)
{
    return position == 1 || position == 2 || position == 3 || position == 5;
}

// The check bit at a check position (4, 6 or 7) of a word whose information
// bits are set.
constexpr int32_t checkBit(const Word &word, int position)
{
    const int n = bitNumber(position);
    int32_t check = 0;
    for (int p = 1; p <= 7; ++p)
        if (isInformationPosition(p) && (bitNumber(p) & n) != 0)
            check ^= word[static_cast<std::size_t>(p)] & 1;
    return check;
}

// The code word of four information bits.
constexpr Word codeWord(int32_t a7, int32_t a6, int32_t a5, int32_t a3)
{
    Word w{0, a7 & 1, a6 & 1, a5 & 1, 0, a3 & 1, 0, 0};
    for (int p : {4, 6, 7})
        w[static_cast<std::size_t>(p)] = checkBit(w, p);
    return w;
}

} // namespace hamming
