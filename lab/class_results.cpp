/*
 * Turns laboratory work files into table rows, and turns such rows into CSV bytes or a paginated
 * PDF. One Gatherer walks the given paths and remembers what it has met; a file that loads becomes
 * a row through rowOf, another through unreadableRow. Readable rows leave gather with their status
 * not yet decided, so statuses and order must be settled before the rows are painted. paintClass
 * then works down the page with pages.y as the shared cursor, which the row and chart steps move
 * on as they draw.
 */
#include "lab/class_results.h"

#include "lab/lab_texts.h"
#include "lab/lab_work.h"
#include "screen/paper.h"
#include "version/version.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

namespace lab::classes {

namespace {

std::string utf8(const QString &s) { return s.toStdString(); }
QString text(const std::string &s) { return QString::fromStdString(s); }

// ISO 8601 to the second, as a spreadsheet reads it: "2026-12-15T10:00:00Z".
std::string isoSeconds(const Time &t) { return utf8(qtTime(t).toUTC().toString(Qt::ISODate)); }

// Case is ignored, so "WORK.JSON" counts as well.
bool workFileName(const QString &name) { return name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive); }

} // namespace

// Leaves status untouched: whether a work is a copy or has a later file can't be told from one
// work alone.
ClassRow rowOf(const Work &work, const QString &file)
{
    ClassRow r;
    r.id = work.studentId();
    r.student = work.student();
    r.group = work.group();
    r.variant = work.variantNumber();
    r.started = isoSeconds(work.started());
    std::optional<Time> last;
    // A fingerprint of the whole work: for each part its name, its tries and a semicolon. A try
    // with values 1, 0, 1 adds " 1,0,1," and its time. As the times are in it, equal answers given
    // at different times still make different strings.
    std::string answers;
    bool anyTry = false;
    for (int p = 0; p < kPartCount; ++p) {
        const auto part = static_cast<Part>(p);
        answers += partName(part);
        for (const Try &t : work.tries(part)) {
            answers += ' ';
            for (int v : t.value)
                answers += std::to_string(v) + ',';
            answers += isoTime(t.time);
            // The latest time is sought over all parts, whatever order they were answered in; on a
            // tie the first one found stays.
            if (!last || t.time.utcMs > last->utcMs)
                last = t.time;
        }
        answers += ';';
        // Each right part adds one to its task, so a task made of several parts can earn several
        // points.
        if (work.mark(part) == Mark::Right)
            ++r.taskPoints[static_cast<size_t>(taskOf(part))];
        // Needed because the string is never empty: with no tries it still holds the part names
        // and semicolons, alike for all untouched works.
        anyTry |= !work.tries(part).empty();
    }
    // Only a file with answers can be a copy of another.
    if (anyTry)
        r.answers = answers;
    // Empty when there was no try at all.
    r.lastAnswer = last ? isoSeconds(*last) : std::string();
    for (int t = 0; t < kTasks; ++t)
        r.taskRight[static_cast<size_t>(t)] = work.mark(static_cast<Task>(t)) == Mark::Right;
    r.score = work.score();
    // Finished means that current() has nothing more to give.
    r.finished = !work.current();
    r.changed = work.seal() == Seal::Broken;
    // A version 1 work counts as unsealed whatever its seal says, so changed and unsealed can both
    // be set for one row.
    r.unsealed = work.seal() == Seal::None || work.version() == 1;
    r.file = utf8(QDir::toNativeSeparators(file));
    return r;
}

// The reason travels in the student field, and fieldsOf prints it after the file's name. The
// status is final here, unlike in rowOf.
ClassRow unreadableRow(const QString &file, const QString &problem)
{
    ClassRow r;
    r.readable = false;
    r.student = utf8(problem);
    r.file = utf8(QDir::toNativeSeparators(file));
    r.status = Status::Unreadable;
    return r;
}

namespace {

// The state of one gather call. Both sets last for the whole call, so a file named directly and
// met again in a folder still gives one row.
struct Gatherer {
    bool recursive;
    Gathered out;
    std::set<QString> seenFiles, seenFolders;

