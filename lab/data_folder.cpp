#include "lab/data_folder.h"

#include "lab/lab_work.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace lab {

QString earlierWorkFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

namespace {

// An emptied folder goes, and the organisation's folder above it when nothing
// else is in it (rmdir takes only empty folders).
void removeIfEmpty(const QDir &folder)
{
    const QString parent = QFileInfo(folder.absolutePath()).absolutePath();
    if (QDir().rmdir(folder.absolutePath()))
        QDir().rmdir(parent);
}

} // namespace

FolderMove moveWorkFiles(const QString &from, const QString &to)
{
    FolderMove result;
    QDir earlier(from);
    if (from.isEmpty() || !earlier.exists() || QDir(from).absolutePath() == QDir(to).absolutePath())
        return result;
    const QFileInfoList files = earlier.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    if (files.isEmpty()) {
        removeIfEmpty(earlier);
        return result;
    }
    if (!QDir().mkpath(to) || !QFileInfo(to).isDir()) {
        const QString problem = QCoreApplication::translate("DataFolder", "не удалось создать папку «%1»").arg(to);
        for (const QFileInfo &file : files)
            result.failed.push_back({file.absoluteFilePath(), problem});
        return result;
    }
    for (const QFileInfo &file : files) {
        // QFile::rename never replaces an existing file, and when it has to
        // copy across file systems it keeps the original until the copy is
        // whole: a failed move leaves the file where it was.
        const QString target = freePath(QDir(to).filePath(file.fileName()));
        QFile moving(file.absoluteFilePath());
        if (moving.rename(target))
            result.moved.push_back({file.absoluteFilePath(), target});
        else
            result.failed.push_back({file.absoluteFilePath(), moving.errorString()});
    }
    if (result.failed.empty())
        removeIfEmpty(earlier);
    return result;
}

} // namespace lab
