#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The program's name, maker and version on the application object, and the
// desktop entry its windows belong to. Set before any application object
// exists, so the command line can already answer with them.
void setProgramIdentity();

// What the command line asks for.
struct CommandLine {
    // Set when the program ends here: 0 after --help or --version, 2 after a
    // wrong option, argument, language or scale.
    std::optional<int> exitStatus;
    // --lang ru|en, or else the system's: the language of every text.
    QString language;
    // --scale F: every screen drawn F times its size, 1 to 3.
    double scale = 1.0;
    // --lab [FILE], --student NAME, --group GROUP, --student-id ID, --variant N: the lab window
    // opens in place of the start screen.
    bool lab = false;
    QString labFile;
    QString student;
    QString group;
    QString studentId;
    int variant = 0;
    // FILE alone, a lesson scenario (*.hamming, or JSON of the format
    // "hamming-lesson"): opened in place of the start screen.
    QString lessonFile;
    // --report FILE [--output PDF], --answer-key VARIANTS [--output PDF]:
    // paper made without a window (makePaper), in place of the program.
    // --class PATH... [--recursive] [--roster CSV] [--output CSV|PDF]: the
    // class's results from its work files, without a window.
    enum class Paper { None, Report, AnswerKey, Class };
    Paper paper = Paper::None;
    QString workFile;        // --report: the work file
    std::vector<int> keyVariants; // --answer-key: the variants, in order
    QString output;          // --output: where the PDF goes; for the key, empty means text on standard output
    QStringList classPaths;  // --class: work files and folders of them
    bool recursive = false;  // --recursive: the folders' subfolders too
    QString roster;          // --roster: the class's list, CSV
};

// The scales --scale accepts.
inline constexpr double kSmallestScale = 1.0;
inline constexpr double kLargestScale = 3.0;

// Answers the command line the way desktop programs do: --help and --version
// print to standard output, a wrong option or an argument prints a one-line
// error and the hint to standard error. Qt's own window-system options
// (-platform, -display, -style ...) are let through for the application
// object. The answers, --help and errors included, speak the language the
// command line asks for, which is then in use. Needs a QCoreApplication, but
// no display.
CommandLine answerCommandLine(const QStringList &arguments);

// Draws every screen at `scale` times its size, positions included, through
// the device-pixel ratio; one-pixel lines stay whole device pixels. Must run
// before the application object exists.
void applyScale(double scale);

// Makes the paper the command line asked for: the report of a work file as
// a PDF (written beside the work file, with the suffix .pdf, when no
// --output is given), or the answer key as a PDF or as text on standard
// output. Needs a QGuiApplication, which may run on the offscreen platform.
// Returns the exit status: 0 when written, 2 when the work file cannot be
// taken up (one line and the hint), 1 when the output cannot be written (one
// line naming the file; an older file stays as it was), 3 when the work file
// was changed outside the program (its report written, saying so on every
// page, when its content can still be read).
inline constexpr int kChangedWorkStatus = 3;
int makePaper(const CommandLine &asked);
