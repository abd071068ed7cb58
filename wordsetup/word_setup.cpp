#include "wordsetup/word_setup.h"

namespace {

// A toggled bit is the parity of its click counter.
int32_t parity(int32_t clicks) { return (clicks & 1) != 0 ? 1 : 0; }

// One more click; the counter wraps instead of overflowing, which keeps its parity.
void addClick(int32_t &clicks) { clicks = static_cast<int32_t>(static_cast<uint32_t>(clicks) + 1u); }

// Even-parity check bits of the Hamming (7,4) code over the information bits.
int32_t checkA1(int32_t a7, int32_t a5, int32_t a3) { return a3 ^ a5 ^ a7; }
int32_t checkA2(int32_t a7, int32_t a6, int32_t a3) { return a3 ^ a6 ^ a7; }
int32_t checkA4(int32_t a7, int32_t a6, int32_t a5) { return a5 ^ a6 ^ a7; }

} // namespace

int32_t *WordSetup::codeClicks(int position)
{
    switch (position) {
    case 1: return &a7Clicks;
    case 2: return &a6Clicks;
    case 3: return &a5Clicks;
    case 5: return &a3Clicks;
    default: return nullptr;
    }
}

int32_t *WordSetup::errorClicks(int position)
{
    switch (position) {
    case 1: return &e7Clicks;
    case 2: return &e6Clicks;
    case 3: return &e5Clicks;
    case 4: return &e4Clicks;
    case 5: return &e3Clicks;
    case 6: return &e2Clicks;
    case 7: return &e1Clicks;
    default: return nullptr;
    }
}

void WordSetup::clickCodeBit(int position)
{
    int32_t *clicks = codeClicks(position);
    if (!clicks)
        return;
    addClick(*clicks);
    // The whole word is written from the dialog's own bits, not only the
    // clicked one: a bit inverted by an accepted error must not leak into the
    // check bits or stay behind in the word.
    codeWord[1] = parity(a7Clicks);
    codeWord[2] = parity(a6Clicks);
    codeWord[3] = parity(a5Clicks);
    codeWord[5] = parity(a3Clicks);
    recomputeCheckBits();
    emit changed();
}

void WordSetup::recomputeCheckBits()
{
    const int32_t a7 = codeWord[1], a6 = codeWord[2], a5 = codeWord[3], a3 = codeWord[5];
    codeWord[7] = checkA1(a7, a5, a3);
    codeWord[6] = checkA2(a7, a6, a3);
    codeWord[4] = checkA4(a7, a6, a5);
}

int32_t WordSetup::shownCodeBit(int position) const
{
    const int32_t a7 = parity(a7Clicks), a6 = parity(a6Clicks), a5 = parity(a5Clicks),
                  a3 = parity(a3Clicks);
    switch (position) {
    case 1: return a7;
    case 2: return a6;
    case 3: return a5;
    case 4: return checkA4(a7, a6, a5);
    case 5: return a3;
    case 6: return checkA2(a7, a6, a3);
    case 7: return checkA1(a7, a5, a3);
    default: return 0;
    }
}

void WordSetup::clickErrorBit(int position)
{
    int32_t *clicks = errorClicks(position);
    if (!clicks)
        return;
    addClick(*clicks);
    errorVector[position] = parity(*clicks);
    emit changed();
}

bool WordSetup::acceptError()
{
    for (int k = 1; k <= 7; ++k)
        if (errorVector[k] == 1)
            ++errorWeight;
    const bool accepted = errorWeight <= 1;
    if (accepted) {
        // Applied to the word as set in the code word dialog, so accepting the
        // same error again does not cancel it.
        for (int k = 1; k <= 7; ++k)
            codeWord[k] = shownCodeBit(k) != errorVector[k] ? 1 : 0;
    }
    errorWeight = 0;
    if (accepted)
        emit changed();
    return accepted;
}

void WordSetup::clear()
{
    for (int k = 1; k <= 7; ++k) {
        codeWord[k] = 0;
        errorVector[k] = 0;
    }
    a7Clicks = a6Clicks = a5Clicks = a3Clicks = 0;
    e7Clicks = e6Clicks = e5Clicks = e4Clicks = e3Clicks = e2Clicks = e1Clicks = 0;
    errorWeight = 0;
    emit changed();
}
