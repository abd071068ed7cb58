/*
 * Converts a lesson scenario to and from JSON and moves it between memory and disk. load() bounds
 * the file's size and hands the bytes to fromJson(), which checks field by field and stops at the
 * first problem; load() then wraps that reason in a message naming the file. The permitted step
 * depends on the other fields, so it is checked last, against wordLength(), which runs a circuit
 * model to the end of its word. save() goes the other way through toJson() and does not repeat
 * those checks.
 */
#include "screen/lesson_scenario.h"

#include "model/decoder_circuit.h"
#include "model/encoder_circuit.h"
#include "model/word_setup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

namespace lesson {

namespace {

const QString kFormat = QStringLiteral("hamming-lesson");
// A scenario is a few hundred bytes; anything far larger is not one.
constexpr qint64 kLargestFile = 64 * 1024;


// Positions first ... last of a word as digits, a7 first.
QString digits(const hamming::Word &word)
{
    QString s;
    for (int p = 1; p <= 7; ++p)
        s += QLatin1Char(word[static_cast<size_t>(p)] == 1 ? '1' : '0');
    return s;
}

// Seven digits 0 or 1 as a word, a7 first.
std::optional<hamming::Word> word(const QJsonValue &value)
{
    const QString s = value.toString();
    if (!value.isString() || s.size() != 7)
        return std::nullopt;
    // Text index 0 goes to word index 1, so a7 is w[1] and a1 is w[7]; index 0 stays zero.
    hamming::Word w{};
    for (int p = 1; p <= 7; ++p) {
        const QChar c = s.at(p - 1);
        if (c != QLatin1Char('0') && c != QLatin1Char('1'))
            return std::nullopt;
        w[static_cast<size_t>(p)] = c == QLatin1Char('1') ? 1 : 0;
    }
    return w;
}

// Rebuilds the word from its information bits a7 a6 a5 a3, at positions 1, 2, 3 and 5, and
// compares. For "1010010" those bits are 1, 0, 1, 0; a wrong check bit at position 4, 6 or 7 makes
// the words differ.
bool isCodeWord(const hamming::Word &w)
{
    return w == hamming::codeWord(w[1], w[2], w[3], w[5]);
}

// Counts the ones. fromJson() accepts an error word of weight 0 (no error) or 1, such as
// "0000100".
int weight(const hamming::Word &w)
{
    int n = 0;
    for (int p = 1; p <= 7; ++p)
        n += w[static_cast<size_t>(p)];
    return n;
}

// Counts by actually stepping, which leaves the circuit at its end, so callers pass one made for
// the purpose. If stepEnabled() stayed true, the result would be 1000.
template <class Circuit>
int stepsToEnd(Circuit &circuit)
{
    int steps = 0;
    // A word takes at most 72 steps; the bound only guards the loop.
    while (circuit.stepEnabled() && steps < 1000) {
        circuit.manualStep();
        ++steps;
    }
    return steps;
}

// Expects a file whose open() has just failed. Existence is tested first, so a missing file is
// named as such whatever error code the open left.
QString readProblem(const QFile &file)
{
    if (!file.exists())
        return QCoreApplication::translate("LessonScenario", "файла нет");
    if (file.error() == QFileDevice::PermissionsError)
        return QCoreApplication::translate("LessonScenario", "нет права на чтение");
    return QCoreApplication::translate("LessonScenario", "ошибка чтения");
}

} // namespace

int wordLength(const Scenario &scenario)
{
    if (scenario.circuit == Scenario::Circuit::Encoder) {
        EncoderCircuit encoder;
        // The boxes do not follow the bit order: checkBox1 takes the lowest bit, a3. For info 10,
        // binary 1010, checkBox2 and checkBox4 are set.
        encoder.checkBox2 = (scenario.info & 8) != 0;
        encoder.checkBox3 = (scenario.info & 4) != 0;
        encoder.checkBox4 = (scenario.info & 2) != 0;
        encoder.checkBox1 = (scenario.info & 1) != 0;
        encoder.presetForEncoderChoice();
        return stepsToEnd(encoder);
    }
    // Declared before the decoder built on it, and so destroyed after it.
    WordSetup words;
    DecoderCircuit decoder{words};
    decoder.holdWord({scenario.sent, scenario.error});
    decoder.presetForDecoderChoice();
    return stepsToEnd(decoder);
}

QByteArray toJson(const Scenario &s)
{
    QJsonObject o;
    o.insert(QStringLiteral("format"), kFormat);
    o.insert(QStringLiteral("version"), kVersion);
    o.insert(QStringLiteral("circuit"),
             s.circuit == Scenario::Circuit::Encoder ? QStringLiteral("encoder") : QStringLiteral("decoder"));
    // Written from bit 3 down, so 10 becomes "1010"; bits above the fourth are not written.
    QString info;
    for (int bit = 3; bit >= 0; --bit)
        info += QLatin1Char((s.info >> bit & 1) ? '1' : '0');
    o.insert(QStringLiteral("encoder"), QJsonObject{{QStringLiteral("info"), info}});
    o.insert(QStringLiteral("decoder"),
             QJsonObject{{QStringLiteral("sent"), digits(s.sent)}, {QStringLiteral("error"), digits(s.error)}});
    o.insert(QStringLiteral("step"), s.step);
    o.insert(QStringLiteral("panel"), s.panel);
    // An empty title or note is left out; fromJson() reads a missing key as empty, so the scenario
    // comes back equal.
    if (!s.title.isEmpty())
        o.insert(QStringLiteral("title"), s.title);
    if (!s.note.isEmpty())
        o.insert(QStringLiteral("note"), s.note);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Needs both the encoder's and the decoder's data, whichever circuit is on view, and returns no
// partly filled scenario.
std::optional<Scenario> fromJson(const QByteArray &bytes, QString *problem)
{
    const auto fail = [problem](const QString &why) -> std::optional<Scenario> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    QJsonParseError parsed{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parsed);
    if (parsed.error != QJsonParseError::NoError || !doc.isObject())
        return fail(QCoreApplication::translate("LessonScenario", "это не файл JSON"));
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("format")).toString() != kFormat)
        return fail(QCoreApplication::translate("LessonScenario", "это не сценарий урока"));
    const QJsonValue version = o.value(QStringLiteral("version"));
    // toInt() gives 0 for a number that is not a whole int, so 1.5 fails the comparison, while 0
    // itself fails the lower bound.
    if (!version.isDouble() || version.toDouble() != static_cast<double>(version.toInt()) || version.toInt() < 1)
        return fail(QCoreApplication::translate("LessonScenario", "неверная версия формата"));
    // Tested before the other fields, so a file of a newer format gets the advice to update and
    // not a complaint about some value.
    if (version.toInt() > kVersion)
        return fail(QCoreApplication::translate("LessonScenario", "сценарий записан более новой версией программы (версия формата %1), обновите программу")
                        .arg(version.toInt()));
    const auto wrong = [&](const QString &key) { return fail(QCoreApplication::translate("LessonScenario", "неверное значение «%1»").arg(key)); };

