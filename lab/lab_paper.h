#pragma once

#include "lab/lab_work.h"

#include <QByteArray>
#include <QDateTime>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QPagedPaintDevice;

// The lab on paper: the student's report (the title block, every task with
// its question, the answers and tries, the right answer and the mark, task
// 5's explanation of the bit the decoder turned over once task 5 is over, the
// timing diagrams of both circuits for the variant's words, the score) and
// the teacher's answer key for any set of variants. Every right answer is
// the key's, which the circuit models give by stepping the words.
namespace lab {

// Where a report drew its diagrams: the page (from 1) and the rectangle on
// it, in paper units (tenths of a point) within the margins.
struct PlacedDiagram {
    int page = 0;
    QRectF rect;
};
struct ReportLayout {
    int pages = 0;
    std::vector<PlacedDiagram> diagrams; // the encoder's, then the decoder's
};

// Draws the report of a work, made at `made`, on the device's pages.
ReportLayout paintReport(QPagedPaintDevice &device, const Work &work, const QDateTime &made);
// The report as a PDF file's bytes (A4, the fonts embedded).
QByteArray reportPdf(const Work &work, const QDateTime &made, ReportLayout *layout = nullptr);

// Variants as a teacher writes them: "1-30", "3,7,12", or both mixed
// ("1-5,9"), each from 1 to 99, a range never backwards; repeats are
// dropped, the order kept. Nothing, and the problem in words, otherwise.
std::optional<std::vector<int>> parseVariants(const QString &text, QString *problem);

// The answer key's columns and one variant's line of them.
QStringList keyColumns();
QStringList keyFields(int variant);
// The key as text: a header line of the columns, then one line a variant,
// tab-separated, each line ending in a newline.
QString keyText(const std::vector<int> &variants);
// The key as a table on pages, and as a PDF file's bytes (A4 across).
void paintKey(QPagedPaintDevice &device, const std::vector<int> &variants, const QDateTime &made);
QByteArray keyPdf(const std::vector<int> &variants, const QDateTime &made);

// Writes bytes to a file whole or not at all: written beside it and put in
// its place once complete, so an older file stays as it was when the write
// fails and nothing is left behind. A device or a pipe (/dev/stdout) is
// written straight. Empty on success, otherwise the problem in words naming
// the file.
QString writeWhole(const QString &path, const QByteArray &bytes);

} // namespace lab
