#pragma once

// The encoder and the decoder as the web page drives them: one object each,
// set up the way the desktop's operation choice sets them up, stepped with
// "Шаг" and taken back a step at a time. The WebAssembly bindings expose
// these, and the native tool that writes the browser test's expected levels
// steps the very same classes, so both sides take the same path through the
// models.

#include "model/decoder_circuit.h"
#include "model/encoder_circuit.h"
#include "model/line_progress.h"
#include "model/word_setup.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <array>
#include <cstdint>

namespace web {

// Every node's shown level, one digit a node in the order of the nodes.
template <class Circuit>
std::string levelsOf(const Circuit &c)
{
    std::string s;
    for (int n = 0; n < Circuit::kNodeCount; ++n)
        s += static_cast<char>('0' + (c.shownLevel(n) & 1));
    return s;
}

// The nodes' names, comma-separated, in the order of the nodes.
template <class Rows>
std::string namesOf(const Rows &rows)
{
    std::string s;
    for (const auto &row : rows) {
        if (!s.empty())
            s += ',';
        s += std::string(row.name);
    }
    return s;
}

// The recorded signals as the timing diagram draws them: one row of digits a
// trace, columns 1 ... steps (never past the last recorded column), the rows
// comma-separated, top to bottom.
template <class Circuit>
std::string tracesOf(const Circuit &c)
{
    const int columns = c.steps() < kTraceColumns ? c.steps() : kTraceColumns;
    std::string s;
    for (size_t row = 0; row < c.state().traces.size(); ++row) {
        if (row > 0)
            s += ',';
        for (int n = 1; n <= columns; ++n)
            s += static_cast<char>('0' + (c.trace(static_cast<int>(row), n) == 1 ? 1 : 0));
    }
    return s;
}

// The diagram's row captions, top to bottom, comma-separated.
template <class Rows>
std::string captionsOf(const Rows &rows)
{
    std::string s;
    for (const auto &row : rows) {
        if (!s.empty())
            s += ',';
        s += row.caption;
    }
    return s;
}

// A word a7 ... a1 as seven digits.
inline std::string digitsOf(const std::array<int32_t, 8> &w)
{
    std::string s;
    for (size_t p = 1; p <= 7; ++p)
        s += static_cast<char>('0' + (w[p] & 1));
    return s;
}

// The symbol on the line as the word panel "Ход передачи" tells it: kind
// (LineSymbol::Kind: 0 not started, 1 a code symbol, 2 the phasing symbol,
// 3 the word over), position in the word (1 for a7 ... 7 for a1, 8 for the
// phasing symbol), the pulse or the pause after it, the bit's number (7 for
// a7 ... 1 for a1, 0 for none).
struct LineFacts {
    int kind = 0;
    int position = 0;
    bool pulse = false;
    int bit = 0;
};

inline LineFacts lineFactsOf(const LineSymbol &on)
{
    return {static_cast<int>(on.kind), on.position, on.pulse, on.bit()};
}

// The information bits a7 a6 a5 a3 as one number, a7 the highest bit.
constexpr hamming::Word codeWordOf(int info)
{
    return hamming::codeWord((info >> 3) & 1, (info >> 2) & 1, (info >> 1) & 1, info & 1);
}

class EncoderSession {
public:
    EncoderSession() { reset(); }

    // "Выход" and the encoder's choice: every level 0, DD16 shown released,
    // the information bits as they are ticked.
    void reset()
    {
        c_.encoderReset();
        c_.presetForEncoderChoice();
    }
    // Ticks the information bits a7 a6 a5 a3 (a7 the highest bit of info).
    // As on the desktop, the register DD17 reads them at every step, so a
    // word under way goes on with the bits as they now stand.
    void setInformation(int info)
    {
        c_.checkBox2 = (info & 8) != 0; // a7
        c_.checkBox3 = (info & 4) != 0; // a6
        c_.checkBox4 = (info & 2) != 0; // a5
        c_.checkBox1 = (info & 1) != 0; // a3
        info_ = info;
    }
    int information() const { return info_; }

    bool step()
    {
        if (!c_.stepEnabled() || c_.steps() >= kTraceColumns)
            return false;
        c_.manualStep();
        return true;
    }
    bool stepBack() { return c_.stepBack(); }
    // "Автоматический": the rest of the word at once; refused (false,
    // nothing changed) once "Шаг" has been used in this word. Repeated after
    // the word's end it adds a step each time, as on the desktop.
    bool automaticRun() { return c_.automaticRun(); }
    bool stepEnabled() const { return c_.stepEnabled() && c_.steps() < kTraceColumns; }
    int steps() const { return c_.steps(); }
    std::string levels() const { return levelsOf(c_); }
    std::string traces() const { return tracesOf(c_); }
    static std::string nodeNames() { return namesOf(kEncoderNodes); }
    static std::string traceCaptions() { return captionsOf(kEncoderTraces); }

    // What the word panel tells: the symbol on the line, the code word of the
    // information bits as they are ticked (a7 ... a1), the check bits the
    // triggers have formed so far (a4 a2 a1, DD6 DD7 DD8), and the node of
    // the trigger that forms the check bit at a position (-1 for an
    // information position), whose hiding hides that bit.
    LineFacts lineSymbol() const { return lineFactsOf(::lineSymbol(c_.state())); }
    std::string word() const { return digitsOf(encoderWord(c_)); }
    std::string checkBits() const
    {
        const CheckBits b = checkBitsSoFar(c_.state());
        return {static_cast<char>('0' + (b.a4 & 1)), static_cast<char>('0' + (b.a2 & 1)), static_cast<char>('0' + (b.a1 & 1))};
    }
    static int checkTrigger(int position)
    {
        const EncoderState::Node node = ::checkTrigger(position);
        return node == EncoderState::Node::kCount ? -1 : static_cast<int>(node);
    }

private:
    EncoderCircuit c_;
    int info_ = 0;
};

// The decoder with its word setup: the code word dialog's information bits,
// the error vector dialog's bits and "Принять", as the desktop's dialogs
// forward them. The word the decoder receives is taken by the first step
// after "Выход" and held to the next "Выход"; a word accepted meanwhile
// waits, unless the word under way has ended, when the decoder starts over
// with it at once.
class DecoderSession {
public:
    DecoderSession() { exit(); }

