#include "draw/look.h"
#include "app/command_line.h"
#include "app/display_platform.h"
#include "app/language.h"
#include "app/program.h"

#include <QApplication>

#include <optional>

int main(int argc, char *argv[])
{
    setProgramIdentity();
    // The command line is answered before the window system is reached, so
    // --help and --version work on a terminal without a display too.
    CommandLine asked;
    {
        const QCoreApplication commandLine(argc, argv);
        asked = answerCommandLine(QCoreApplication::arguments());
    }
    if (asked.exitStatus)
        return *asked.exitStatus;
    applyScale(asked.scale);
    askForDisplayPlatform(argc, argv);

    QApplication app(argc, argv);
    applyDesktopLook(app);
    // The screens and the standard dialogs (the save dialog, its question
    // before replacing a file, the buttons of a message box) speak the
    // program's language.
    useLanguage(asked.language);
    std::optional<LabStart> lab;
    if (asked.lab)
        lab = LabStart{asked.labFile, asked.student, asked.group, asked.variant};
    Program program(lab);
    program.start();
    return app.exec();
}