    void note(const QString &line) { out.notes << line; }

    void file(const QString &path)
    {
        const QFileInfo info(path);
        // The canonical path resolves links, so two names of one file share a key. It is empty for
        // a file that does not exist; the absolute path stands in, or all absent files would share
        // one key and only the first would be reported.
        const QString key = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
        if (!seenFiles.insert(key).second)
            return;
        // Only a plain file is opened: a pipe would wait for a writer, a
        // device would never end.
        if (!info.exists()) {
            // exists() follows a link while isSymLink() looks at the link itself, so both together
            // tell a dangling link from a plain absence.
            out.rows.push_back(unreadableRow(path, info.isSymLink() ? QCoreApplication::translate("ClassResults", "ссылка ведёт к файлу, которого нет")
                                                                    : QCoreApplication::translate("ClassResults", "файла нет")));
            return;
        }
        if (!info.isDir() && !info.isFile()) {
            out.rows.push_back(unreadableRow(path, QCoreApplication::translate("ClassResults", "это не обычный файл")));
            return;
        }
        QString problem;
        bool changed = false;
        // The changed flag matters only when no work comes back; changedText() then replaces the
        // problem's text.
        const std::optional<Work> work = load(path, &problem, &changed);
        if (work)
            out.rows.push_back(rowOf(*work, path));
        else
            out.rows.push_back(unreadableRow(path, changed ? changedText() : problem));
    }

    // Adds the folder's files in name order, going into a subfolder at its place in that order.
    // The canonical path is remembered before the descent, so a link leading back to a parent
    // folder ends the recursion.
    void folder(const QString &path)
    {
        const QFileInfo info(path);
        const QString canonical = info.canonicalFilePath();
        if (canonical.isEmpty() || !seenFolders.insert(canonical).second)
            return; // a folder met again through a link: its files are in already
        const QDir dir(path);
        // Hidden and System make odd entries visible too, such as pipes and dangling links on
        // Unix; those named like a work then get a row with a reason. Without NoDotAndDotDot the
        // listing would include the folder itself and its parent.
        const QFileInfoList entries =
            dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        // An empty list can mean an empty folder or one that may not be read; only the second
        // earns a note.
        if (entries.isEmpty() && !dir.isReadable())
            note(QCoreApplication::translate("ClassResults", "папку «%1» не удаётся прочитать").arg(QDir::toNativeSeparators(path)));
        for (const QFileInfo &e : entries) {
            const QString child = dir.filePath(e.fileName());
            // isDir() follows links, so a linked folder is treated as a folder.
            if (e.isDir()) {
                if (recursive)
                    folder(child);
                else if (workFileName(e.fileName()))
                    note(QCoreApplication::translate("ClassResults", "«%1» — папка, а не файл работы; пропущена").arg(QDir::toNativeSeparators(child)));
            } else if (workFileName(e.fileName())) {
                file(child);
            }
        }
    }
};

} // namespace

// A path that is not a folder is taken whatever its ending; the .json filter applies only inside
// folders. A path that does not exist also goes to file(), which reports it in a row.
Gathered gather(const QStringList &paths, bool recursive)
{
    Gatherer g{recursive, {}, {}, {}};
    for (const QString &p : paths) {
        if (QFileInfo(p).isDir())
            g.folder(p);
        else
            g.file(p);
    }
    // A member is not moved implicitly on return, so without std::move the rows would be copied.
    return std::move(g.out);
}

// The switch has no default, so a compiler can warn when a new status lacks its words; a value
// outside the enum gives an empty string.
QString statusText(Status status)
{
    switch (status) {
    case Status::Unreadable: return QCoreApplication::translate("ClassResults", "не читается");
    case Status::Missing: return QCoreApplication::translate("ClassResults", "работы нет");
    case Status::Changed: return QCoreApplication::translate("ClassResults", "изменена вне программы");
    case Status::Copy: return QCoreApplication::translate("ClassResults", "копия чужой работы");
    case Status::Twice: return QCoreApplication::translate("ClassResults", "есть более поздний файл");
    case Status::WrongVariant: return QCoreApplication::translate("ClassResults", "не тот вариант");
    case Status::Unsealed: return QCoreApplication::translate("ClassResults", "без печати");
    case Status::Unfinished: return QCoreApplication::translate("ClassResults", "не закончена");
    case Status::Ok: return QCoreApplication::translate("ClassResults", "сдана");
    }
    return {};
}

