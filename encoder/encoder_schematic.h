#pragma once

#include "draw/schematic.h"

// The encoder's schematic as data: its fourteen chips with their inner texts,
// the wiring of every connection, the junction dots, bubbles, tie brackets,
// supply resistors and marks, the captions of the information bits, and the
// place of every indicator.
const schematic::Schematic &encoderSchematic();
