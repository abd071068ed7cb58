#pragma once

#include "draw/schematic.h"

// Every chip template of both schematics: size, separator lines, and the
// function symbol, pin names, output weights and designation with their
// places and fonts. A chip whose texts stand elsewhere moves them after
// placing (moveTexts).
namespace schematic::templates {

const ChipTemplate &orGateEncoder();     // "1", 25 x 33
const ChipTemplate &andGateEncoder();    // "&", 25 x 33
const ChipTemplate &orGateDecoder();     // "1", 27 x 33
const ChipTemplate &andGateDecoder();    // "&", 27 x 33
const ChipTemplate &generator();         // "G", 33 x 41
const ChipTemplate &jkTrigger();         // "T" with J, C, K, 35 x 41
const ChipTemplate &rsTriggerTall();     // "T" with S, R, 41 x 73
const ChipTemplate &trigger();           // "T" with "С" (Cyrillic), R, 41 x 49
const ChipTemplate &dTrigger();          // "T" with D, C, 41 x 49
const ChipTemplate &lineTrigger();       // "ЛT" with S, R, 41 x 49
const ChipTemplate &inhibitTrigger();    // "Тзп" with S, R, 41 x 49
const ChipTemplate &reversibleCounterEncoder(); // "Ст2", 51 x 97
const ChipTemplate &reversibleCounterDecoder(); // "Ст2", 53 x 97
const ChipTemplate &pulseCounter();      // "Ст2" with C, &, R, 51 x 73
const ChipTemplate &fourBitCounter();    // "Ст2" with C, R; 1, 2, 4, 8; 49 x 89
const ChipTemplate &registerChip();      // "RG", 50 x 113
const ChipTemplate &multiplexer();       // "MS", 41 x 145
const ChipTemplate &decoderChip();       // "DC", 54 x 107
const ChipTemplate &andOrGate();         // two "&" sections and "1", 44 x 65

} // namespace schematic::templates