// Tasks count from 0 in the code and from 1 on paper.
QString taskHeading(int task) { return QString::number(task + 1); }

// The bytes are copied into the array, so the local string may go.
QByteArray classCsv(const std::vector<ClassRow> &rows)
{
    const std::string csv = csvText(rows);
    return QByteArray(csv.data(), static_cast<qsizetype>(csv.size()));
}

namespace {

QString dateText(const QDateTime &t)
{
    const QLocale language(QCoreApplication::translate("LabPaper", "ru", "the language whose month names the paper's dates use"));
    return language.toString(t.toLocalTime(), QCoreApplication::translate("LabPaper", "d MMMM yyyy г., HH:mm:ss"));
}

// A status not listed by name is red, and a newly added one will be too until it gets its own
// case.
QColor statusInk(Status s)
{
    switch (s) {
    case Status::Ok: return Qt::black;
    case Status::Unfinished:
    case Status::Unsealed: return QColor(96, 96, 96);
    default: return QColor(176, 0, 0);
    }
}

} // namespace

// Rows are drawn and numbered in the order given, with their statuses as they stand; nothing is
// sorted here.
void paintClass(QPagedPaintDevice &device, const std::vector<ClassRow> &rows, const QDateTime &made)
{
    paper::Pages pages(device);
    if (!pages.active())
        return;
    const QFont title = paper::font(14, true), heading = paper::font(11, true), body = paper::font(10),
                cell = paper::font(9), headFont = paper::font(9, true), small = paper::font(9);
    // Set before the first text so that it is in place for later pages. The first page bears the
    // title instead.
    pages.setPageHead([small](paper::Pages &p) {
        if (p.page() == 1)
            return;
        p.y += p.textAt(0, p.width(),
                        QCoreApplication::translate("ClassResults", "Итоги группы · страница %1").arg(p.page()), small,
                        QColor(64, 64, 64)) +
               20;
        p.rule(60);
    });
    pages.paragraph(QCoreApplication::translate("ClassResults", "Итоги группы: лабораторная работа «Код Хэмминга (7,4)»"), title, 40);
    pages.paragraph(QCoreApplication::translate("ClassResults", "Составлено %1; %2, версия %3. Каждая работа проверена заново по ключу варианта.")
                        .arg(dateText(made), QCoreApplication::translate("LabPaper", "Кодер и декодер кода Хэмминга"),
                             QLatin1String(programVersion::number)),
                    small, 100);

    // The table: the columns' headings, then a row a work, wrapped within
    // its cells, the heading again on every new page.
    const QStringList headings{QCoreApplication::translate("ClassResults", "№"),
                               QCoreApplication::translate("ClassResults", "Студент"),
                               QCoreApplication::translate("ClassResults", "Группа"),
                               QCoreApplication::translate("ClassResults", "Вар."),
                               taskHeading(0), taskHeading(1), taskHeading(2), taskHeading(3), taskHeading(4),
                               QCoreApplication::translate("ClassResults", "Баллы"),
                               QCoreApplication::translate("ClassResults", "Статус")};
    const double w = pages.width();
    // The 0 is the student column, which gets what the others leave. They take 4110 together, so a
    // page 8500 wide gives it 4390; the page must be clearly wider than 4110.
    std::vector<double> widths{280, 0, 650, 380, 220, 220, 220, 220, 220, 500, 1200};
    double used = 0;
    for (double x : widths)
        used += x;
    widths[1] = w - used;
    const double pad = 20;
    // Both branches must give 11 fields, one for each width: an unreadable row has its number, one
    // text, 8 blanks and the status.
    const auto fieldsOf = [](size_t n, const ClassRow &r) {
        QStringList f{QString::number(n)};
        if (!r.readable) {
            f << QStringLiteral("%1: %2").arg(text(r.file), text(r.student));
            for (int i = 0; i < 8; ++i)
                f << QString();
        } else {
            f << text(r.student) << (r.group.empty() ? QStringLiteral("—") : text(r.group))
              << (r.variant > 0 ? QString::number(r.variant) : QStringLiteral("—"));
            // A missing work has blank cells, so that it isn't read as a work with zero points.
            for (int p : r.taskPoints)
                f << (r.missing ? QString() : QString::number(p));
            f << (r.missing ? QString() : QStringLiteral("%1 (%2 %)").arg(r.score).arg(percent(r.score)));
        }
        f << statusText(r.status);
        return f;
    };
    // An unreadable file's row says why across the columns it has no
    // figures for.
    const auto widthOf = [&](const QStringList &f, qsizetype c, bool spans) {
        // A spanning text takes columns 1 to 9, with the status keeping its own. On a page 8500
        // wide that is 8500 - 280 - 1200 = 7020.
        double cw = widths[static_cast<size_t>(c)];
        if (spans && c == 1)
            for (qsizetype k = 2; k < f.size() - 1; ++k)
                cw += widths[static_cast<size_t>(k)];
        return cw;
    };
    // The tallest wrapped cell sets the row's height, plus padding above and below. It must use
    // the same widths as drawRow, or text would run over the row's line.
    const auto heightOf = [&](const QStringList &f, const QFont &font, bool spans = false) {
        double h = 0;
        for (qsizetype c = 0; c < f.size(); ++c)
            if (!(spans && c > 1 && c < f.size() - 1))
                h = std::max(h, paper::Pages::textHeight(f[c], font, widthOf(f, c, spans) - 2 * pad));
        return h + 2 * pad;
    };
    QPainter &p = pages.painter();
    // Draws at pages.y and moves it below the row. It doesn't check for room; the caller does that
    // first.
    const auto drawRow = [&](const QStringList &f, const QFont &font, const QColor &statusColour, bool shaded,
                             bool spans = false) {
        const double h = heightOf(f, font, spans);
        // Filled before the text, which it would otherwise cover, and started 2 lower to stay
        // clear of the line above.
        if (shaded)
            p.fillRect(QRectF(0, pages.y + 2, w, h - 2), QColor(238, 238, 238));
        double x = 0;
        // Each cell's text starts below the padding.
        pages.y += pad;
        for (qsizetype c = 0; c < f.size(); ++c) {
            if (!(spans && c > 1 && c < f.size() - 1))
                pages.textAt(x + pad, widthOf(f, c, spans) - 2 * pad, f[c], font,
                             c == f.size() - 1 ? statusColour : QColor(Qt::black));
            // Moves on by the plain column width even for skipped cells, so the status of a
            // spanning row still lands in its column.
            x += widths[static_cast<size_t>(c)];
        }
        // Back to the row's top, since h already includes both paddings.
        pages.y -= pad;
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(QPointF(0, pages.y + h), QPointF(w, pages.y + h));
        pages.y += h;
    };
    const auto drawHead = [&] {
        // Asks for twice the heading's height, to leave space for more than the heading alone.
        pages.keep(heightOf(headings, headFont) * 2);
        drawRow(headings, headFont, Qt::black, false);
        // A heavier line over the thin one that drawRow has just drawn at the same height.
        p.setPen(QPen(Qt::black, 8));
        p.drawLine(QPointF(0, pages.y), QPointF(w, pages.y));
    };
    drawHead();
    for (size_t i = 0; i < rows.size(); ++i) {
        const QStringList f = fieldsOf(i + 1, rows[i]);
        const bool spans = !rows[i].readable;
        // A row is never split: one that doesn't fit moves whole to a new page, under a fresh
        // heading.
        if (pages.y + heightOf(f, cell, spans) > pages.height()) {
            pages.newPage();
            drawHead();
        }
        drawRow(f, cell, statusInk(rows[i].status), i % 2 == 1, spans);
    }
    pages.y += 60;
    // The five names go in with one arg call, so a percent sign in a name can't be taken for a
    // place marker; the next call fills %6.
    pages.paragraph(QCoreApplication::translate("ClassResults", "Задания: 1 — %1; 2 — %2; 3 — %3; 4 — %4; 5 — %5. "
                                                                "В столбце задания — его верные ответы, баллы — из %6.")
                        .arg(taskName(Task::Encoding), taskName(Task::Prediction), taskName(Task::Decoding),
                             taskName(Task::WordLength), taskName(Task::TwoErrors))
                        .arg(kOutOf),
                    small, 160);

    // The distribution: how many got each score, as a count and a bar.
    const Distribution d = distribution(rows);
    const double line = QFontMetricsF(body).height() + 30;
    // Room for kOutOf + 1 bars, as scores start at 0, and two lines more for the heading.
    pages.keep(line * (kOutOf + 3));
    pages.paragraph(QCoreApplication::translate("ClassResults", "Распределение баллов (работ: %1)").arg(d.counted), heading, 60);
    // At least 1, so that the division below holds when no work was counted.
    const int most = std::max(1, *std::max_element(d.scores.begin(), d.scores.end()));
    const double label = 1400, bar = w - label - 600;
    for (int s = kOutOf; s >= 0; --s) {
        const int count = d.scores[static_cast<size_t>(s)];
        pages.textAt(0, label, QCoreApplication::translate("ClassResults", "%1 из %2").arg(s).arg(kOutOf), body);
        // The commonest score fills the whole bar width and the rest are in proportion: with most
        // 8, a count of 4 gets half. Starting from a double avoids integer division.
        const double length = bar * count / most;
        if (count > 0)
            p.fillRect(QRectF(label, pages.y + 25, length, line - 60), QColor(90, 90, 90));
        // The count stands just past its bar. The 600 kept free at the right holds the gap of 40
        // and the 500 of text after even the longest bar.
        pages.textAt(label + length + 40, 500, QString::number(count), body);
        pages.y += line;
    }
    pages.y += 100;
    pages.keep(line * (kTasks + 2));
    pages.paragraph(QCoreApplication::translate("ClassResults", "Доля группы, выполнившей задание верно"), heading, 60);
    for (int t = 0; t < kTasks; ++t) {
        const int right = d.taskRight[static_cast<size_t>(t)];
        // Rounded to a whole percent, 7 of 12 giving 58; with nothing counted the share is 0
        // instead of a division by zero.
        const int share = d.counted ? static_cast<int>(std::lround(100.0 * right / d.counted)) : 0;
        pages.textAt(0, w - 1400, QCoreApplication::translate("LabPaper", "Задание %1").arg(t + 1) + QStringLiteral(". ") + taskName(static_cast<Task>(t)), body);
        pages.textAt(w - 1400, 1400, QCoreApplication::translate("ClassResults", "%1 из %2 (%3 %)").arg(right).arg(d.counted).arg(share), body);
        pages.y += line;
    }
    pages.y += 100;
    pages.paragraph(QCoreApplication::translate("ClassResults", "В распределение и доли вошли прочитанные работы, по одной на студента "
                                                                "(более ранние файлы того же студента не учтены)."),
                    small);
}

QByteArray classPdf(const std::vector<ClassRow> &rows, const QDateTime &made)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The braces destroy the writer before the bytes are returned, while the buffer it writes
        // into still exists.
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QCoreApplication::translate("ClassResults", "Итоги группы"));
        pdf.setCreator(QCoreApplication::translate("LabPaper", "Кодер и декодер кода Хэмминга"));
        // Resolution and layout are set before painting starts, as the page's measures follow from
        // them. The margins leave 180 mm of the sheet's 210 mm width.
        pdf.setResolution(1200);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
        paintClass(pdf, rows, made);
    }
    return bytes;
}

} // namespace lab::classes