    Scenario s;
    const QString circuit = o.value(QStringLiteral("circuit")).toString();
    if (circuit == QLatin1String("encoder"))
        s.circuit = Scenario::Circuit::Encoder;
    else if (circuit == QLatin1String("decoder"))
        s.circuit = Scenario::Circuit::Decoder;
    else
        return wrong(QStringLiteral("circuit"));

    const QString info = o.value(QStringLiteral("encoder")).toObject().value(QStringLiteral("info")).toString();
    // A missing object or key yields an empty string and is refused here too.
    if (info.size() != 4)
        return wrong(QStringLiteral("encoder.info"));
    for (const QChar c : info) {
        if (c != QLatin1Char('0') && c != QLatin1Char('1'))
            return wrong(QStringLiteral("encoder.info"));
        // "1010" builds up as 1, 2, 5, 10.
        s.info = s.info << 1 | (c == QLatin1Char('1') ? 1 : 0);
    }
    const QJsonObject decoder = o.value(QStringLiteral("decoder")).toObject();
    const std::optional<hamming::Word> sent = word(decoder.value(QStringLiteral("sent")));
    if (!sent || !isCodeWord(*sent))
        return wrong(QStringLiteral("decoder.sent"));
    s.sent = *sent;
    const std::optional<hamming::Word> error = word(decoder.value(QStringLiteral("error")));
    if (!error || weight(*error) > 1)
        return wrong(QStringLiteral("decoder.error"));
    s.error = *error;

