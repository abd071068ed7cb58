#include "app/command_line.h"
#include "lab/data_folder.h"
#include "lab/lab_work.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// A folder under the home folder as the manual pages write it: ~/... with a
// slash at the end.
QString shown(const QString &folder)
{
    const QString home = QDir::homePath();
    EXPECT_TRUE(folder.startsWith(home + QLatin1Char('/'))) << folder.toStdString();
    return QLatin1Char('~') + folder.mid(home.size()) + QLatin1Char('/');
}

// The lab keeps a student's work in the program's data folder and takes the
// files of earlier versions over from the folder Qt names after the
// organisation; each manual page's FILES (ФАЙЛЫ) tells the user both.
TEST(ManualPage, FilesNamesTheProgramsDataFolder)
{
    setProgramIdentity();
    const bool hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DATA_HOME");
    const QString folder = shown(lab::workFolder());
    const QString earlier = shown(lab::earlierWorkFolder());
    if (hadDataHome)
        qputenv("XDG_DATA_HOME", dataHome);
    EXPECT_EQ(folder, QStringLiteral("~/.local/share/hamming/"));

    for (const auto &[path, section] : {std::pair{HAMMING_MANUAL_PAGE, "FILES"}, std::pair{HAMMING_MANUAL_PAGE_RU, "ФАЙЛЫ"}}) {
        SCOPED_TRACE(path);
        QFile page(QString::fromUtf8(path));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(page.readAll());
        const qsizetype files = text.indexOf(QStringLiteral("\n.SH %1\n").arg(QString::fromUtf8(section)));
        ASSERT_GE(files, 0) << "no section " << section;
        const qsizetype end = text.indexOf(QStringLiteral("\n.SH "), files + 1);
        const QString part = text.mid(files, end - files);
        EXPECT_TRUE(part.contains(QStringLiteral("\n.TP\n.I %1\n").arg(folder))) << "no " << folder.toStdString();
        EXPECT_TRUE(part.contains(earlier)) << "no " << earlier.toStdString();
    }
}

} // namespace
