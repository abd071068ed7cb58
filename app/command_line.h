#pragma once

#include <QString>
#include <QStringList>

#include <optional>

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
    // --lab [FILE], --student NAME, --group GROUP, --variant N: the lab window
    // opens in place of the start screen.
    bool lab = false;
    QString labFile;
    QString student;
    QString group;
    int variant = 0;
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
