#pragma once

#include "draw/schematic.h"

// The decoder's schematic as data: its thirty-one chips with their inner
// texts, the three bus lines with their numbers and the joints of every
// signal, the wiring of every connection, the junction dots, inversion
// bubbles, the tie bracket of the pulse counter, the supply mark, and the
// place of every indicator.
const schematic::Schematic &decoderSchematic();
