#pragma once

#include "draw/schematic.h"

// The encoder's schematic as data: its fourteen chips with their inner texts,
// the wiring of every connection, the junction dots, bubbles, tie brackets,
// supply resistors and marks, the captions of the information bits, and the
// place of every indicator.
const schematic::Schematic &encoderSchematic();

// The rows of the information bits a3, a5, a6, a7, top to bottom: the purple
// caption "a" with its digit at x = 8 and the check box right of it at x = 23,
// both at the row's top.
struct InformationBitRow {
    int top;
    const char *digit;
};
inline constexpr InformationBitRow kInformationBitRows[] = {{131, "3"}, {147, "5"}, {163, "6"}, {179, "7"}};
