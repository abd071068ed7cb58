#include "draw/look.h"
#include "app/command_line.h"
#include "app/display_platform.h"
#include "app/language.h"
#include "app/program.h"
#include "app/single_instance.h"
#include "lab/data_folder.h"
#include "lab/lab_work.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <optional>

int main(int argc, char *argv[])
{
    setProgramIdentity();
    // The command line is answered before the window system is reached, so
    // --help and --version work on a terminal without a display too.
    CommandLine asked;
    QStringList arguments;
    {
        const QCoreApplication commandLine(argc, argv);
        arguments = QCoreApplication::arguments();
        asked = answerCommandLine(arguments);
    }
    if (asked.exitStatus)
        return *asked.exitStatus;
    if (asked.paper != CommandLine::Paper::None) {
        // Paper needs fonts but no display: unless the user chose a window
        // system, none is reached for. (Asked as if a display were there,
        // the choice of X11 means the user chose none.)
        const bool chosen = displayPlatformToAsk(qgetenv("QT_QPA_PLATFORM"), QByteArrayLiteral(":0"), arguments).isEmpty();
        if (!chosen)
            qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        // Standard error carries the program's own one line: Qt's notes on
        // the session (no runtime folder, an offscreen platform) stay out of
        // it; its errors do not.
        static const QtMessageHandler qtOwn = qInstallMessageHandler(nullptr);
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                qtOwn(type, context, message);
        });
        const QGuiApplication paper(argc, argv);
        // The report, the key and their messages speak the program's
        // language, as the windows do.
        useProgramTexts(asked.language);
        return makePaper(asked);
    }
    applyScale(asked.scale);
    askForDisplayPlatform(argc, argv);

    QApplication app(argc, argv);
    applyDesktopLook(app);
    // The screens and the standard dialogs (the save dialog, its question
    // before replacing a file, the buttons of a message box) speak the
    // program's language.
    useLanguage(asked.language);
    // One program per desktop session: a second start on the same display
    // brings the running program's screens to the front and ends.
    // A file it was given opens there.
    SingleInstance single(QGuiApplication::platformName(), asked.lessonFile.isEmpty() ? asked.labFile : asked.lessonFile);
    if (single.handedOver())
        return 0;
    // Work files of earlier versions come over to the data folder once; a
    // file that cannot come stays where it was, and standard error says so.
    for (const lab::FolderMove::Failed &failed : lab::moveWorkFiles(lab::earlierWorkFolder(), lab::workFolder()).failed)
        std::fprintf(stderr, "hamming: %s\n",
                     qUtf8Printable(QCoreApplication::translate("DataFolder", "файл «%1» не перенесён в папку «%2» (%3) и остался на месте")
                                        .arg(failed.file, lab::workFolder(), failed.problem)));
    std::optional<LabStart> lab;
    if (asked.lab)
        lab = LabStart{asked.labFile, asked.student, asked.group, asked.studentId, asked.variant};
    Program program(lab);
    single.onAsked([&program](const QString &file) { program.openHandedOver(file); });
    program.start();
    // A lesson scenario opens over the start screen, which stays when the
    // file cannot be read (a message says why).
    if (!asked.lessonFile.isEmpty())
        program.openScenarioFile(asked.lessonFile);
    return app.exec();
}
