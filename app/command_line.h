#pragma once

#include <QStringList>

#include <optional>

// The program's name, maker and version on the application object, and the
// desktop entry its windows belong to. Set before any application object
// exists, so the command line can already answer with them.
void setProgramIdentity();

// Answers the command line the way desktop programs do: --help and --version
// print to standard output, a wrong option or an argument prints a one-line
// error and the hint to standard error. Returns the exit status when the
// program ends here (0 after --help or --version, 2 after a wrong argument),
// nothing when it goes on to open its windows. Qt's own window-system options
// (-platform, -display, -style ...) are let through for the application
// object. Needs a QCoreApplication, but no display.
std::optional<int> answerCommandLine(const QStringList &arguments);
