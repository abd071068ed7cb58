/*
 * Turns the lab's tasks, parts, marks, answers and circuit nodes into the words shown to the
 * student. Fixed texts sit in two constexpr tables indexed by the enum values, and they are
 * translated at the moment of use, so they follow the translator installed then. question()
 * chooses the arguments for a part's text from the variant and the key, while explanation() first
 * consults the work to see whether its text may be shown yet. The functions keep no state, apart
 * from the schematic reading that nodeName() builds once.
 */
#include "lab/lab_texts.h"

#include "draw/schematic_reading.h"
#include "encoder/encoder_schematic.h"

#include <QCoreApplication>

namespace lab {

namespace {

// The lab's texts of each task and each part, rows in the order of the
// enums; a question's arguments follow its task's word (see question()).
struct TaskText {
    // Repeats the row's index as an enum value. It isn't used for lookup, but rowsInOrder() checks
    // it.
    Task task;
    const char *name;
};
// QT_TRANSLATE_NOOP marks the literal for the translation tools and leaves it unchanged, which
// lets the table be constexpr. taskName() does the actual translation.
constexpr TaskText kTaskTexts[kTaskCount] = {
    {Task::Encoding, QT_TRANSLATE_NOOP("LabScreen", "Кодирование")},
    {Task::Prediction, QT_TRANSLATE_NOOP("LabScreen", "Предсказание")},
    {Task::Decoding, QT_TRANSLATE_NOOP("LabScreen", "Декодирование")},
    {Task::WordLength, QT_TRANSLATE_NOOP("LabScreen", "Длина слова")},
    {Task::TwoErrors, QT_TRANSLATE_NOOP("LabScreen", "Две ошибки")},
};

// One row of texts for a part. A null pointer means there is no such text, and the readers of
// onwards and explanation test for it.
struct PartText {
    Part part;
    // Null for the three predictions, whose question is put together in question() from the
    // variant's nodes and step.
    const char *question;
    QuestionHint hint;
    // Said once the part is over and the lab goes on to the next.
    const char *onwards;
    // Why the circuit answered as it did, said once the part ends its task.
    QString (*explanation)(const Variant &variant, const Key &key);
};
// The placeholders must fit what question() supplies: one word for tasks 1, 3 and 4, and for task
// 5 the sent word as %1 and the received one as %2.
constexpr PartText kPartTexts[kPartKinds] = {
    {Part::CheckBits,
     QT_TRANSLATE_NOOP("LabScreen", "Задание 1. Кодирование.\nКодер передаёт информационные биты a7 a6 a5 a3 = %1. "
                                    "Какими будут проверочные биты a4, a2, a1?"),
     QuestionHint::CodeWord,
     QT_TRANSLATE_NOOP("LabScreen", " Откройте кодер («К кодеру») и передайте слово: проверочные биты "
                                    "формируются по ходу передачи."),
     nullptr},
    {Part::Prediction1, nullptr, QuestionHint::PredictionStep, nullptr, nullptr},
    {Part::Prediction2, nullptr, QuestionHint::PredictionStep, nullptr, nullptr},
    {Part::Prediction3, nullptr, QuestionHint::PredictionStep, nullptr, nullptr},
    {Part::Syndrome,
     QT_TRANSLATE_NOOP("LabScreen", "Задание 3. Декодирование.\nДекодер принимает слово a7 … a1 = %1 (в нём может быть одна "
                                    "ошибка). Каким будет синдром (DD3 DD2 DD1 как число от 0 до 7) после приёма слова?"),
     QuestionHint::None, nullptr, nullptr},
    {Part::Memory,
     QT_TRANSLATE_NOOP("LabScreen", "Задание 3. Декодирование.\nДекодер принимает слово a7 … a1 = %1. Что запишется в "
                                    "основную память (a7 a6 a5 a3)?"),
     QuestionHint::None, nullptr, nullptr},
    {Part::WordLength,
     QT_TRANSLATE_NOOP("LabScreen", "Задание 4. Длина слова.\nСколько шагов займёт у декодера приём слова %1, до конца "
                                    "фазирующего символа?"),
     QuestionHint::None, nullptr, nullptr},
    {Part::TwoErrorSyndrome,
     QT_TRANSLATE_NOOP("LabScreen", "Задание 5. Две ошибки.\nПередано слово %1, а принято слово %2: два бита неверны. "
                                    "Каким будет синдром (DD3 DD2 DD1 как число от 0 до 7) после приёма слова?"),
     QuestionHint::None, nullptr, nullptr},
    {Part::TwoErrorMemory,
     QT_TRANSLATE_NOOP("LabScreen", "Задание 5. Две ошибки.\nПередано слово %1, а принято слово %2: два бита неверны. "
                                    "Что запишется в основную память (a7 a6 a5 a3)?"),
     QuestionHint::None, nullptr, twoErrorsExplanation},
    {Part::TwoErrorVerdict,
     QT_TRANSLATE_NOOP("LabScreen", "Задание 5. Две ошибки.\nПередано слово %1, принято %2. Совпадёт ли записанное в "
                                    "основную память с переданными информационными битами?"),
     QuestionHint::None, nullptr, nullptr},
};

// A missing row is caught as well as a swapped one: it would be zero-filled, so its enum value
// would be 0 at an index other than 0.
constexpr bool rowsInOrder()
{
    for (int i = 0; i < kTaskCount; ++i)
        if (kTaskTexts[i].task != static_cast<Task>(i))
            return false;
    for (int i = 0; i < kPartKinds; ++i)
        if (kPartTexts[i].part != static_cast<Part>(i))
            return false;
    return true;
}
// Lookups index the tables directly by enum value, so a misplaced row would give a part another
// part's text. This stops the build instead.
static_assert(rowsInOrder());

const PartText &textOf(Part part) { return kPartTexts[static_cast<size_t>(part)]; }

} // namespace

QString taskName(Task task)
{
    return QCoreApplication::translate("LabScreen", kTaskTexts[static_cast<size_t>(task)].name);
}

// A mark without a case of its own falls through to "не начато", the same as NotAnswered.
QString markText(Mark m)
{
    switch (m) {
    case Mark::Right: return QCoreApplication::translate("LabScreen", "верно");
    case Mark::Wrong: return QCoreApplication::translate("LabScreen", "неверно");
    case Mark::TryAgain: return QCoreApplication::translate("LabScreen", "выполняется");
    case Mark::NotAnswered: break;
    }
    return QCoreApplication::translate("LabScreen", "не начато");
}

// The task page prints markText() in this colour, so the word carries the meaning even where the
// colours can't be told apart.
QColor markColour(Mark m)
{
    switch (m) {
    case Mark::Right: return QColor(0, 128, 0);
    case Mark::Wrong: return QColor(128, 0, 128);
    case Mark::TryAgain: return Qt::black;
    case Mark::NotAnswered: break;
    }
    return QColor(96, 96, 96);
}

QString bitText(const std::vector<int> &bits, std::string_view between)
{
    return QString::fromStdString(bitString(bits, between));
}

QString bitsText(const hamming::Word &w) { return bitText(wordBits(w)); }

QString infoText(int info) { return bitText(infoBits(info)); }

// An empty value, meaning no answer, gives an empty string. The test must come first, because
// at(0) would throw on it. For a yes/no part 1 reads "да" and 0 reads "нет".
QString valueText(Part part, const std::vector<int> &value)
{
    if (value.empty())
        return {};
    switch (info(part).kind) {
    case AnswerKind::Number: return QString::number(value.at(0));
    case AnswerKind::YesNo:
        return value.at(0) ? QCoreApplication::translate("LabScreen", "да") : QCoreApplication::translate("LabScreen", "нет");
    case AnswerKind::Bits: break;
    }
    return bitText(value);
}

QStringList bitNames(Part part)
{
    // With SkipEmptyParts an empty text gives an empty list, not a list with one empty name. The
    // task page shows as many bit buttons as there are names.
    return QString::fromLatin1(info(part).bits).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Finds the node's indicator on the schematic and returns the signal name of the net next to it.
// If no indicator with a net is found, the result is empty.
QString nodeName(EncoderCircuit::Node node)
{
    // Read off the schematic as the pointer reads it: the net beside the
    // node's indicator.
    static const schematic::Reading reading(encoderSchematic());
    for (const schematic::IndicatorPlace &p : reading.schematic().indicators)
        if (p.node == static_cast<int>(node)) {
            const int net = reading.netNear(p.at + QPoint(1, 5));
            // A negative result means no net was found there. The search then goes on with the
            // remaining indicators.
            if (net >= 0)
                return reading.signalName(net);
        }
    return QString();
}

QString nodeShortName(EncoderCircuit::Node node)
{
    const ChipPin &pin = kEncoderNodes[static_cast<size_t>(node)].source;
    QString name = QStringLiteral("DD%1").arg(pin.chip);
    // The length is passed along with the pointer, so the name needs no terminating zero. A chip
    // without an output name gets no point: chip 14 gives "DD14".
    if (!pin.name.empty())
        name += QLatin1Char('.') + QString::fromLatin1(pin.name.data(), static_cast<qsizetype>(pin.name.size()));
    return pin.ordinal > 0 ? QLatin1Char('~') + name : name;
}

QString question(const Variant &v, const Key &key, Part part)
{
    const int k = info(part).prediction;
    // Predictions must return from this branch, since their table rows have no question text to
    // translate below. The index k counts from 0 and is shown as k + 1, "1 из 3" for the first.
    if (k >= 0) {
        const Prediction &p = v.predictions[static_cast<size_t>(k)];
        QStringList nodes;
        for (EncoderCircuit::Node n : p.nodes)
            nodes << nodeName(n);
        return QCoreApplication::translate("LabScreen", "Задание 2. Предсказание (%1 из 3).\nНа схеме кодера (биты %2) перед шагом %3 три узла "
                              "отмечены «?»: %4. Щёлкните каждый «?» и задайте уровень, который установится после "
                              "шага, затем нажмите «Шаг».")
            .arg(k + 1)
            .arg(infoText(v.encoderInfo))
            .arg(p.step)
            .arg(nodes.join(QStringLiteral("; ")));
    }
    const QString text = QCoreApplication::translate("LabScreen", textOf(part).question);
    switch (info(taskOf(part)).word) {
    case TaskWord::EncoderBits: return text.arg(infoText(v.encoderInfo));
    case TaskWord::OneError: return text.arg(bitsText(key.received));
    // The single two-argument call fills %1 with the sent word and %2 with the received one.
    // Swapping the two would reverse the meaning of the question.
    case TaskWord::TwoErrors: return text.arg(bitsText(v.decoderSent()), bitsText(key.receivedTwoErrors));
    }
    return {};
}

QuestionHint questionHint(Part part) { return textOf(part).hint; }

QString onwardsText(Part part)
{
    const char *onwards = textOf(part).onwards;
    return onwards ? QCoreApplication::translate("LabScreen", onwards) : QString();
}

// Holds the text back until it can't give away an answer still to come: the part must be its
// task's last one in this work, and the task must be finished.
QString explanation(const Work &work, Part part)
{
    const PartText &t = textOf(part);
    if (!t.explanation)
        return {};
    // Only where the part ends its task in this work, and the task is over.
    const Task task = taskOf(part);
    std::optional<Part> last;
    // Parts are visited in the work's order, so the last match stays. If the task has no part in
    // this work, last remains empty and compares unequal to part.
    for (Part p : work.parts())
        if (taskOf(p) == task)
            last = p;
    if (last != part || !work.finished(task))
        return {};
    return t.explanation(work.variant(), work.key());
}

// %1 occurs twice in the text and one arg() fills both places. With syndrome 6 and wrong bits 5
// and 3 it says that syndrome 6 was taken for an error and a6 was inverted, though a5 and a3 are
// wrong.
QString twoErrorsExplanation(const Variant &v, const Key &key)
{
    return QCoreApplication::translate("LabScreen", "Синдром %1 принят за номер единственной ошибки: инвертирован бит a%1, "
                                                    "хотя неверны a%2 и a%3.")
        .arg(key.twoErrorSyndrome)
        .arg(v.twoErrorBits[0])
        .arg(v.twoErrorBits[1]);
}

} // namespace lab
