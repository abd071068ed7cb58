#pragma once

#include <cstdint>

// The clock generator of both circuits: every evaluation is one half-period,
// counted since the reset; G is 1 in the odd half-periods and 0 in the even
// ones, inverted G the opposite.
struct GeneratorLevels {
    int32_t g;
    int32_t inverted;
};

constexpr GeneratorLevels generatorLevels(int32_t halfPeriods)
{
    return halfPeriods % 2 != 0 ? GeneratorLevels{1, 0} : GeneratorLevels{0, 1};
}
