#include "lab/lab_work.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QSaveFile>
#include <QStandardPaths>
#include <QCoreApplication>

namespace lab {

namespace {

// What is wrong with a JSON text, in the program's own words: the parser's
// own message is English whatever the program speaks.
QString jsonProblem(const QJsonParseError &error)
{
    switch (error.error) {
    case QJsonParseError::UnterminatedString:
        return QCoreApplication::translate("LabWork", "строка не закрыта кавычкой, символ %1").arg(error.offset);
    case QJsonParseError::UnterminatedObject:
    case QJsonParseError::UnterminatedArray:
        return QCoreApplication::translate("LabWork", "текст оборван, символ %1").arg(error.offset);
    case QJsonParseError::IllegalUTF8String:
        return QCoreApplication::translate("LabWork", "текст не в кодировке UTF-8, символ %1").arg(error.offset);
    case QJsonParseError::DocumentTooLarge:
    case QJsonParseError::DeepNesting:
        return QCoreApplication::translate("LabWork", "текст слишком велик или сложен");
    default:
        return QCoreApplication::translate("LabWork", "ошибка в записи, символ %1").arg(error.offset);
    }
}

// Why a file cannot be read, in the program's own words.
QString readProblem(const QFile &file)
{
    if (!file.exists())
        return QCoreApplication::translate("LabWork", "файла нет");
    if (file.error() == QFileDevice::PermissionsError)
        return QCoreApplication::translate("LabWork", "нет права на чтение");
    return QCoreApplication::translate("LabWork", "ошибка чтения");
}

constexpr const char *kFormat = "hamming-lab";
// Version 2 seals the file; version 1 (no seal) is still read.
constexpr int kVersion = 2;
constexpr int kUnsealedVersion = 1;

// The key of the work file's seal, built into the program. It is named here
// and nowhere else (it could as well come from a setting). Anyone who reads it
// out of the program can seal a file of their own: the seal stops a file
// edited by hand, not someone who takes the program apart.
constexpr char kSealKey[] = "hamming-lab/7,4/seal/2c9f41d7e0a85b36";
constexpr const char *kSealField = "seal";

// The seal of a file's content: HMAC-SHA-256 over the content without its
// seal in one fixed form, compact JSON with the keys in order (a QJsonObject
// keeps its keys sorted), as 64 lowercase hex digits. Blanks and the order
// the file writes its keys in do not count; every value does.
QByteArray sealOf(QJsonObject content)
{
    content.remove(QLatin1String(kSealField));
    return QMessageAuthenticationCode::hash(QJsonDocument(content).toJson(QJsonDocument::Compact),
                                            QByteArray(kSealKey), QCryptographicHash::Sha256)
        .toHex();
}

// Whether the file's seal is the seal of its content: a string of exactly 64
// hex digits equal to it.
bool sealHolds(const QJsonObject &root)
{
    const QJsonValue seal = root.value(QLatin1String(kSealField));
    if (!seal.isString())
        return false;
    const QByteArray written = seal.toString().toLatin1();
    const QByteArray right = sealOf(root);
    if (written.size() != right.size())
        return false;
    // Compared in full whatever the first difference.
    unsigned char differ = 0;
    for (qsizetype i = 0; i < right.size(); ++i)
        differ |= static_cast<unsigned char>(written[i] ^ right[i]);
    return differ == 0;
}
// A work file is a few kilobytes; anything much larger is not one.
constexpr qint64 kLargestFile = 1 << 20;

struct PartFacts {
    Task task;
    int values;
    int largest;
    int tries;
    const char *name;
};

constexpr PartFacts kParts[kPartCount] = {
    {Task::Encoding, 3, 1, 2, "check_bits"},
    {Task::Prediction, 3, 1, 1, "prediction_1"},
    {Task::Prediction, 3, 1, 1, "prediction_2"},
    {Task::Prediction, 3, 1, 1, "prediction_3"},
    {Task::Decoding, 1, 7, 2, "syndrome"},
    {Task::Decoding, 4, 1, 2, "memory"},
    {Task::WordLength, 1, kTraceColumns, 2, "decoder_steps"},
    {Task::TwoErrors, 4, 1, 2, "two_errors_memory"},
    {Task::TwoErrors, 1, 1, 2, "two_errors_memory_is_sent"},
};

const PartFacts &facts(Part p) { return kParts[static_cast<size_t>(p)]; }

QString bits(const hamming::Word &w)
{
    QString s;
    for (int p = 1; p <= 7; ++p)
        s += QString::number(w[static_cast<size_t>(p)]);
    return s;
}

QString infoBits(int info)
{
    return QStringLiteral("%1%2%3%4").arg(info >> 3 & 1).arg(info >> 2 & 1).arg(info >> 1 & 1).arg(info & 1);
}

QString isoTime(const QDateTime &t) { return t.toUTC().toString(Qt::ISODateWithMs); }

} // namespace

Task taskOf(Part part) { return facts(part).task; }
int valueCount(Part part) { return facts(part).values; }
int largestValue(Part part) { return facts(part).largest; }
int triesAllowed(Part part) { return facts(part).tries; }
const char *partName(Part part) { return facts(part).name; }

std::vector<int> rightAnswer(const Key &k, Part part)
{
    switch (part) {
    case Part::CheckBits: return {k.a4, k.a2, k.a1};
    case Part::Prediction1:
    case Part::Prediction2:
    case Part::Prediction3: {
        const auto &levels = k.predicted[static_cast<size_t>(part) - static_cast<size_t>(Part::Prediction1)];
        return {levels[0], levels[1], levels[2]};
    }
    case Part::Syndrome: return {k.syndrome};
    case Part::Memory: return {k.memory[0], k.memory[1], k.memory[2], k.memory[3]};
    case Part::WordLength: return {k.decoderSteps};
    case Part::TwoErrorMemory: return {k.twoErrorMemory[0], k.twoErrorMemory[1], k.twoErrorMemory[2], k.twoErrorMemory[3]};
    case Part::TwoErrorVerdict: return {k.twoErrorMemoryIsSent ? 1 : 0};
    }
    return {};
}

bool fits(Part part, const std::vector<int> &value)
{
    if (static_cast<int>(value.size()) != valueCount(part))
        return false;
    for (int v : value)
        if (v < 0 || v > largestValue(part))
            return false;
    return true;
}

Work::Work(QString student, QString group, int variant, QDateTime started)
    : student_(std::move(student)), group_(std::move(group)), variant_(lab::variant(variant)),
      key_(keyOf(variant_)), started_(std::move(started))
{
}

Mark Work::mark(Part part) const
{
    const std::vector<Try> &t = tries(part);
    if (t.empty())
        return Mark::NotAnswered;
    if (t.back().value == rightAnswer(key_, part))
        return Mark::Right;
    return static_cast<int>(t.size()) >= triesAllowed(part) ? Mark::Wrong : Mark::TryAgain;
}

Mark Work::mark(Task task) const
{
    bool anyWrong = false, allRight = true, anyAnswered = false;
    for (int i = 0; i < kPartCount; ++i) {
        const auto p = static_cast<Part>(i);
        if (taskOf(p) != task)
            continue;
        const Mark m = mark(p);
        anyWrong |= m == Mark::Wrong;
        allRight &= m == Mark::Right;
        anyAnswered |= m != Mark::NotAnswered;
    }
    if (allRight)
        return Mark::Right;
    bool finished = true;
    for (int i = 0; i < kPartCount; ++i) {
        const auto p = static_cast<Part>(i);
        if (taskOf(p) == task && (mark(p) == Mark::NotAnswered || mark(p) == Mark::TryAgain))
            finished = false;
    }
    if (finished && anyWrong)
        return Mark::Wrong;
    return anyAnswered ? Mark::TryAgain : Mark::NotAnswered;
}

bool Work::finished(Part part) const
{
    const Mark m = mark(part);
    return m == Mark::Right || m == Mark::Wrong;
}

bool Work::finished(Task task) const
{
    for (int i = 0; i < kPartCount; ++i)
        if (taskOf(static_cast<Part>(i)) == task && !finished(static_cast<Part>(i)))
            return false;
    return true;
}

std::optional<Part> Work::current() const
{
    for (int i = 0; i < kPartCount; ++i) {
        const auto p = static_cast<Part>(i);
        const Mark m = mark(p);
        if (m == Mark::NotAnswered || m == Mark::TryAgain)
            return p;
    }
    return std::nullopt;
}

bool Work::answer(Part part, std::vector<int> value, QDateTime time)
{
    if (current() != part || !fits(part, value))
        return false;
    tries_[static_cast<size_t>(part)].push_back({std::move(value), std::move(time)});
    return true;
}

int Work::score() const
{
    int right = 0;
    for (int i = 0; i < kPartCount; ++i)
        right += mark(static_cast<Part>(i)) == Mark::Right ? 1 : 0;
    return right;
}

bool Work::operator==(const Work &o) const
{
    return student_ == o.student_ && group_ == o.group_ && variant_.number == o.variant_.number &&
           started_ == o.started_ && tries_ == o.tries_;
}

QByteArray Work::toJson() const
{
    QJsonObject inputs{
        {QStringLiteral("encoder_info"), infoBits(variant_.encoderInfo)},
        {QStringLiteral("received"), bits(key_.received)},
        {QStringLiteral("received_two_errors"), bits(key_.receivedTwoErrors)},
    };
    QJsonObject answers;
    for (int i = 0; i < kPartCount; ++i) {
        const auto p = static_cast<Part>(i);
        if (tries(p).empty())
            continue;
        QJsonArray list;
        for (const Try &t : tries(p)) {
            QJsonArray value;
            for (int v : t.value)
                value.append(v);
            list.append(QJsonObject{{QStringLiteral("value"), value}, {QStringLiteral("time"), isoTime(t.time)}});
        }
        answers.insert(QString::fromLatin1(partName(p)), list);
    }
    // For a reader of the file only: the program works marks out afresh.
    QJsonObject marks;
    for (int i = 0; i < kPartCount; ++i) {
        const auto p = static_cast<Part>(i);
        const Mark m = mark(p);
        if (m != Mark::NotAnswered)
            marks.insert(QString::fromLatin1(partName(p)),
                         m == Mark::Right ? QStringLiteral("right")
                                          : m == Mark::Wrong ? QStringLiteral("wrong") : QStringLiteral("try_again"));
    }
    QJsonObject root{
        {QStringLiteral("format"), QString::fromLatin1(kFormat)},
        {QStringLiteral("version"), version_},
        {QStringLiteral("student"), student_},
        {QStringLiteral("group"), group_},
        {QStringLiteral("variant"), variant_.number},
        {QStringLiteral("started"), isoTime(started_)},
        {QStringLiteral("inputs"), inputs},
        {QStringLiteral("answers"), answers},
        {QStringLiteral("marks"), marks},
        {QStringLiteral("score"), score()},
        {QStringLiteral("out_of"), kPartCount},
    };
    if (version_ >= kVersion)
        root.insert(QLatin1String(kSealField), QString::fromLatin1(sealOf(root)));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString changedText() { return QCoreApplication::translate("LabWork", "Файл работы изменён вне программы"); }

std::optional<Work> Work::fromJson(const QByteArray &json, QString *problem, bool *changed)
{
    if (changed)
        *changed = false;
    bool broken = false;
    // Once the seal is found broken, that is the file's problem, whatever
    // else is wrong with its content.
    auto fail = [problem, &broken](const QString &why) -> std::optional<Work> {
        if (problem)
            *problem = broken ? changedText() : why;
        return std::nullopt;
    };
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return fail(QCoreApplication::translate("LabWork", "это не файл JSON или он обрезан (%1)").arg(jsonProblem(error)));
    if (!doc.isObject())
        return fail(QCoreApplication::translate("LabWork", "в файле нет описания работы"));
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(kFormat))
        return fail(QCoreApplication::translate("LabWork", "это файл другого формата, не лабораторной работы"));
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble() || (version.toDouble() != kVersion && version.toDouble() != kUnsealedVersion))
        return fail(QCoreApplication::translate("LabWork", "версия файла %1 не поддерживается (поддерживаются %2 и %3)")
                        .arg(version.toVariant().toString())
                        .arg(kUnsealedVersion)
                        .arg(kVersion));
    const int fileVersion = static_cast<int>(version.toDouble());
    if (fileVersion >= kVersion && !sealHolds(root)) {
        broken = true;
        if (changed)
            *changed = true;
    }
    const QJsonValue variant = root.value(QStringLiteral("variant"));
    const double number = variant.toDouble(-1);
    if (!variant.isDouble() || number != static_cast<int>(number) || !isVariant(static_cast<int>(number)))
        return fail(QCoreApplication::translate("LabWork", "номер варианта не от %1 до %2").arg(kFirstVariant).arg(kLastVariant));
    const QJsonValue student = root.value(QStringLiteral("student"));
    const QJsonValue group = root.value(QStringLiteral("group"));
    if (!student.isString() || student.toString().trimmed().isEmpty())
        return fail(QCoreApplication::translate("LabWork", "не указан студент"));
    if (!group.isString())
        return fail(QCoreApplication::translate("LabWork", "группа указана неверно"));
    const QDateTime started = QDateTime::fromString(root.value(QStringLiteral("started")).toString(), Qt::ISODateWithMs);
    if (!started.isValid())
        return fail(QCoreApplication::translate("LabWork", "неверное время начала работы"));