    const QJsonValue panel = o.value(QStringLiteral("panel"));
    // A missing key means no panel, but a present value of another type, null included, is
    // refused.
    if (!panel.isUndefined() && !panel.isBool())
        return wrong(QStringLiteral("panel"));
    s.panel = panel.toBool(false);
    // Each pass pairs a key with the field it fills and its limit. Lengths count UTF-16 units, and
    // a text of exactly the limit passes.
    for (const auto &[key, field, longest] :
         {std::tuple{QStringLiteral("title"), &s.title, kLongestTitle}, std::tuple{QStringLiteral("note"), &s.note, kLongestNote}}) {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            continue;
        if (!v.isString() || v.toString().size() > longest)
            return wrong(key);
        *field = v.toString();
    }

    // The tests run from left to right, so wordLength() steps a circuit only for a whole,
    // non-negative number. By now circuit, info, sent and error are all set, as it requires.
    const QJsonValue step = o.value(QStringLiteral("step"));
    if (!step.isDouble() || step.toDouble() != static_cast<double>(step.toInt()) || step.toInt() < 0 ||
        step.toInt() > wordLength(s))
        return wrong(QStringLiteral("step"));
    s.step = step.toInt();
    return s;
}

bool isScenarioFile(const QString &path)
{
    const QFileInfo info(path);
    // The name alone is enough: a *.hamming path counts even if no such file exists, and load()
    // then reports the problem.
    if (info.suffix().compare(QLatin1String("hamming"), Qt::CaseInsensitive) == 0)
        return true;
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // Reads at most 65,537 bytes, however large the file is.
    const QJsonDocument doc = QJsonDocument::fromJson(file.read(kLargestFile + 1));
    return doc.isObject() && doc.object().value(QStringLiteral("format")).toString() == kFormat;
}

QString save(const Scenario &scenario, const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Asked before writing, since a successful commit would create the file. The text starts with
    // a space because it is appended to a message.
    const QString kept = QFileInfo::exists(path) ? QCoreApplication::translate("LessonScenario", " Прежний файл не изменён.") : QString();
    const QByteArray bytes = toJson(scenario);
    // Unbuffered: the one write's length tells whether all of it reached the disk.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QCoreApplication::translate("LessonScenario", "Не удаётся записать сценарий в файл «%1»: в эту папку нельзя записывать.").arg(shown) + kept;
    // Cancelling makes commit() fail, so a short write is reported below and the old file stays.
    if (file.write(bytes) != bytes.size())
        file.cancelWriting();
    if (!file.commit())
        return QCoreApplication::translate("LessonScenario", "Не удаётся записать сценарий в файл «%1»: запись прервалась, возможно, на диске нет места.").arg(shown) +
               kept;
    return {};
}

std::optional<Scenario> load(const QString &path, QString *message)
{
    const QString shown = QDir::toNativeSeparators(path);
    const auto fail = [&](const QString &why) -> std::optional<Scenario> {
        // The two-argument arg() fills both places in one pass, so a "%2" inside the path is not
        // taken for a placeholder.
        if (message)
            *message = QCoreApplication::translate("LessonScenario", "Сценарий «%1» не удаётся открыть: %2.").arg(shown, why);
        return std::nullopt;
    };
    // Tested before open(), which would fail on a folder with a less helpful reason.
    if (QFileInfo(path).isDir())
        return fail(QCoreApplication::translate("LessonScenario", "это папка, а не файл"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("LessonScenario", "файл не удаётся прочитать (%1)").arg(readProblem(file)));
    // One byte beyond the limit tells an oversized file from a full one: 65,536 bytes pass and
    // 65,537 are refused.
    const QByteArray bytes = file.read(kLargestFile + 1);
    if (bytes.size() > kLargestFile)
        return fail(QCoreApplication::translate("LessonScenario", "файл слишком велик для сценария"));
    QString problem;
    std::optional<Scenario> s = fromJson(bytes, &problem);
    if (!s)
        return fail(problem);
    return s;
}

} // namespace lesson
