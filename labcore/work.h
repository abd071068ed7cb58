#pragma once

#include "labcore/lab_key.h"
#include "labcore/lab_time.h"
#include "labcore/variant.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A student's lab: who, which variant, and every answer with its tries and
// the time of each. Marks are never stored as facts: they are worked out from
// the answers against the variant's key, which the circuit models give, so a
// work file edited to claim a wrong answer right still shows it wrong.
// Plain C++: the window program and any other reader of work files share it.
namespace lab {

// The five tasks, in the order they open.
enum class Task { Encoding, Prediction, Decoding, WordLength, TwoErrors };
inline constexpr int kTaskCount = 5;

// Every answer a lab may ask for. A lab asks nine of them, in this order:
// task 5 is either the syndrome and main memory with two wrong bits (labs
// begun since that question), or main memory and the yes/no question whether
// it holds the bits sent (labs begun before, which keep it).
enum class Part {
    CheckBits,        // Encoding: a4 a2 a1
    Prediction1,      // Prediction: the three nodes of each of three steps
    Prediction2,
    Prediction3,
    Syndrome,         // Decoding: 0 ... 7
    Memory,           // Decoding: main memory a7 a6 a5 a3
    WordLength,       // WordLength: the decoder's steps
    TwoErrorSyndrome, // TwoErrors: the syndrome the two wrong bits make, 0 ... 7
    TwoErrorMemory,   // TwoErrors: main memory a7 a6 a5 a3
    TwoErrorVerdict,  // TwoErrors, earlier labs: 1 if it holds the word sent, 0 if not
};
inline constexpr int kPartKinds = 10;
// The answers of one lab.
inline constexpr int kPartCount = 9;

// Which question task 5 asks.
enum class LastTask { SyndromeAndMemory, MemoryAndVerdict };

// How an answer is given: bits (a box each), a number, yes or no.
enum class AnswerKind { Bits, Number, YesNo };

// What the circuits keep from view while a part is open, so that no screen
// shows its answer: nothing (a prediction asks its own "?" over the nodes),
// the encoder's check bits, the decoder's main memory, its syndrome (and the
// memory that follows from it), or its step count.
enum class Kept { Nothing, CheckBits, Memory, Syndrome, Steps };

// What a task's circuit works on: the encoder with the variant's information
// bits, or the decoder receiving the variant's word with its one wrong bit or
// with two.
enum class TaskWord { EncoderBits, OneError, TwoErrors };

// One row of the lab's table of tasks.
struct TaskInfo {
    Task task;
    TaskWord word;
};
const TaskInfo &info(Task task);

// One row of the lab's table of answers: everything the rules, the file, the
// key and the screen need to know of a part.
struct PartInfo {
    Part part;
    Task task;
    const char *name; // in the work file and the key
    AnswerKind kind;
    int values;       // how many values an answer holds
    int largest;      // the largest each may be
    int tries;        // a prediction has one: its step shows the truth
    int smallest;     // the smallest answer the lab offers, for a number
    const char *bits; // the names of an answer's bits, blank between ("a4 a2 a1"); "" for the others
    int prediction;   // which of the variant's predictions it asks, from 0; -1 for the others
    std::vector<int> (*right)(const Key &key); // the right answer, from the key
    Kept kept;        // what the circuits keep from view while it is open
};
const PartInfo &info(Part part);
// The parts of a lab, in the order it asks them.
const std::vector<Part> &partsOf(LastTask last);

Task taskOf(Part part);
int valueCount(Part part);
int largestValue(Part part);
int triesAllowed(Part part);
const char *partName(Part part);
std::optional<Part> partNamed(std::string_view name);

// The right answer of a part, from the key.
std::vector<int> rightAnswer(const Key &key, Part part);
// Whether a value fits a part: the right count of values, each 0 ... largest.
bool fits(Part part, const std::vector<int> &value);

// The one way words are written as bits: a word's bits a7 ... a1 in that
// order, information bits a7 a6 a5 a3 of a number with a7 the highest bit,
// main memory's a7 a6 a5 a3; and bits as text with `between` between them
// ("1 0 1" on screen and in the report, "101" in the key and the file).
std::vector<int> wordBits(const hamming::Word &word);
std::vector<int> infoBits(int info);
std::vector<int> memoryBits(const std::array<int32_t, 4> &memory);
std::string bitString(const std::vector<int> &bits, std::string_view between = " ");

struct Try {
    std::vector<int> value;
    Time time;
    bool operator==(const Try &) const = default;
};

enum class Mark { NotAnswered, TryAgain, Right, Wrong };

// A work file's seal: kept (written by this program since, unchanged), none
// (a file of the first format, written before files were sealed) or broken
// (the content was changed outside the program).
enum class Seal { Kept, None, Broken };

// Why a text is not a work file this program can take up; `detail` and
// `number` complete it (the JSON error's byte, the version written, the
// answer's name, the variant).
struct Problem {
    enum Reason {
        None,
        JsonUnterminatedString,
        JsonTruncated,
        JsonNotUtf8,
        JsonOther,
        NotAWork,
        OtherFormat,
        Version,
        VariantNumber,
        NoStudent,
        BadGroup,
        BadStudentId,
        BadStarted,
        InputsOfAnotherVariant,
        NoAnswers,
        UnknownAnswer,
        BadAnswer,
        AnswersOutOfCourse,
        Changed, // the seal does not match the content
    };
    Reason reason = None;
    std::string detail;
    long long number = 0;
};

// Version 2 seals the file; version 1 (no seal) is still read.
inline constexpr int kWorkVersion = 2;
inline constexpr int kUnsealedVersion = 1;

class Work {
public:
    Work() = default;
    Work(std::string student, std::string group, int variant, Time started, std::string studentId = {});

    const std::string &student() const { return student_; }
    const std::string &group() const { return group_; }
    // The student's record book number or e-mail, when given; empty if not.
    const std::string &studentId() const { return studentId_; }
    int variantNumber() const { return variant_.number; }
    const Variant &variant() const { return variant_; }
    const Key &key() const { return key_; }
    const Time &started() const { return started_; }

    // Which question its task 5 asks, and its parts in order.
    LastTask lastTask() const { return lastTask_; }
    const std::vector<Part> &parts() const { return partsOf(lastTask_); }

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
    bool answer(Part part, std::vector<int> value, Time time);

    // Right answers, of kPartCount.
    int score() const;

    // The seal the work came with: kept for a work begun here.
    Seal seal() const { return seal_; }
    // The format version its file is written in: the first for a work taken
    // up from a file of the first format, which stays unsealed.
    int version() const { return version_; }

    // The work file's text: JSON, UTF-8, sealed from version 2 on.
    std::string toJson() const;
    // Reads a work file; on failure, nothing and the problem. A file whose
    // seal does not match its content is changed: `changed` says so, and when
    // its content can still be read the work comes back with its seal broken
    // (problem: Changed), otherwise nothing (problem: Changed too).
    static std::optional<Work> fromJson(std::string_view json, Problem *problem = nullptr, bool *changed = nullptr);

    bool operator==(const Work &other) const;

private:
    std::string student_, group_, studentId_;
    Variant variant_;
    Key key_;
    Time started_;
    LastTask lastTask_ = LastTask::SyndromeAndMemory;
    std::array<std::vector<Try>, kPartKinds> tries_;
    int version_ = kWorkVersion;
    Seal seal_ = Seal::Kept;
};

// The seal of a work file's content (the JSON text without its "seal"
// field), 64 lowercase hex digits; exposed for tests and readers that check.
std::string sealOfContent(std::string_view json);

} // namespace lab
