#pragma once

#include "labcore/work.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <string>

// The lab's rules (labcore/) as the window program uses them: its times and
// texts in Qt's types, the problems of a work file in the program's words,
// and the work files on disk.
namespace lab {

// A moment as the core keeps it (the instant and the local clock's offset),
// and back as a UTC QDateTime; the moment now.
Time timeOf(const QDateTime &time);
QDateTime qtTime(const Time &time);
Time now();
// The core's UTF-8 strings and Qt's.
QString qtText(const std::string &text);
std::string plainText(const QString &text);

// What is wrong with a work file, in the program's words.
QString problemText(const Problem &problem);
// What the lab and the report say of a work file changed outside the program.
QString changedText();
// Work::fromJson with the problem in words; `changed` as there.
std::optional<Work> readWork(const QByteArray &json, QString *problem, bool *changed = nullptr);

// Where a student's work on a variant is kept: a file in the program's data
// folder, $XDG_DATA_HOME/hamming (~/.local/share/hamming), named after the
// variant and the student (and group), the same on every opening, for any name.
QString workFolder();
QString defaultWorkPath(const QString &student, const QString &group, int variant);
// The first of path, path-2, path-3 ... that does not exist.
QString freePath(const QString &path);
// The name after `current` in that row: path-2 after path, path-3 after
// path-2 ...
QString nextPath(const QString &path, const QString &current);

// Writes the work whole or not at all; on failure, false and the problem in
// words naming the file, and a file of that name stays as it was.
bool save(const Work &work, const QString &path, QString *problem);
// Reads a work file; a file it cannot take up is left exactly as it was.
// `changed` as for Work::fromJson.
std::optional<Work> load(const QString &path, QString *problem, bool *changed = nullptr);

} // namespace lab
