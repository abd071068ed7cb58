#pragma once

#include "draw/schematic.h"

#include <vector>

// What the encoder's schematic tells under the pointer: the role of each of
// its fourteen chips, and the names of the signals that no chip output drives
// (the supplies and the information bits) or that say more than their source.
std::vector<schematic::ChipRole> encoderChipRoles();
std::vector<schematic::SignalName> encoderSignalNames();
