/*
 * Builds the text of the word panel afresh from the circuit's state on every call, changing
 * nothing in the circuit. The state is first decoded into the symbol on the line; its kind picks
 * the sentence, and its position decides which check bits the word row may show. Hidden check bits
 * are masked in the sentence, the row and the trigger note alike.
 */
#include "encoder/encoder_screen.h"

#include "model/line_progress.h"
#include "model/word_setup.h"
#include "screen/hidden_levels.h"

#include <QCoreApplication>

// What the word panel says beside the encoder: the symbol being sent, the
// code word with the check bits appearing as the distributor reaches them,
// and the check triggers. A check bit the lab hides shows "?" all along.
PanelText TForm1::panelText() const
{
    const EncoderCircuit &c = circuit_;
    const LineSymbol on = lineSymbol(c.state());
    const std::array<int32_t, 8> word = encoderWord(c);
    const auto hiddenAt = [&](int position) {
        // The position is tested first, so checkTrigger() is asked only about check positions, and
        // an information bit is never masked.
        return !WordSetup::isInformationPosition(position) && hidden().hides(static_cast<int>(checkTrigger(position)));
    };

    PanelText t;
    t.step = QCoreApplication::translate("EncoderPanel", "Шаг %1").arg(stepsText());
    switch (on.kind) {
    case LineSymbol::NotStarted:
        t.symbol = QCoreApplication::translate("EncoderPanel", "На линии пауза: слово ещё не началось");
        break;
    case LineSymbol::Code:
        // A hidden bit masks the pulse length as well as the digit, since a long pulse means 1 and
        // a short one 0.
        t.symbol = on.pulse ? QCoreApplication::translate("EncoderPanel", "На линии a%1: %2 импульс (%3)")
                                  .arg(on.bit())
                                  .arg(hiddenAt(on.position) ? HiddenLevels::mark()
                                       : word[static_cast<size_t>(on.position)] == 1 ? QCoreApplication::translate("EncoderPanel", "длинный")
                                                                                  : QCoreApplication::translate("EncoderPanel", "короткий"))
                                  .arg(hiddenAt(on.position) ? HiddenLevels::mark()
                                                             : QString::number(word[static_cast<size_t>(on.position)]))
                            : QCoreApplication::translate("EncoderPanel", "На линии пауза после a%1").arg(on.bit());
        break;
    case LineSymbol::Phasing:
        t.symbol = on.pulse ? QCoreApplication::translate("EncoderPanel", "На линии фазирующий символ: сверхдлинный импульс")
                            : QCoreApplication::translate("EncoderPanel", "На линии пауза после фазирующего символа");
        break;
    case LineSymbol::Ended:
        t.symbol = QCoreApplication::translate("EncoderPanel", "Слово передано");
        break;
    }

    // A check bit shows once its symbol is reached: it is formed by then.
    const int reached = on.kind == LineSymbol::Ended ? 8 : on.position;
    PanelText::WordRow sent{QCoreApplication::translate("EncoderPanel", "Передаётся"), {}, -1, {}};
    for (int p = 1; p <= 7; ++p) {
        // With position 4 on the line, a4 shows unless hidden, while positions 6 and 7 still read
        // "?". Information bits show from the start. After the end, reached is 8, so no check bit
        // is held back for its position.
        const bool known = WordSetup::isInformationPosition(p) || (p <= reached && !hiddenAt(p));
        sent.cells[static_cast<size_t>(p - 1)] =
            known ? QString::number(word[static_cast<size_t>(p)]) : QStringLiteral("?");
    }
    sent.cells[7] = QCoreApplication::translate("EncoderPanel", "Ф");
    // Positions count from 1 and cells from 0, so position 4 marks cell 3. Before the word and
    // after it the index stays -1.
    if (on.kind == LineSymbol::Code || on.kind == LineSymbol::Phasing)
        sent.onTheLine = on.position - 1;
    t.words.push_back(sent);

    const CheckBits formed = checkBitsSoFar(c.state());
    const auto formedText = [&](int position, int32_t level) {
        return hiddenAt(position) ? HiddenLevels::mark() : QString::number(level);
    };
    t.notes << QCoreApplication::translate("EncoderPanel", "Триггеры проверочных битов: DD6 (a4) = %1, DD7 (a2) = %2, DD8 (a1) = %3")
                   .arg(formedText(4, formed.a4), formedText(6, formed.a2), formedText(7, formed.a1));
    // An empty pace note is left out, so it adds no blank entry.
    if (const QString pace = paceNote(); !pace.isEmpty())
        t.notes << pace;
    return t;
}
