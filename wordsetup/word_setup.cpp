#include "wordsetup/word_setup.h"

void WordSetup::clickCodeBit(int) {}
void WordSetup::recomputeCheckBits() {}
int32_t WordSetup::shownCodeBit(int position) const
{
    return position >= 1 && position <= 7 ? codeWord[position] : 0;
}
void WordSetup::clickErrorBit(int) {}
bool WordSetup::acceptError() { return true; }
void WordSetup::clear() {}
