/*
 * Connects the lab work's core, which uses standard C++ types, with Qt: it converts times and
 * texts, words the core's problems for the user, and names, saves and loads work files. load()
 * checks the path and size and passes the bytes to readWork(), which lets Work::fromJson() parse
 * them and problemText() explain a failure. save() writes the JSON through a temporary file, so a
 * failed write leaves an earlier file intact. Functions with a problem pointer accept null when
 * the caller doesn't want the text.
 */
#include "lab/lab_work.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimeZone>

namespace lab {

namespace {

// Why a file cannot be read, in the program's own words.
QString readProblem(const QFile &file)
{
    // Meant for use after a failed open. Absence is tested first so that a missing file gets its
    // own message, whatever error code the open left.
    if (!file.exists())
        return QCoreApplication::translate("LabWork", "файла нет");
    if (file.error() == QFileDevice::PermissionsError)
        return QCoreApplication::translate("LabWork", "нет права на чтение");
    return QCoreApplication::translate("LabWork", "ошибка чтения");
}

// A work file is a few kilobytes; anything much larger is not one.
constexpr qint64 kLargestFile = 1 << 20;

} // namespace

// Keeps the instant in UTC milliseconds and the local offset in minutes. Qt gives the offset in
// seconds, so UTC+5:30 is 19800 / 60 = 330.
Time timeOf(const QDateTime &t) { return {t.toMSecsSinceEpoch(), t.offsetFromUtc() / 60}; }

// The result is in UTC: the instant is kept, but the stored offset isn't applied, so a caller who
// wants the local clock time must add it.
QDateTime qtTime(const Time &t) { return QDateTime::fromMSecsSinceEpoch(t.utcMs, QTimeZone::utc()); }

Time now() { return timeOf(QDateTime::currentDateTime()); }

QString qtText(const std::string &text) { return QString::fromStdString(text); }

std::string plainText(const QString &text) { return text.toStdString(); }

// p.number depends on the reason: a character position for the JSON problems, the variant's number
// for InputsOfAnotherVariant and AnswersOutOfCourse.
QString problemText(const Problem &p)
{
    const QString detail = qtText(p.detail);
    switch (p.reason) {
    case Problem::None: return {};
    // What is wrong with a JSON text, in the program's own words: the
    // parser's own message is English whatever the program speaks.
    case Problem::JsonUnterminatedString:
    case Problem::JsonTruncated:
    case Problem::JsonNotUtf8:
    case Problem::JsonOther: {
        // The specific cause is worded first and then placed in the brackets of the common
        // sentence below.
        QString json;
        if (p.reason == Problem::JsonUnterminatedString)
            json = QCoreApplication::translate("LabWork", "строка не закрыта кавычкой, символ %1").arg(p.number);
        else if (p.reason == Problem::JsonTruncated)
            json = QCoreApplication::translate("LabWork", "текст оборван, символ %1").arg(p.number);
        else if (p.reason == Problem::JsonNotUtf8)
            json = QCoreApplication::translate("LabWork", "текст не в кодировке UTF-8, символ %1").arg(p.number);
        else
            json = QCoreApplication::translate("LabWork", "ошибка в записи, символ %1").arg(p.number);
        return QCoreApplication::translate("LabWork", "это не файл JSON или он обрезан (%1)").arg(json);
    }
    case Problem::NotAWork: return QCoreApplication::translate("LabWork", "в файле нет описания работы");
    case Problem::OtherFormat: return QCoreApplication::translate("LabWork", "это файл другого формата, не лабораторной работы");
    case Problem::Version:
        return QCoreApplication::translate("LabWork", "версия файла %1 не поддерживается (поддерживаются %2 и %3)")
            .arg(detail)
            .arg(kUnsealedVersion)
            .arg(kWorkVersion);
    case Problem::VariantNumber:
        return QCoreApplication::translate("LabWork", "номер варианта не от %1 до %2").arg(kFirstVariant).arg(kLastVariant);
    case Problem::NoStudent: return QCoreApplication::translate("LabWork", "не указан студент");
    case Problem::BadGroup: return QCoreApplication::translate("LabWork", "группа указана неверно");
    case Problem::BadStudentId: return QCoreApplication::translate("LabWork", "номер зачётной книжки или e-mail указан неверно");
    case Problem::BadStarted: return QCoreApplication::translate("LabWork", "неверное время начала работы");
    case Problem::InputsOfAnotherVariant:
        return QCoreApplication::translate("LabWork", "исходные данные в файле не соответствуют варианту %1").arg(p.number);
    case Problem::NoAnswers: return QCoreApplication::translate("LabWork", "в файле нет ответов");
    case Problem::UnknownAnswer: return QCoreApplication::translate("LabWork", "неизвестный ответ «%1»").arg(detail);
    case Problem::BadAnswer: return QCoreApplication::translate("LabWork", "ответ «%1» записан неверно").arg(detail);
    case Problem::AnswersOutOfCourse:
        return QCoreApplication::translate("LabWork", "ответы в файле не соответствуют ходу работы над вариантом %1").arg(p.number);
    case Problem::Changed: return changedText();
    }
    return {};
}

// Kept as a function of its own so that problemText() and other callers use the same wording.
QString changedText() { return QCoreApplication::translate("LabWork", "Файл работы изменён вне программы"); }

// problem is written only when a reason is reported, so on plain success the caller's string keeps
// its old content.
std::optional<Work> readWork(const QByteArray &json, QString *problem, bool *changed)
{
    Problem p;
    // The view borrows the bytes of json without copying them, and its length comes from size(),
    // not from a terminating zero.
    std::optional<Work> work = Work::fromJson(std::string_view(json.constData(), static_cast<size_t>(json.size())), &p, changed);
    if (problem && p.reason != Problem::None)
        *problem = problemText(p);
    return work;
}

// GenericDataLocation is shared between programs, so the works get a folder of their own inside
// it. The folder isn't created here; save() does that.
QString workFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("hamming"));
}

