#include "app/display_platform.h"

#include <QtGlobal>

QByteArray displayPlatformToAsk(const QByteArray &qpaPlatform, const QByteArray &display,
                                const QStringList &arguments)
{
    if (!qpaPlatform.isEmpty() || display.isEmpty())
        return {};
    // The application object reads -platform NAME (or --platform NAME) itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-platform") || arguments[i] == QLatin1String("--platform"))
            return {};
    }
    return QByteArrayLiteral("xcb");
}

void askForDisplayPlatform(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QByteArray platform =
        displayPlatformToAsk(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), arguments);
    // The environment is where the application object looks first. Programs
    // started from here (the mail program of the about page) inherit it; a Qt
    // one then runs through X11 as well, which works the same.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}