    Work work(student.toString(), group.toString(), static_cast<int>(number), started);
    work.version_ = fileVersion;
    work.seal_ = broken ? Seal::Broken : fileVersion >= kVersion ? Seal::Kept : Seal::None;
    const QJsonObject inputs = root.value(QStringLiteral("inputs")).toObject();
    if (inputs.value(QStringLiteral("encoder_info")).toString() != infoBits(work.variant_.encoderInfo) ||
        inputs.value(QStringLiteral("received")).toString() != bits(work.key_.received) ||
        inputs.value(QStringLiteral("received_two_errors")).toString() != bits(work.key_.receivedTwoErrors))
        return fail(QCoreApplication::translate("LabWork", "исходные данные в файле не соответствуют варианту %1").arg(work.variantNumber()));

    const QJsonValue answersValue = root.value(QStringLiteral("answers"));
    if (!answersValue.isObject())
        return fail(QCoreApplication::translate("LabWork", "в файле нет ответов"));
    const QJsonObject answers = answersValue.toObject();
    for (const QString &name : answers.keys()) {
        bool known = false;
        for (int i = 0; i < kPartCount; ++i)
            known |= name == QLatin1String(partName(static_cast<Part>(i)));
        if (!known)
            return fail(QCoreApplication::translate("LabWork", "неизвестный ответ «%1»").arg(name));
    }
    // The answers are taken in the order of the tasks, as the lab takes them:
    // one it would not have taken (out of order, one try too many, a value
    // that does not fit) means the file does not belong to this variant.
    for (int i = 0; i < kPartCount; ++i) {
        const auto p = static_cast<Part>(i);
        const QJsonValue list = answers.value(QString::fromLatin1(partName(p)));
        if (list.isUndefined())
            continue;
        if (!list.isArray())
            return fail(QCoreApplication::translate("LabWork", "ответ «%1» записан неверно").arg(QString::fromLatin1(partName(p))));
        for (const QJsonValue &t : list.toArray()) {
            const QJsonObject tryObject = t.toObject();
            const QJsonValue values = tryObject.value(QStringLiteral("value"));
            const QDateTime time = QDateTime::fromString(tryObject.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
            std::vector<int> value;
            bool whole = values.isArray() && time.isValid();
            for (const QJsonValue &v : values.toArray()) {
                const double d = v.toDouble(-1);
                whole &= v.isDouble() && d == static_cast<int>(d);
                value.push_back(static_cast<int>(d));
            }
            if (!whole || !fits(p, value))
                return fail(QCoreApplication::translate("LabWork", "ответ «%1» записан неверно").arg(QString::fromLatin1(partName(p))));
            if (!work.answer(p, value, time))
                return fail(QCoreApplication::translate("LabWork", "ответы в файле не соответствуют ходу работы над вариантом %1")
                                .arg(work.variantNumber()));
        }
    }
    if (broken && problem)
        *problem = changedText();
    return work;
}

QString workFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("hamming"));
}

