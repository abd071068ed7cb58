#pragma once

#include <QObject>

#include <array>
#include <cstdint>

// The word the decoder receives, as set in the code word dialog and distorted
// by the error vector dialog. No widgets: the dialogs forward their clicks to
// it and redraw on changed(); the decoder reads codeWord symbol by symbol.
class WordSetup : public QObject {
    Q_OBJECT
public:
    // Positions 1 ... 7: a7, a6, a5, a4, a3, a2, a1 (a7 received first);
    // a4, a2, a1 are the check bits. Position 8 is the decoder's end-of-word
    // symbol, stored by the decoder itself. Position 0 is unused.
    std::array<int32_t, 9> codeWord{};

    // Click counters of the information bits: a bit is 1 while odd.
    int32_t a7Clicks = 0, a6Clicks = 0, a5Clicks = 0, a3Clicks = 0;

    // e7 ... e1 at positions 1 ... 7, matching codeWord. Position 0 is unused.
    std::array<int32_t, 8> errorVector{};
    int32_t e7Clicks = 0, e6Clicks = 0, e5Clicks = 0, e4Clicks = 0, e3Clicks = 0, e2Clicks = 0,
            e1Clicks = 0;
    // Counted by acceptError and back to 0 before it returns.
    int32_t errorWeight = 0;

    // A click on an information bit of the code word dialog (position 1, 2, 3
    // or 5); any other position changes nothing. Positions 1 ... 7 of codeWord
    // then hold the word the dialog shows, so an error applied earlier is gone.
    void clickCodeBit(int position);
    // Check bits a1, a2, a4 of codeWord from its information bits, in that order.
    void recomputeCheckBits();
    // The digit the code word dialog shows at position 1 ... 7: the
    // information bits from their counters, the check bits computed from them.
    int32_t shownCodeBit(int position) const;

    // A click on the error bit at position 1 ... 7; anything else is ignored.
    void clickErrorBit(int position);
    // "Принять" of the error vector dialog: false, changing nothing, when two or
    // more error bits are set; otherwise codeWord becomes the word the code
    // word dialog shows with the error applied. The error bits stay set.
    bool acceptError();

    // The decoder's "Выход": both dialogs back to all zeros. The end-of-word
    // symbol stays.
    void clear();

signals:
    // A click, an accepted error or the clearing changed what the dialogs show.
    void changed();

private:
    int32_t *codeClicks(int position);
    int32_t *errorClicks(int position);
};