QString defaultWorkPath(const QString &student, const QString &group, int variant)
{
    // Any name makes a safe file name: the name itself goes into the file,
    // the file's name only carries a digest of it.
    const QByteArray who = (student.trimmed() + QLatin1Char('\n') + group.trimmed()).toUtf8();
    // Sixteen hex digits are the first 64 bits of the SHA-256 digest. The line break between name
    // and group keeps "ab" + "c" apart from "a" + "bc", and trimming makes stray outer spaces
    // irrelevant.
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(who, QCryptographicHash::Sha256).toHex().left(16));
    // The number is padded to two digits, so variant 7 gives "lab-07-" and the digest. The same
    // student, group and variant lead to the same path each time.
    return QDir(workFolder()).filePath(QStringLiteral("lab-%1-%2.json").arg(variant, 2, 10, QLatin1Char('0')).arg(digest));
}

// Gives the name that follows current in the series path, path-2, path-3 and so on. A current that
// isn't in the series gives path-2.
QString nextPath(const QString &path, const QString &current)
{
    const QFileInfo info(path);
    // completeBaseName() reaches to the last point, so "lab.v1.json" becomes "lab.v1-2.json".
    // Numbering from the original path avoids names like "lab-2-3.json".
    const auto numbered = [&info](int n) {
        return info.dir().filePath(QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
    };
    if (current != path)
        for (int n = 2; n < 1000000; ++n)
            if (numbered(n) == current)
                return numbered(n + 1);
    return numbered(2);
}

// With "lab.json" and "lab-2.json" on disk the result is "lab-3.json"; a path not yet taken comes
// back unchanged. The name is merely found, not reserved.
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
    // mkpath() creates missing parent folders too and also succeeds when the folder already
    // exists.
    if (!QDir().mkpath(folder)) {
        if (problem)
            *problem = QCoreApplication::translate("LabWork", "Не удаётся создать папку «%1».").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // Unbuffered, so that the one write's length tells whether all of it
    // reached the disk: a full disk may take the first bytes and refuse the
    // rest without an error when a buffer is flushed.
    const QByteArray bytes = QByteArray::fromStdString(work.toJson());
    // QSaveFile collects the data in a temporary file and puts it in place of the target at
    // commit().
    QSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // After cancelWriting() commit() returns false, so a short write ends in the error branch
    // below and the old file stays.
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
    // Cleared before anything can fail, so an early return doesn't leave the caller with a value
    // from a previous load.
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
    // Reading one byte past the limit tells a file of exactly 1048576 bytes, which is accepted,
    // from a larger one, and no more than that is taken into memory.
    const QByteArray bytes = file.read(kLargestFile + 1);
    if (bytes.size() > kLargestFile)
        return fail(QCoreApplication::translate("LabWork", "файл слишком велик для файла работы"));
    return readWork(bytes, problem, changed);
}

} // namespace lab
