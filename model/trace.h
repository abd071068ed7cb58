#pragma once

#include <array>
#include <cstdint>

// A recorded signal: its level in every step of a word, one column per step,
// as the timing diagram draws it. Columns 1 ... kTraceColumns; column 0 is
// unused. A word takes at most 72 steps; the columns beyond leave room for
// automatic runs repeated after the end of a word.
inline constexpr int kTraceColumns = 100;
using TraceRow = std::array<int32_t, kTraceColumns + 1>;
