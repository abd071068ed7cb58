#pragma once

#include "lab/lab_key.h"
#include "lab/variant.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// A student's lab: who, which variant, and every answer with its tries and
// the time of each. Marks are never stored as facts: they are worked out from
// the answers against the variant's key, which the circuit models give, so a
// work file edited to claim a wrong answer right still shows it wrong.
namespace lab {

// The five tasks, in the order they open.
enum class Task { Encoding, Prediction, Decoding, WordLength, TwoErrors };
inline constexpr int kTaskCount = 5;

// Every answer of the lab, in order; a task has one or more.
enum class Part {
    CheckBits,        // Encoding: a4 a2 a1
    Prediction1,      // Prediction: the three nodes of each of three steps
    Prediction2,
    Prediction3,
    Syndrome,         // Decoding: 0 ... 7
    Memory,           // Decoding: main memory a7 a6 a5 a3
    WordLength,       // WordLength: the decoder's steps
    TwoErrorMemory,   // TwoErrors: main memory a7 a6 a5 a3
    TwoErrorVerdict,  // TwoErrors: 1 if it holds the word sent, 0 if not
};
inline constexpr int kPartCount = 9;

Task taskOf(Part part);
// How many values an answer holds, the largest each may be, and the tries it
// allows (a prediction has one: its step shows the truth).
int valueCount(Part part);
int largestValue(Part part);
int triesAllowed(Part part);
// The name a work file gives the part.
const char *partName(Part part);

// The right answer of a part.
std::vector<int> rightAnswer(const Key &key, Part part);

struct Try {
    std::vector<int> value;
    QDateTime time;
    bool operator==(const Try &) const = default;
};

enum class Mark { NotAnswered, TryAgain, Right, Wrong };

// A work file's seal: kept (written by this program since, unchanged), none
// (a file of the first format, written before files were sealed) or broken
// (the content was changed outside the program).
enum class Seal { Kept, None, Broken };

class Work {
public:
    Work() = default;
    Work(QString student, QString group, int variant, QDateTime started);

    const QString &student() const { return student_; }
    const QString &group() const { return group_; }
    int variantNumber() const { return variant_.number; }
    const Variant &variant() const { return variant_; }
    const Key &key() const { return key_; }
    const QDateTime &started() const { return started_; }

    const std::vector<Try> &tries(Part part) const { return tries_[static_cast<size_t>(part)]; }
    Mark mark(Part part) const;
    // A task is right when each of its answers is, wrong when any is; until
    // then it is not finished.
    Mark mark(Task task) const;
    // A part is finished once answered right or its tries are used up; a
    // task once all its parts are. Only then may its right answer be shown.
    bool finished(Part part) const;
    bool finished(Task task) const;

    // The part waiting for an answer, the first not finished; none when the
    // lab is over.
    std::optional<Part> current() const;
    // Records a try of the current part; false (nothing recorded) when `part`
    // is not the current one or the value does not fit the part.
    bool answer(Part part, std::vector<int> value, QDateTime time);

    // Right answers, of kPartCount.
    int score() const;

    // The seal the work came with: kept for a work begun here.
    Seal seal() const { return seal_; }
    // The format version its file is written in: the first for a work taken
    // up from a file of the first format, which stays unsealed.
    int version() const { return version_; }

    QByteArray toJson() const;
    // Reads a work file; on failure, nothing and the problem in words. A file
    // whose seal does not match its content is changed: `changed` says so,
    // and when its content can still be read the work comes back with its
    // seal broken (for the report to say so), otherwise nothing.
    static std::optional<Work> fromJson(const QByteArray &json, QString *problem, bool *changed = nullptr);

    bool operator==(const Work &other) const;

private:
    QString student_, group_;
    Variant variant_;
    Key key_;
    QDateTime started_;
    std::array<std::vector<Try>, kPartCount> tries_;
    int version_ = 2;
    Seal seal_ = Seal::Kept;
};

// Whether a value fits a part: the right count of values, each 0 ... largest.
bool fits(Part part, const std::vector<int> &value);

// Where a student's work on a variant is kept: a file in the program's data
// folder, $XDG_DATA_HOME/hamming (~/.local/share/hamming), named after the
// variant and the student (and group), the same on every opening, for any name.
QString workFolder();
QString defaultWorkPath(const QString &student, const QString &group, int variant);
// The first of path, path-2, path-3 ... that does not exist.
QString freePath(const QString &path);
// The name after `current` in that row: path-2 after path, path-3 after
// path-2 ...
QString nextPath(const QString &path, const QString &current);

// Writes the work whole or not at all; on failure, false and the problem in
// words naming the file, and a file of that name stays as it was.
bool save(const Work &work, const QString &path, QString *problem);
// Reads a work file; a file it cannot take up is left exactly as it was.
// `changed` as for Work::fromJson.
std::optional<Work> load(const QString &path, QString *problem, bool *changed = nullptr);

// What the lab and the report say of a work file changed outside the program.
QString changedText();

} // namespace lab