    // "Выход" and the decoder's choice: the decoder reset, both dialogs back
    // to all zeros.
    void exit()
    {
        c_.decoderReset();
        words_.clear();
        c_.presetForDecoderChoice();
    }
    // A click on the code word dialog's bit at position 1 ... 7 (a7 ... a1;
    // only the information bits 1, 2, 3, 5 take it).
    void clickCodeBit(int position) { words_.clickCodeBit(position); }
    // A click on the error vector dialog's bit at position 1 ... 7 (e7 ... e1).
    void clickErrorBit(int position) { words_.clickErrorBit(position); }
    // "Принять" of the code word dialog: the new word starts at once if the
    // word under way has ended (true then), else it waits for "Выход".
    bool acceptWord() { return c_.startNewWordIfEnded(); }
    // "Принять" of the error vector dialog: refused (0, nothing changed)
    // with two or more error bits set; else 1, or 2 when the decoder started
    // over with the new word at once.
    int acceptError()
    {
        if (!words_.acceptError())
            return 0;
        return c_.startNewWordIfEnded() ? 2 : 1;
    }
    // The word the code word dialog shows and the error bits the error
    // vector dialog shows, a7 ... a1 as digits.
    std::string shownWord() const { return digitsOf(words_.shownWord()); }
    std::string errorVector() const { return digitsOf(words_.errorVector()); }
    // Whether the dialogs hold another word than the one under way.
    bool newerWordWaits() const { return c_.newerWordWaits(); }

    // "Выход", then the code word of the information bits a7 a6 a5 a3 (a7
    // the highest bit of info) set in the dialog, with the bit a<errorBit>
    // marked wrong and accepted (0: no error).
    void setWord(int info, int errorBit)
    {
        exit();
        constexpr int kPositionOfBit[] = {1, 2, 3, 5}; // a7, a6, a5, a3
        for (int i = 0; i < 4; ++i)
            if ((info >> (3 - i)) & 1)
                clickCodeBit(kPositionOfBit[i]);
        if (errorBit >= 1 && errorBit <= 7) {
            clickErrorBit(hamming::positionOf(errorBit));
            acceptError();
        } else {
            acceptWord();
        }
    }
    // "Выход", then the code word of info set in the dialog, and the decoder
    // made to receive it with the bits a<first> and a<second> wrong (0: none)
    // whatever the error dialog allows: the lab's word with two errors.
    void holdWord(int info, int first, int second)
    {
        exit();
        constexpr int kPositionOfBit[] = {1, 2, 3, 5}; // a7, a6, a5, a3
        for (int i = 0; i < 4; ++i)
            if ((info >> (3 - i)) & 1)
                clickCodeBit(kPositionOfBit[i]);
        DecoderCircuit::Transmission t{words_.shownWord(), {}};
        for (int bit : {first, second})
            if (bit >= 1 && bit <= 7)
                t.error[static_cast<size_t>(hamming::positionOf(bit))] = 1;
        c_.holdWord(t);
    }
    // The word on the line, a7 ... a1 as digits: the one under way, or else
    // the one the dialogs hold now.
    std::string received() const { return digitsOf(c_.wordOnTheLine().received()); }

    bool step()
    {
        if (!c_.stepEnabled() || c_.steps() >= kTraceColumns)
            return false;
        c_.manualStep();
        return true;
    }
    bool stepBack() { return c_.stepBack(); }
    // "Автоматический": the rest of the word at once; refused (false,
    // nothing changed) once "Шаг" has been used in this word. Repeated after
    // the word's end it adds a step each time, as on the desktop.
    bool automaticRun() { return c_.automaticRun(); }
    bool stepEnabled() const { return c_.stepEnabled() && c_.steps() < kTraceColumns; }
    int steps() const { return c_.steps(); }
    std::string levels() const { return levelsOf(c_); }
    std::string traces() const { return tracesOf(c_); }
    static std::string nodeNames() { return namesOf(kDecoderNodes); }
    static std::string traceCaptions() { return captionsOf(kDecoderTraces); }

    // What the word panel tells: the symbol being received; the word on the
    // line as sent and its error, a7 ... a1 (received() is the two applied);
    // the syndrome the triggers DD3 DD2 DD1 hold (weights 4, 2, 1); main
    // memory a7 a6 a5 a3; and the word the dialogs hold as it would be
    // received, which waits for "Выход" while newerWordWaits().
    LineFacts lineSymbol() const { return lineFactsOf(::lineSymbol(c_.state())); }
    std::string sentWord() const { return digitsOf(c_.wordOnTheLine().sent); }
    std::string errorWord() const { return digitsOf(c_.wordOnTheLine().error); }
    int syndrome() const { return syndromeSoFar(c_.state()); }
    std::string mainMemory() const
    {
        std::string s;
        for (int32_t bit : ::mainMemory(c_.state()))
            s += static_cast<char>('0' + (bit & 1));
        return s;
    }
    std::string waitingWord() const
    {
        return digitsOf(DecoderCircuit::Transmission{words_.shownWord(), words_.state().appliedError}.received());
    }

private:
    WordSetup words_;
    DecoderCircuit c_{words_};
};

} // namespace web
