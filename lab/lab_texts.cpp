#include "lab/lab_texts.h"

#include "draw/schematic_reading.h"
#include "encoder/encoder_schematic.h"

#include <QCoreApplication>

namespace lab {

QString taskName(Task task)
{
    switch (task) {
    case Task::Encoding: return QCoreApplication::translate("LabScreen", "Кодирование");
    case Task::Prediction: return QCoreApplication::translate("LabScreen", "Предсказание");
    case Task::Decoding: return QCoreApplication::translate("LabScreen", "Декодирование");
    case Task::WordLength: return QCoreApplication::translate("LabScreen", "Длина слова");
    case Task::TwoErrors: return QCoreApplication::translate("LabScreen", "Две ошибки");
    }
    return {};
}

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
    switch (part) {
    case Part::CheckBits: return {QStringLiteral("a4"), QStringLiteral("a2"), QStringLiteral("a1")};
    case Part::Memory:
    case Part::TwoErrorMemory:
        return {QStringLiteral("a7"), QStringLiteral("a6"), QStringLiteral("a5"), QStringLiteral("a3")};
    default: return {};
    }
}

QString nodeName(EncoderCircuit::Node node)
{
    // Read off the schematic as the pointer reads it: the net beside the
    // node's indicator.
    static const schematic::Reading reading(encoderSchematic());
    for (const schematic::IndicatorPlace &p : reading.schematic().indicators)
        if (p.node == static_cast<int>(node)) {
            const int net = reading.netNear(p.at + QPoint(1, 5));
            if (net >= 0)
                return reading.signalName(net);
        }
    return QString();
}

QString nodeShortName(EncoderCircuit::Node node)
{
    const ChipPin &pin = kEncoderNodes[static_cast<size_t>(node)].source;
    QString name = QStringLiteral("DD%1").arg(pin.chip);
    if (!pin.name.empty())
        name += QLatin1Char('.') + QString::fromLatin1(pin.name.data(), static_cast<qsizetype>(pin.name.size()));
    return pin.ordinal > 0 ? QLatin1Char('~') + name : name;
}

QString question(const Variant &v, const Key &key, Part part)
{
    const QString received = bitsText(key.received);
    switch (part) {
    case Part::CheckBits:
        return QCoreApplication::translate("LabScreen", "Задание 1. Кодирование.\nКодер передаёт информационные биты a7 a6 a5 a3 = %1. "
                              "Какими будут проверочные биты a4, a2, a1?")
            .arg(infoText(v.encoderInfo));
    case Part::Prediction1:
    case Part::Prediction2:
    case Part::Prediction3: {
        const size_t k = static_cast<size_t>(part) - static_cast<size_t>(Part::Prediction1);
        const Prediction &p = v.predictions[k];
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
    case Part::Syndrome:
        return QCoreApplication::translate("LabScreen", "Задание 3. Декодирование.\nДекодер принимает слово a7 … a1 = %1 (в нём может быть одна "
                              "ошибка). Каким будет синдром (DD3 DD2 DD1 как число от 0 до 7) после приёма слова?")
            .arg(received);
    case Part::Memory:
        return QCoreApplication::translate("LabScreen", "Задание 3. Декодирование.\nДекодер принимает слово a7 … a1 = %1. Что запишется в "
                              "основную память (a7 a6 a5 a3)?")
            .arg(received);
    case Part::WordLength:
        return QCoreApplication::translate("LabScreen", "Задание 4. Длина слова.\nСколько шагов займёт у декодера приём слова %1, до конца "
                              "фазирующего символа?")
            .arg(received);
    case Part::TwoErrorSyndrome:
        return QCoreApplication::translate("LabScreen", "Задание 5. Две ошибки.\nПередано слово %1, а принято слово %2: два бита неверны. "
                              "Каким будет синдром (DD3 DD2 DD1 как число от 0 до 7) после приёма слова?")
            .arg(bitsText(v.decoderSent()), bitsText(key.receivedTwoErrors));
    case Part::TwoErrorMemory:
        return QCoreApplication::translate("LabScreen", "Задание 5. Две ошибки.\nПередано слово %1, а принято слово %2: два бита неверны. "
                              "Что запишется в основную память (a7 a6 a5 a3)?")
            .arg(bitsText(v.decoderSent()), bitsText(key.receivedTwoErrors));
    case Part::TwoErrorVerdict:
        return QCoreApplication::translate("LabScreen", "Задание 5. Две ошибки.\nПередано слово %1, принято %2. Совпадёт ли записанное в "
                              "основную память с переданными информационными битами?")
            .arg(bitsText(v.decoderSent()), bitsText(key.receivedTwoErrors));
    }
    return {};
}

QString twoErrorsExplanation(const Variant &v, const Key &key)
{
    return QCoreApplication::translate("LabScreen", "Синдром %1 принят за номер единственной ошибки: инвертирован бит a%1, "
                                                    "хотя неверны a%2 и a%3.")
        .arg(key.twoErrorSyndrome)
        .arg(v.twoErrorBits[0])
        .arg(v.twoErrorBits[1]);
}

} // namespace lab
