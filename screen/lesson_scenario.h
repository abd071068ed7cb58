#pragma once

#include "model/hamming.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A lesson scenario: what a teacher prepares at home and opens in class with
// one click. It holds the circuit on view, the encoder's information bits,
// the decoder's word sent and its error, the step reached on the circuit on
// view, whether the word panel stands beside it, and a title and a note for
// the class that the panel shows at its top.
//
// The file is small UTF-8 JSON, "format": "hamming-lesson", "version": 1,
// usually named *.hamming:
//
//   {"format": "hamming-lesson", "version": 1, "circuit": "decoder",
//    "encoder": {"info": "1010"},
//    "decoder": {"sent": "1010010", "error": "0000100"},
//    "step": 24, "panel": true,
//    "title": "Ошибка в a3", "note": "Найдите синдром до конца слова."}
//
// Bits are written a7 ... a1 from the left; "info" is a7 a6 a5 a3.
namespace lesson {

inline constexpr int kVersion = 1;
inline constexpr qsizetype kLongestTitle = 200;
inline constexpr qsizetype kLongestNote = 2000;

struct Scenario {
    enum class Circuit { Encoder, Decoder };
    Circuit circuit = Circuit::Encoder;
    // The encoder's information bits a7 a6 a5 a3, a7 the highest of four.
    int info = 0;
    // The decoder's word sent (a code word) and the error that distorts it
    // (at most one bit), positions 1 ... 7 (index 0 unused).
    hamming::Word sent{};
    hamming::Word error{};
    // Steps taken on the circuit on view since its word began: 0 up to the
    // length of its word.
    int step = 0;
    bool panel = false;
    QString title;
    QString note;

    bool operator==(const Scenario &) const = default;
};

// The number of steps the word of the circuit on view takes from the
// operation choice to its end, as the circuit models step it.
int wordLength(const Scenario &scenario);

// The file's content, written whole by save().
QByteArray toJson(const Scenario &scenario);
// The scenario the content holds, or nothing with `problem` saying why in
// the program's words ("это не файл JSON").
std::optional<Scenario> fromJson(const QByteArray &bytes, QString *problem);

// Whether a file named on the command line is a scenario: named *.hamming,
// or JSON whose "format" is "hamming-lesson".
bool isScenarioFile(const QString &path);

// Writes the scenario whole (the old file stays as it was when writing
// fails): empty when written, else a message naming the file and the problem.
QString save(const Scenario &scenario, const QString &path);
// Reads the scenario of a file, which is never changed: nothing when it
// cannot be opened, with `message` naming the file and the problem.
std::optional<Scenario> load(const QString &path, QString *message);

} // namespace lesson
