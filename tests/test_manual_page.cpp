#include "app/command_line.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// The lab keeps a student's work in the program's data folder, which Qt names
// after the organisation and the program set on the application object; the
// manual page's FILES tells the user where that is.
TEST(ManualPage, FilesNamesTheProgramsDataFolder)
{
    setProgramIdentity();
    const bool hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DATA_HOME");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (hadDataHome)
        qputenv("XDG_DATA_HOME", dataHome);

    const QString home = QDir::homePath();
    ASSERT_TRUE(folder.startsWith(home + QLatin1Char('/'))) << folder.toStdString();
    const QString shown = QLatin1Char('~') + folder.mid(home.size()) + QLatin1Char('/');

    QFile page(QStringLiteral(HAMMING_MANUAL_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly | QIODevice::Text)) << HAMMING_MANUAL_PAGE;
    const QString text = QString::fromUtf8(page.readAll());
    const qsizetype files = text.indexOf(QStringLiteral("\n.SH FILES\n"));
    ASSERT_GE(files, 0) << "no FILES section";
    const qsizetype end = text.indexOf(QStringLiteral("\n.SH "), files + 1);
    EXPECT_TRUE(text.mid(files, end - files).contains(QStringLiteral("\n.TP\n.I %1\n").arg(shown)))
        << "FILES does not name " << shown.toStdString();
}

} // namespace
