#pragma once

#include "draw/schematic.h"

#include <vector>

// What the decoder's schematic tells under the pointer: the role of each of
// its thirty-one chips, and the names of the signals that no chip output
// drives (the line coming in and the supply).
std::vector<schematic::ChipRole> decoderChipRoles();
std::vector<schematic::SignalName> decoderSignalNames();
