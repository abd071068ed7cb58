#pragma once

#include "lab/class_table.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;

namespace lab {

class Work;

// The class's results from its work files: every file read and marked
// afresh (class_table.h gives the rows their statuses and writes the CSV),
// and the table on paper.
namespace classes {

// The one place a work is read for the table: its row, before the statuses.
ClassRow rowOf(const Work &work, const QString &file);
// The row of a file that cannot be taken up, saying why.
ClassRow unreadableRow(const QString &file, const QString &problem);

// The work files named: each file as it is, each folder's files ending in
// .json (its subfolders' too when `recursive`), each file once. A file that
// cannot be taken up gives its unreadable row; a folder named like a work
// file is passed over, and `notes` says so. No file is ever written to.
struct Gathered {
    std::vector<ClassRow> rows;
    QStringList notes;
};
Gathered gather(const QStringList &paths, bool recursive);

// The status in words, in the program's language.
QString statusText(Status status);
// A task's column heading, "1" ... "5", and the task's name.
QString taskHeading(int task);

// The table on pages: the class sorted by group and student with each
// status in words, the distribution of scores, the share of the class that
// got each task right, and the date.
void paintClass(QPagedPaintDevice &device, const std::vector<ClassRow> &rows, const QDateTime &made);
QByteArray classPdf(const std::vector<ClassRow> &rows, const QDateTime &made);
QByteArray classCsv(const std::vector<ClassRow> &rows);

} // namespace classes
} // namespace lab
