/*
 * Turns clicks on the information and error bits into the word the decoder receives. Only click
 * counters and the last accepted error are stored; check bits and both words are computed anew on
 * each read, so they cannot drift from the counters. Reads go from a position to its counter, to
 * the counter's parity, and then to the applied error. Observers are notified after the state is
 * complete, so a callback may read it at once.
 */
#include "model/word_setup.h"

#include "model/hamming.h"

namespace {

// A toggled bit is the parity of its click counter.
int32_t parity(int32_t clicks) { return (clicks & 1) != 0 ? 1 : 0; }

// One more click; the counter wraps instead of overflowing, which keeps its parity.
void addClick(int32_t &clicks) { clicks = static_cast<int32_t>(static_cast<uint32_t>(clicks) + 1u); }

} // namespace

// Null marks a position without a counter of its own: check positions 4, 6 and 7, and anything
// outside the word. Callers rely on it to tell a derived bit from a clicked one.
const int32_t *WordSetup::codeClicks(int position) const
{
    switch (position) {
    case 1: return &state_.a7Clicks;
    case 2: return &state_.a6Clicks;
    case 3: return &state_.a5Clicks;
    case 5: return &state_.a3Clicks;
    default: return nullptr;
    }
}

int32_t *WordSetup::codeClicks(int position)
{
    // Casting const away is sound because this overload runs only on a non-const object.
    return const_cast<int32_t *>(static_cast<const WordSetup *>(this)->codeClicks(position));
}

const int32_t *WordSetup::errorClicks(int position) const
{
    switch (position) {
    case 1: return &state_.e7Clicks;
    case 2: return &state_.e6Clicks;
    case 3: return &state_.e5Clicks;
    case 4: return &state_.e4Clicks;
    case 5: return &state_.e3Clicks;
    case 6: return &state_.e2Clicks;
    case 7: return &state_.e1Clicks;
    default: return nullptr;
    }
}

int32_t *WordSetup::errorClicks(int position)
{
    return const_cast<int32_t *>(static_cast<const WordSetup *>(this)->errorClicks(position));
}

int32_t WordSetup::shownCodeBit(int position) const
{
    if (position < 1 || position > 7)
        return 0;
    if (const int32_t *clicks = codeClicks(position))
        return parity(*clicks);
    // The recursion is one level deep, since information positions return above. With a7 a6 a5 a3
    // = 1 0 1 0, position 6 (a2) covers a7, a6 and a3: 1 ^ 0 ^ 0 = 1.
    hamming::Word information{};
    for (int p = 1; p <= 7; ++p)
        if (isInformationPosition(p))
            information[static_cast<size_t>(p)] = shownCodeBit(p);
    return hamming::checkBit(information, position);
}

std::array<int32_t, 8> WordSetup::shownWord() const
{
    std::array<int32_t, 8> word{};
    for (int p = 1; p <= 7; ++p)
        word[static_cast<size_t>(p)] = shownCodeBit(p);
    return word;
}

int32_t WordSetup::codeBit(int position) const
{
    if (position < 1 || position > 7)
        return 0;
    // For levels 0 and 1, inequality is exclusive or: an applied 1 inverts the bit.
    return shownCodeBit(position) != state_.appliedError[static_cast<size_t>(position)] ? 1 : 0;
}

std::array<int32_t, 8> WordSetup::codeWord() const
{
    std::array<int32_t, 8> word{};
    for (int p = 1; p <= 7; ++p)
        word[static_cast<size_t>(p)] = codeBit(p);
    return word;
}

int32_t WordSetup::symbol(int position) const
{
    // Positions below 1 give the end-of-word symbol too, not 0.
    return position >= 1 && position < kEndOfWordPosition ? codeBit(position) : kEndOfWordSymbol;
}

int32_t WordSetup::errorBit(int position) const
{
    const int32_t *clicks = errorClicks(position);
    return clicks ? parity(*clicks) : 0;
}

std::array<int32_t, 8> WordSetup::errorVector() const
{
    std::array<int32_t, 8> vector{};
    for (int p = 1; p <= 7; ++p)
        vector[static_cast<size_t>(p)] = errorBit(p);
    return vector;
}

void WordSetup::clickCodeBit(int position)
{
    int32_t *clicks = codeClicks(position);
    if (!clicks)
        return;
    addClick(*clicks);
    // The received word becomes the dialog's own word: a bit inverted by an
    // accepted error must not stay behind in it.
    state_.appliedError = {};
    observers_.notify();
}

void WordSetup::clickErrorBit(int position)
{
    int32_t *clicks = errorClicks(position);
    if (!clicks)
        return;
    addClick(*clicks);
    observers_.notify();
}

bool WordSetup::acceptError()
{
    for (int p = 1; p <= 7; ++p)
        if (errorBit(p) == 1)
            ++state_.errorWeight;
    // An empty error vector is accepted as well and removes the error applied before; a refused
    // one leaves that error in force.
    const bool accepted = state_.errorWeight <= 1;
    // Applied to the word as set in the code word dialog, so accepting the
    // same error again does not cancel it.
    if (accepted)
        state_.appliedError = errorVector();
    // Reset on both paths, because the next call counts on from the stored value, and before
    // observers can read the state.
    state_.errorWeight = 0;
    if (accepted)
        observers_.notify();
    return accepted;
}

void WordSetup::clear()
{
    state_ = State{};
    observers_.notify();
}
