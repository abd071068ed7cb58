/*
 * Replaces the hidden set, signalling only when something really changed.
 */
#include "screen/hidden_levels.h"

void HiddenLevels::hide(const std::set<int> &nodes, bool steps)
{
    if (nodes == nodes_ && steps == steps_)
        return;
    nodes_ = nodes;
    steps_ = steps;
    emit changed();
}
