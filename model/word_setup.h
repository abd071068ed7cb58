#pragma once

#include "model/hamming.h"
#include "model/observers.h"

#include <array>
#include <cstdint>

// The word the decoder receives, as set in the code word dialog and distorted
// by the error vector dialog. Plain C++: the dialogs forward their clicks to
// it and redraw when it tells its observers of a change; the decoder takes
// the received word when its word starts.
//
// Positions 1 ... 7 are a7, a6, a5, a4, a3, a2, a1 (a7 received first) and
// e7 ... e1 of the error vector; a4, a2, a1 are the check bits. A bit that
// the student clicks is held as a click counter, odd for 1. The received word
// is derived: the dialog's word with the last accepted error applied.
class WordSetup {
public:
    WordSetup() = default;
    WordSetup(const WordSetup &) = delete;
    WordSetup &operator=(const WordSetup &) = delete;

    // What follows the seven bits on the line: the decoder's end-of-word
    // symbol, an extra-long pulse.
    static constexpr int kEndOfWordPosition = 8;
    static constexpr int32_t kEndOfWordSymbol = 2;

    // Whether a position holds an information bit (a7, a6, a5, a3), which the
    // student sets, rather than a check bit, which follows from them.
    static constexpr bool isInformationPosition(int position)
    {
        return hamming::isInformationPosition(position);
    }

    // Everything the word setup stores.
    struct State {
        // Click counters of the information bits.
        int32_t a7Clicks = 0, a6Clicks = 0, a5Clicks = 0, a3Clicks = 0;
        // Click counters of the error bits.
        int32_t e7Clicks = 0, e6Clicks = 0, e5Clicks = 0, e4Clicks = 0, e3Clicks = 0, e2Clicks = 0,
                e1Clicks = 0;
        // The error applied by the last accepted "Принять", at positions
        // 1 ... 7, until a bit of the code word is clicked.
        std::array<int32_t, 8> appliedError{};
        // Counted by acceptError and back to 0 before it returns.
        int32_t errorWeight = 0;

        bool operator==(const State &) const = default;
    };
    const State &state() const { return state_; }
    // The one way around the operations below, for tests that must set up a
    // word or a counter no sequence of clicks reaches in reasonable time.
    State &stateForTesting() { return state_; }

    // The digit the code word dialog shows at position 1 ... 7: an
    // information bit from its counter, a check bit from the information bits.
    int32_t shownCodeBit(int position) const;
    // The word the code word dialog shows, positions 1 ... 7 (index 0 unused).
    std::array<int32_t, 8> shownWord() const;
    // The received word at position 1 ... 7; 0 elsewhere.
    int32_t codeBit(int position) const;
    // The received word, positions 1 ... 7 (index 0 unused).
    std::array<int32_t, 8> codeWord() const;
    // What the line carries for a symbol position: the bit at 1 ... 7, the
    // end-of-word symbol from position 8 on.
    int32_t symbol(int position) const;

    // The error bit at position 1 ... 7; 0 elsewhere.
    int32_t errorBit(int position) const;
    // The error vector, positions 1 ... 7 (index 0 unused).
    std::array<int32_t, 8> errorVector() const;

    // A click on an information bit of the code word dialog (position 1, 2, 3
    // or 5); any other position changes nothing. The received word then is
    // the word the dialog shows: an error applied earlier is gone.
    void clickCodeBit(int position);
    // A click on the error bit at position 1 ... 7; anything else is ignored.
    void clickErrorBit(int position);
    // "Принять" of the error vector dialog: false, changing nothing, when two or
    // more error bits are set; otherwise the received word becomes the word the
    // code word dialog shows with the error applied. The error bits stay set.
    bool acceptError();

    // The decoder's "Выход": both dialogs back to all zeros.
    void clear();

    // Told after a click, an accepted error or the clearing changed what the
    // dialogs show.
    [[nodiscard]] Observers::Subscription onChange(std::function<void()> changed)
    {
        return observers_.subscribe(std::move(changed));
    }

private:
    int32_t *codeClicks(int position);
    const int32_t *codeClicks(int position) const;
    int32_t *errorClicks(int position);
    const int32_t *errorClicks(int position) const;

    State state_;
    Observers observers_;
};