QString defaultWorkPath(const QString &student, const QString &group, int variant)
{
    // Any name makes a safe file name: the name itself goes into the file,
    // the file's name only carries a digest of it.
    const QByteArray who = (student.trimmed() + QLatin1Char('\n') + group.trimmed()).toUtf8();
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(who, QCryptographicHash::Sha256).toHex().left(16));
    return QDir(workFolder()).filePath(QStringLiteral("lab-%1-%2.json").arg(variant, 2, 10, QLatin1Char('0')).arg(digest));
}

QString nextPath(const QString &path, const QString &current)
{
    const QFileInfo info(path);
    const auto numbered = [&info](int n) {
        return info.dir().filePath(QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
    };
    if (current != path)
        for (int n = 2; n < 1000000; ++n)
            if (numbered(n) == current)
                return numbered(n + 1);
    return numbered(2);
}

QString freePath(const QString &path)
{
    QString candidate = path;
    while (QFileInfo::exists(candidate))
        candidate = nextPath(path, candidate);
    return candidate;
}

bool save(const Work &work, const QString &path, QString *problem)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (problem)
            *problem = QCoreApplication::translate("LabWork", "Не удаётся создать папку «%1».").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // Unbuffered, so that the one write's length tells whether all of it
    // reached the disk: a full disk may take the first bytes and refuse the
    // rest without an error when a buffer is flushed.
    const QByteArray bytes = work.toJson();
    QSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (!opened || file.write(bytes) != bytes.size())
        file.cancelWriting();
    if (!opened || !file.commit()) {
        if (problem)
            *problem = QCoreApplication::translate("LabWork", "Не удаётся записать файл «%1»: %2.")
                           .arg(QDir::toNativeSeparators(path),
                                opened ? QCoreApplication::translate("LabWork", "запись прервалась, возможно, на диске нет места")
                                       : QCoreApplication::translate("LabWork", "в эту папку нельзя записывать"));
        return false;
    }
    return true;
}

std::optional<Work> load(const QString &path, QString *problem, bool *changed)
{
    if (changed)
        *changed = false;
    auto fail = [problem](const QString &why) -> std::optional<Work> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (info.isDir())
        return fail(QCoreApplication::translate("LabWork", "это папка, а не файл"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("LabWork", "файл не удаётся прочитать (%1)").arg(readProblem(file)));
    const QByteArray bytes = file.read(kLargestFile + 1);
    if (bytes.size() > kLargestFile)
        return fail(QCoreApplication::translate("LabWork", "файл слишком велик для файла работы"));
    return Work::fromJson(bytes, problem, changed);
}

} // namespace lab
