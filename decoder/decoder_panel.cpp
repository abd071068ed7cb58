/*
 * Turns the decoder's current state into the text of its word panel. The symbol on the line, the
 * word being transmitted, the syndrome and main memory are read from the circuit and written into
 * one PanelText: a step line, a symbol line, up to three rows of cells and a list of notes. Words
 * are indexed from 1 and panel cells from 0, so positions shift by one on the way. Two independent
 * settings limit the result: hideTransmission removes what was sent and where the error lies,
 * while the hidden levels mask single node values.
 */
#include "decoder/decoder_screen.h"

#include "model/line_progress.h"
#include "model/word_setup.h"
#include "screen/hidden_levels.h"

#include <QCoreApplication>

namespace {

QString bits(const DecoderCircuit::Word &word)
{
    QString s;
    // Index 0 is skipped because word positions run from 1 to 7.
    for (int p = 1; p <= 7; ++p)
        s += QString::number(word[static_cast<size_t>(p)]);
    return s;
}

} // namespace

// What the word panel says beside the decoder: the symbol being received,
// the word sent, the error and the word received bit by bit, the syndrome
// formed so far and main memory; and, when the dialogs hold another word
// than the one under way, that it waits for "Выход".
PanelText TForm3::panelText() const
{
    const DecoderCircuit &c = circuit_;
    const LineSymbol on = lineSymbol(c.state());
    const DecoderCircuit::Transmission word = c.wordOnTheLine();
    const DecoderCircuit::Word received = word.received();

    PanelText t;
    t.step = QCoreApplication::translate("DecoderPanel", "Шаг %1").arg(stepsText());
    switch (on.kind) {
    case LineSymbol::NotStarted:
        t.symbol = QCoreApplication::translate("DecoderPanel", "На линии пауза: слово ещё не началось");
        break;
    case LineSymbol::Code:
        // The bit's name comes from bit(), but its value is looked up by position; a received 1
        // reads as a long pulse, anything else as a short one.
        t.symbol = on.pulse ? QCoreApplication::translate("DecoderPanel", "Принимается a%1: %2 импульс (%3)")
                                  .arg(on.bit())
                                  .arg(received[static_cast<size_t>(on.position)] == 1 ? QCoreApplication::translate("DecoderPanel", "длинный")
                                                                                      : QCoreApplication::translate("DecoderPanel", "короткий"))
                                  .arg(received[static_cast<size_t>(on.position)])
                            : QCoreApplication::translate("DecoderPanel", "На линии пауза после a%1").arg(on.bit());
        break;
    case LineSymbol::Phasing:
        t.symbol = on.pulse ? QCoreApplication::translate("DecoderPanel", "Принимается фазирующий символ: сверхдлинный импульс")
                            : QCoreApplication::translate("DecoderPanel", "На линии пауза после фазирующего символа");
        break;
    case LineSymbol::Ended:
        t.symbol = QCoreApplication::translate("DecoderPanel", "Слово принято");
        break;
    }

    PanelText::WordRow sent{QCoreApplication::translate("DecoderPanel", "Задано"), {}, -1, {}};
    PanelText::WordRow error{QCoreApplication::translate("DecoderPanel", "Ошибка"), {}, -1, {}};
    PanelText::WordRow got{QCoreApplication::translate("DecoderPanel", "Принимается"), {}, -1, {}};
    for (int p = 1; p <= 7; ++p) {
        const size_t i = static_cast<size_t>(p - 1);
        sent.cells[i] = QString::number(word.sent[static_cast<size_t>(p)]);
        error.cells[i] = QString::number(word.error[static_cast<size_t>(p)]);
        got.cells[i] = QString::number(received[static_cast<size_t>(p)]);
        // An error at position 5 puts 4 into both lists, marking the same column in the error row
        // and the received row.
        if (word.error[static_cast<size_t>(p)] == 1) {
            error.wrong.push_back(p - 1);
            got.wrong.push_back(p - 1);
        }
    }
    // The eighth cell holds the phasing symbol, which is not part of the seven-bit word; the error
    // row leaves it empty.
    sent.cells[7] = got.cells[7] = QCoreApplication::translate("DecoderPanel", "Ф");
    // Before the word starts and after it ends the marker stays -1, so no cell is singled out.
    if (on.kind == LineSymbol::Code || on.kind == LineSymbol::Phasing)
        got.onTheLine = on.position - 1;
    // The received row's error marks must go too, or they would still give away the position that
    // the dropped rows showed.
    if (hideTransmission) {
        got.wrong.clear();
        t.words = {got};
    } else {
        t.words = {sent, error, got};
    }

    // What the lab hides reads "?".
    using Node = DecoderState::Node;
    const auto shown = [this](Node node, int32_t level) {
        return hidden().hides(static_cast<int>(node)) ? HiddenLevels::mark() : QString::number(level);
    };
    // Bit 2 belongs to DD3, bit 1 to DD2 and bit 0 to DD1: with nothing hidden, a syndrome of 6
    // reads "110 = 6".
    const int syndrome = syndromeSoFar(c.state());
    const bool syndromeHidden = hidden().hides(static_cast<int>(Node::dd1Out));
    t.notes << QCoreApplication::translate("DecoderPanel", "Синдром (DD3 DD2 DD1): %1%2%3 = %4")
                   .arg(shown(Node::dd3Out, syndrome >> 2 & 1), shown(Node::dd2Out, syndrome >> 1 & 1),
                        shown(Node::dd1Out, syndrome & 1),
                        syndromeHidden ? HiddenLevels::mark() : QString::number(syndrome));
    const std::array<int32_t, 4> memory = mainMemory(c.state());
    t.notes << QCoreApplication::translate("DecoderPanel", "Основная память (a7 a6 a5 a3): %1 %2 %3 %4")
                   .arg(shown(Node::dd8Out, memory[0]), shown(Node::dd9Out, memory[1]), shown(Node::dd10Out, memory[2]),
                        shown(Node::dd11Out, memory[3]));
    // The waiting word is shown as it would be received, with its error applied. Both notes are
    // withheld while the transmission is hidden, since the first would disclose the word.
    if (c.newerWordWaits() && !hideTransmission) {
        t.notes << QCoreApplication::translate("DecoderPanel", "В диалогах задано слово %1.")
                       .arg(bits(DecoderCircuit::Transmission{words_.shownWord(), words_.state().appliedError}
                                     .received()));
        t.notes << QCoreApplication::translate("DecoderPanel", "Новое слово будет принято после «Выход»");
    }
    if (const QString pace = paceNote(); !pace.isEmpty())
        t.notes << pace;
    return t;
}
