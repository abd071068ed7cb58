/*
 * Tests how students' saved lab works become one table for a class, and how that table leaves the
 * program as CSV, PDF, command-line output and a desktop window. Small helpers answer a work at
 * fixed times and write it to disk; `Class` fills a temporary folder with them beside a roster,
 * and its `rows()` takes them through gather, parseRoster and settle, in that order. The resulting
 * rows go to `classCsv` or `classPdf`, and the CSV is read back by a reader written here, so the
 * writer isn't checked against itself. The command-line tests start the built program as a
 * separate process and compare its bytes with what the same calls give in this one. The desktop
 * test replaces the file dialogs with handlers and works on the window that opens.
 */
#include "file_trouble.h"
#include "fixture.h"

#include "app/language.h"
#include "lab/class_results.h"
#include "lab/class_table.h"
#include "lab/lab_paper.h"
#include "lab/class_window.h"
#include "lab/lab_screen.h"
#include "lab/lab_sign_in.h"
#include "lab/lab_work.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using lab::Part;
namespace classes = lab::classes;

// Minutes count from a fixed 10:00 UTC, so at(38) is 10:38 whatever the clock or time zone of the
// machine, and times in the CSV can be compared as exact text.
lab::Time at(int minute) { return lab::timeOf(QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC).addSecs(60 * minute)); }

// A work with every part answered from `minute` on: right, or wrong until
// its tries are used up; `parts` stops after that many parts.
lab::Work work(const QString &student, const QString &group, int variant, bool right, int minute = 1,
               int parts = lab::kPartCount, const QString &id = {})
{
    // The start is at(0) whatever `minute` says; only the answers move. Two works of one student
    // can therefore share a start and still differ in their last answer.
    lab::Work w(student.toStdString(), group.toStdString(), variant, at(0), id.toStdString());
    // `current()` decides what comes next. A right answer moves on at once, while a wrong one
    // brings the same part back until its tries are spent, so a wrong work takes more minutes than
    // a right one.
    while (const std::optional<Part> part = w.current()) {
        if (static_cast<int>(*part) >= parts)
            break;
        // The right answer is derived from the work's own key, so no variant needs a table of
        // answers here. Flipping the lowest bit of the first element is enough to make it wrong
        // and leaves its length as it was.
        std::vector<int> value = lab::rightAnswer(w.key(), *part);
        if (!right)
            value[0] ^= 1;
        // The minute advances with each try, not with each part. A right work begun at minute 30
        // gives its nine answers at 30 to 38.
        EXPECT_TRUE(w.answer(*part, value, at(minute++)));
    }
    return w;
}

// The assertion returns from this helper only: the calling test is marked as failed but carries on
// without the file.
void save(const lab::Work &w, const QString &path)
{
    QString problem;
    ASSERT_TRUE(lab::save(w, path, &problem)) << problem.toStdString();
}

// The work's file with its JSON changed by `edit`; the seal kept or dropped.
void saveEdited(const lab::Work &w, const QString &path, const std::function<void(QJsonObject &)> &edit)
{
    // The edit is made on the JSON text, past the `Work` class, so a seal left in place still
    // belongs to the old content. That is how a work altered by hand is imitated.
    QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(w.toJson())).object();
    edit(root);
    ASSERT_TRUE(writeFile(path, QJsonDocument(root).toJson()));
}

// A small RFC 4180 reader of the test's own: quoted fields with commas,
// doubled quotes and line breaks; lines end in CRLF.
std::vector<QStringList> readCsv(const QByteArray &bytes)
{
    // Decoded before parsing, so the loop walks over UTF-16 units and Cyrillic letters can't be
    // split.
    const QString text = QString::fromUtf8(bytes);
    std::vector<QStringList> lines;
    QStringList line;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // The doubled quote has to be tested before the single one, or the first quote of a
            // pair would close the field. The text "a""b" gives a"b: the pair adds one quote and
            // the extra step skips its second half.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            line << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            // A line is finished only here, on CR followed by LF outside quotes. A lone LF is kept
            // as part of the field, which is why a text with LF endings must be converted before
            // it is read.
            line << field;
            field.clear();
            lines.push_back(line);
            line.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Both checks look at what is left when the text ends: an open quote, or a line that was begun
    // and not closed by CRLF. Empty text passes both and gives no lines.
    EXPECT_FALSE(quoted) << "a quoted field is not closed";
    EXPECT_TRUE(line.isEmpty() && field.isEmpty()) << "the last line has no CRLF";
    return lines;
}

// The class: one work file of every kind a teacher meets, and its roster.
struct Class {
    // Removes the folder and its files when the `Class` goes, so paths taken from it are good only
    // while the object lives.
    QTemporaryDir dir;
    QString folder;
    QString roster;

    Class()
    {
        // A Cyrillic folder name, so the paths in the file column and on the command line go
        // through non-ASCII text too.
        folder = dir.filePath(QStringLiteral("ТМ-21"));
        QDir().mkpath(folder);
        const auto file = [this](const char *name) { return QDir(folder).filePath(QString::fromUtf8(name)); };
        save(work("Алексеев Антон", "ТМ-21", 3, true), file("alekseev.json"));
        save(work("Борисова Вера", "ТМ-21", 4, false), file("borisova.json"));
        // Stops after the first two of the nine parts, which earn 1 point in task 1 and 1 in task
        // 2: 2 of 9, shown as 22 percent.
        save(work("Васильев Глеб", "ТМ-21", 5, true, 1, 2), file("vasiliev.json"));
        // The name is changed after sealing and the old seal stays, so the row must be "changed".
        // It still shows the name now in the file.
        saveEdited(work("Григорьев Денис", "ТМ-22", 6, false), file("grigoriev.json"),
                   [](QJsonObject &o) { o.insert("student", "Григорьев Денис Ильич"); });
        // A version 1 file without a seal is a different case from a broken seal: it is expected
        // as "unsealed" and keeps its full points.
        saveEdited(work("Дмитриева Елена", "ТМ-22", 7, true), file("dmitrieva.json"), [](QJsonObject &o) {
            o.insert("version", 1);
            o.remove("seal");
        });
        // This work and the next differ in nothing but the student's name: variant, answers and
        // times agree. Both rows must be "copy", as nothing tells which came first.
        save(work("Егоров Жан", "ТМ-22", 8, true), file("egorov.json"));
        save(work("Жукова Зоя", "ТМ-22", 8, true), file("zhukova.json"));
        // The same student twice, the second time with extra spaces and the group in lower case.
        // The two must still be taken for one person: the earlier becomes "twice" and the later,
        // answered from minute 30, counts.
        save(work("Зайцев Игорь", "ТМ-22", 9, true, 1), file("zaitsev-1.json"));
        save(work("Зайцев  Игорь ", "тм-22", 9, true, 30), file("zaitsev-2.json"));
        // Variant 10 here against 11 in the roster, which gives "wrong-variant" once a roster is
        // used and "ok" without one.
        save(work("Иванова Ксения", "ТМ-22", 10, true), file("ivanova.json"));
        // JSON cut off in the middle gets a row of its own, while the text file after it must get
        // none.
        writeFile(file("broken.json"), "{\"format\": \"hamming-lab\", \"vers");
        writeFile(file("notes.txt"), "not a work file");
        roster = dir.filePath(QStringLiteral("roster.csv"));
        // Line endings are mixed and one name is quoted on purpose. The student with variant 12
        // has no file and becomes the "missing" row; the last line leaves the variant empty, so no
        // variant is compared for that student.
        writeFile(roster, "id,student,group,variant\r\n"
                          "1001,Алексеев Антон,ТМ-21,3\r\n"
                          "1002,Борисова Вера,ТМ-21,4\n"
                          "1003,\"Васильев Глеб\",ТМ-21,5\n"
                          "1010,Иванова Ксения,ТМ-22,11\n"
                          "1011,Кузнецов Лев,ТМ-21,12\n"
                          "alex@example.org,Зайцев Игорь,ТМ-22,\n");
    }

    // Reads the folder and the roster afresh on each call, so a test may ask for the rows with and
    // without the roster and neither result affects the other.
    std::vector<classes::ClassRow> rows(bool withRoster) const
    {
        classes::Gathered found = classes::gather({folder}, false);
        std::string problem;
        QFile f(roster);
        f.open(QIODevice::ReadOnly);
        const auto parsed = classes::parseRoster(f.readAll().toStdString(), &problem);
        EXPECT_TRUE(parsed) << problem;
        // `settle` works on the gathered rows in place: it sets their statuses and, given a
        // roster, fills in ids and adds rows for students without a file. A null roster leaves out
        // the last two and the variant check.
        classes::settle(found.rows, withRoster ? &*parsed : nullptr);
        return found.rows;
    }
};

// Holds no state. The tests build their own temporary folders, so files written in one can't turn
// up in another.
class ClassResults : public ::testing::Test {};

// A null `student` means the name isn't compared, since an unreadable row carries its reason in
// that cell. An empty `id` is still compared: it says that the roster gave none.
struct Expected {
    const char *student;
    const char *status;
    const char *tasks; // task1 ... task5, score, percent
    const char *id = "";
};

TEST_F(ClassResults, EveryKindOfWorkHasItsStatusAndPointsInTheCsvSortedByGroupAndStudent)
{
    const Class c;
    const QByteArray csv = classes::classCsv(c.rows(true));
    const std::vector<QStringList> lines = readCsv(csv);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().join(','),
              "id,student,group,variant,started,last_answer,task1,task2,task3,task4,task5,score,out_of,percent,status,file");
    // Unreadable first (no group), then ТМ-21 and ТМ-22 by name.
    const std::vector<Expected> expected{
        {nullptr, "unreadable", ",,,,,,"},
        {"Алексеев Антон", "ok", "1,3,2,1,2,9,100", "1001"},
        {"Борисова Вера", "ok", "0,0,0,0,0,0,0", "1002"},
        {"Васильев Глеб", "unfinished", "1,1,0,0,0,2,22", "1003"},
        {"Кузнецов Лев", "missing", ",,,,,,", "1011"},
        {"Григорьев Денис Ильич", "changed", "0,0,0,0,0,0,0"},
        {"Дмитриева Елена", "unsealed", "1,3,2,1,2,9,100"},
        {"Егоров Жан", "copy", "1,3,2,1,2,9,100"},
        {"Жукова Зоя", "copy", "1,3,2,1,2,9,100"},
        {"Зайцев Игорь", "twice", "1,3,2,1,2,9,100", "alex@example.org"},
        {"Зайцев  Игорь ", "ok", "1,3,2,1,2,9,100", "alex@example.org"},
        {"Иванова Ксения", "wrong-variant", "1,3,2,1,2,9,100", "1010"},
    };
    // One more line than expected rows, for the header. It has to stop the test, because the loop
    // below indexes `lines` by the expected rows.
    ASSERT_EQ(lines.size(), expected.size() + 1) << csv.toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        const QStringList &f = lines[i + 1];
        SCOPED_TRACE(f.join('|').toStdString());
        // Also a stop: the checks below reach up to column 15.
        ASSERT_EQ(f.size(), 16);
        EXPECT_EQ(f[14], expected[i].status);
        if (expected[i].student) {
            EXPECT_EQ(f[1], QString::fromUtf8(expected[i].student));
        }
        EXPECT_EQ(f[0], expected[i].id);
        // Joins the five tasks, the score and the percent, leaving out column 12, the maximum.
        // Seven empty cells join to six commas, which is what the missing and unreadable rows
        // expect.
        EXPECT_EQ(QStringList({f[6], f[7], f[8], f[9], f[10], f[11], f[13]}).join(','), expected[i].tasks);
        // A missing work still says "out of 9"; only the unreadable row leaves the maximum empty.
        EXPECT_EQ(f[12], f[14] == "unreadable" ? "" : "9");
        if (f[14] != "missing" && f[14] != "unreadable") {
            EXPECT_FALSE(f[4].isEmpty());
        }
    }
    // The unreadable row says why and where, and nothing else.
    EXPECT_TRUE(lines[1][1].contains("JSON")) << lines[1][1].toStdString();
    EXPECT_TRUE(lines[1][15].endsWith("broken.json"));
    // Times in ISO 8601, UTC; the later Зайцев answered last at 10:38.
    EXPECT_EQ(lines[11][4], "2026-12-15T10:00:00Z");
    // The second file's first answer is at minute 30 and its ninth at 38, while its start remains
    // 10:00.
    EXPECT_EQ(lines[11][5], "2026-12-15T10:38:00Z");
    EXPECT_EQ(lines[8][3], "8");
}

TEST_F(ClassResults, WithoutARosterNoneIsMissingOrOfTheWrongVariant)
{
    const Class c;
    // Keyed by the name exactly as the file has it. The two works of one student differ in spaces,
    // so they keep separate entries and the "twice" of the earlier isn't overwritten.
    std::map<std::string, std::string> status;
    for (const classes::ClassRow &r : c.rows(false))
        status[r.student] = classes::statusName(r.status);
    // Asked with `count`, because indexing the map would add the name.
    EXPECT_EQ(status.count("Кузнецов Лев"), 0u);
    EXPECT_EQ(status["Иванова Ксения"], "ok");
    EXPECT_EQ(status["Зайцев Игорь"], "twice");
}

TEST_F(ClassResults, TheCsvReadBackMatchesTheRosterOnIdThenOnNameAndGroup)
{
    const Class c;
    const std::vector<QStringList> lines = readCsv(classes::classCsv(c.rows(true)));
    QFile f(c.roster);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // `readCsv` ends lines at CRLF only and the roster mixes endings. Turning them all into LF
    // first keeps the second replacement from making CR CR LF out of those that were right.
    const std::vector<QStringList> roster = readCsv(f.readAll().replace("\r\n", "\n").replace("\n", "\r\n"));
    for (size_t r = 1; r < roster.size(); ++r) {
        const QStringList &who = roster[r];
        int byId = 0;
        // The replaced work carries the same id as the one that counts, so it is left out. Each
        // roster line then matches exactly one row, the student without a file through the
        // "missing" row.
        for (size_t i = 1; i < lines.size(); ++i)
            if (lines[i][0] == who[0] && lines[i][14] != "twice")
                ++byId;
        EXPECT_EQ(byId, 1) << who.join(',').toStdString();
    }
}

// The identity the student gave at sign-in is the row's id, the column a
// learning platform matches its users on; a work without one has none.
TEST(ClassTable, TheIdIsTheOneTheWorkFileHolds)
{
    QTemporaryDir dir;
    save(work(QStringLiteral("Петров Пётр"), QStringLiteral("ТМ-21"), 5, true, 1, lab::kPartCount,
              QStringLiteral("petrov@example.org")),
         dir.filePath(QStringLiteral("petrov.json")));
    save(work(QStringLiteral("Сидоров Иван"), QStringLiteral("ТМ-21"), 6, true), dir.filePath(QStringLiteral("sidorov.json")));
    // Neither a roster nor `settle` comes in here, so an id in the table can only have come from
    // the work file.
    const classes::Gathered found = classes::gather({dir.path()}, false);
    const std::vector<QStringList> lines = readCsv(classes::classCsv(found.rows));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1][0], QStringLiteral("petrov@example.org"));
    EXPECT_EQ(lines[1][1], QStringLiteral("Петров Пётр"));
    EXPECT_EQ(lines[2][0], QString());
}

TEST(ClassTable, CellsASpreadsheetWouldRunAsFormulasAreGuardedAndQuoted)
{
    // A leading =, +, -, @, tab or CR gets an apostrophe in front and quotes around it, even in a
    // harmless "-2". The same sign further in, as in "a=b", changes nothing. Commas, quotes and
    // line breaks need quoting alone, with inner quotes doubled.
    const struct {
        const char *cell, *written;
    } cases[] = {
        {"Иванов", "Иванов"},
        {"", ""},
        {"=1+2", "\"'=1+2\""},
        {"+7 900", "\"'+7 900\""},
        {"-2", "\"'-2\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tx", "\"'\tx\""},
        {"\rx", "\"'\rx\""},
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"a=b", "a=b"},
        {"ТМ-21", "ТМ-21"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(classes::csvCell(c.cell), c.written) << c.cell;
    // A row of such cells reads back to the guarded texts.
    classes::ClassRow r;
    // Three cells in one row: a formula, a guarded group with a comma in it, and a file name with
    // a line break, which must not split the row in two.
    r.student = "=cmd|' /C calc'!A0";
    r.group = "-ТМ,21";
    r.file = "a\r\nb.json";
    r.finished = true;
    const std::vector<QStringList> lines = readCsv(classes::classCsv({r}));
    ASSERT_EQ(lines.size(), 2u);
    // Reading takes away the CSV quoting but not the apostrophe: the guard is part of the cell's
    // text.
    EXPECT_EQ(lines[1][1], "'=cmd|' /C calc'!A0");
    EXPECT_EQ(lines[1][2], "'-ТМ,21");
    EXPECT_EQ(lines[1][15], "a\r\nb.json");
}

TEST(ClassTable, RostersThatCannotBeReadAreRefused)
{
    std::string problem;
    // Refused in turn: a quote that isn't closed, a header without a student column, and a variant
    // that is no number. An empty variant is another matter and is accepted in the roster of
    // `Class`.
    EXPECT_FALSE(classes::parseRoster("id,student\n1,\"open", &problem));
    EXPECT_FALSE(classes::parseRoster("id,name\n1,x\n", &problem));
    EXPECT_FALSE(classes::parseRoster("student,variant\nx,abc\n", &problem));
    // A UTF-8 byte order mark, capitals in the header, a comma inside a quoted name and a blank
    // last line are all accepted, and the blank line adds no student.
    const auto ok = classes::parseRoster("\xEF\xBB\xBF" "Student,Variant\n\"Ли, Ан\",7\n\n", &problem);
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->size(), 1u);
    EXPECT_EQ((*ok)[0].student, "Ли, Ан");
    EXPECT_EQ((*ok)[0].variant, 7);
}

TEST_F(ClassResults, ThePdfListsTheClassWithStatusesInWordsTheDistributionAndTheDate)
{
    const Class c;
    QTemporaryDir dir;
    // The date is passed in, not taken from the clock, so its wording in both languages can be
    // checked.
    const QDateTime made(QDate(2026, 12, 16), QTime(9, 30), Qt::UTC);
    for (const char *language : {"ru", "en"}) {
        useProgramTexts(QString::fromLatin1(language));
        const QByteArray pdf = classes::classPdf(c.rows(true), made);
        const QString path = dir.filePath(QStringLiteral("class.pdf"));
        ASSERT_TRUE(writeFile(path, pdf));
        QProcess p;
        // The dash sends the text to standard output. The test needs the pdftotext tool installed
        // and fails without it.
        p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.contains(QStringLiteral("Алексеев Антон")));
        EXPECT_TRUE(text.contains(QStringLiteral("Кузнецов Лев")));
        EXPECT_TRUE(text.contains(QStringLiteral("broken.json")));
        if (QLatin1String(language) == QLatin1String("ru")) {
            for (const char *words : {"Итоги группы", "не закончена", "изменена вне программы", "копия чужой работы",
                                      "работы нет", "не тот вариант", "Распределение баллов", "16 декабря 2026"})
                EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
        } else {
            for (const char *words : {"Class results", "unfinished", "changed outside", "copy of another",
                                      "no work", "wrong variant", "Distribution of scores", "16 December 2026"})
                EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
        }
    }
    // The language is set for the whole process, so it goes back to Russian for the tests that
    // follow.
    useProgramTexts(QStringLiteral("ru"));
}

// ---- The command line ------------------------------------------------------

struct Answer {
    // Stays -1 unless the program ended by itself, and so equals none of the statuses 0, 1 and 2
    // expected below.
    int status = -1;
    QByteArray out;
    QString err;
};

Answer run(const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display and no chosen Qt platform the command has to work as on a bare terminal.
    // LANGUAGE, LC_ALL and LC_MESSAGES go because they take precedence over LANG, which is set
    // next.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("ru_RU.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(HAMMING_PROGRAM), arguments);
    // A hanging program becomes a failure after a minute. `kill` only requests the end, so the
    // second wait lets the process finish before its object is destroyed.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "still running after 60 s: " << arguments.join(' ').toStdString();
        return {};
    }
    Answer r;
    // `exitCode()` means something only after a normal exit; a crash is reported as -1.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

TEST_F(ClassResults, TheCommandWritesCsvOrPdfAndAnswersWithItsExitStatus)
{
    const Class c;
    // Without --output the CSV goes to standard output.
    const Answer csv = run({"--class", c.folder, "--roster", c.roster});
    EXPECT_EQ(csv.status, 0) << csv.err.toStdString();
    // Compared byte for byte, so nothing else may be printed to standard output. The folder is
    // given in the same form both times, as its path appears in the file column.
    EXPECT_EQ(csv.out, classes::classCsv(c.rows(true)));
    const QString out = c.dir.filePath(QStringLiteral("итоги.csv"));
    EXPECT_EQ(run({"--class", c.folder, "--output", out}).status, 0);
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), classes::classCsv(c.rows(false)));
    const QString pdf = c.dir.filePath(QStringLiteral("итоги.pdf"));
    // Several files may follow --class in place of a folder, and the .pdf suffix alone selects the
    // format.
    EXPECT_EQ(run({"--class", QDir(c.folder).filePath("alekseev.json"), QDir(c.folder).filePath("ivanova.json"),
                   "--output", pdf}).status, 0);
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdfFile.read(5) == "%PDF-");

    const QString empty = c.dir.filePath(QStringLiteral("empty"));
    QDir().mkpath(empty);
    // Mistakes in what was asked for end with 2 and a message: no works in the folder, an unknown
    // suffix, --report beside --class, a roster without a class, a roster that doesn't exist and
    // one that isn't a roster. Failed writing ends with 1, as checked further down.
    const struct {
        QStringList args;
        int status;
    } refused[] = {
        {{"--class", empty}, 2},
        {{"--class", c.folder, "--output", c.dir.filePath("x.txt")}, 2},
        {{"--class", c.folder, "--report", "a.json"}, 2},
        {{"--roster", c.roster}, 2},
        {{"--class", c.folder, "--roster", c.dir.filePath("none.csv")}, 2},
        {{"--class", c.folder, "--roster", QDir(c.folder).filePath("broken.json")}, 2},
    };
    for (const auto &r : refused) {
        const Answer a = run(r.args);
        EXPECT_EQ(a.status, r.status) << r.args.join(' ').toStdString() << a.err.toStdString();
        EXPECT_FALSE(a.err.isEmpty());
    }

    // An output that cannot be written: status 1, nothing of it left, an
    // older file as it was.
    const QString locked = lockedFolder(c.dir.path());
    const Answer cannot = run({"--class", c.folder, "--output", QDir(locked).filePath("class.csv")});
    EXPECT_EQ(cannot.status, 1);
    EXPECT_FALSE(QFileInfo::exists(QDir(locked).filePath("class.csv")));
    // The missing folder isn't created for the output; this counts as failed writing.
    EXPECT_EQ(run({"--class", c.folder, "--output", c.dir.filePath("nowhere/class.pdf")}).status, 1);
    {
        const QString kept = c.dir.filePath(QStringLiteral("kept.csv"));
        ASSERT_TRUE(writeFile(kept, "older"));
        // Listed once the older file exists, so an equal list afterwards shows that the failed run
        // left no partial or temporary file beside it.
        const QStringList before = QDir(c.dir.path()).entryList(QDir::Files);
        // Lives to the end of the block, so it covers the run started below and is gone before the
        // test ends.
        FullDisk full;
        EXPECT_EQ(run({"--class", c.folder, "--output", kept}).status, 1);
        QFile k(kept);
        ASSERT_TRUE(k.open(QIODevice::ReadOnly));
        EXPECT_EQ(k.readAll(), "older");
        EXPECT_EQ(QDir(c.dir.path()).entryList(QDir::Files), before);
    }
}

// ---- Files that are no work ------------------------------------------------

TEST_F(ClassResults, BrokenFilesGiveTheirUnreadableRowOrAreSkippedAndNoneIsChanged)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    const lab::Work good = work("Лебедева Мария", "ТМ-21", 2, true);
    const QByteArray sealed = QByteArray::fromStdString(good.toJson());
    QJsonObject later = QJsonDocument::fromJson(sealed).object();
    // The seal is removed along with the version change, and the expected reason names version 9,
    // so the version itself must be what turns the file away.
    later.insert("version", 9);
    later.remove("seal");
    const QByteArray future = QJsonDocument(later).toJson();
    // 10 MiB of bytes that aren't JSON. The expected reason speaks of size, so the file has to be
    // refused for its length and not for its content.
    QByteArray noise(10 << 20, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919) >> 3);
    struct Case {
        QString name;
        QByteArray bytes;
        const char *why; // in the row's student cell, empty: a readable work
    };
    const std::vector<Case> cases{
        {QStringLiteral("truncated.json"), sealed.left(sealed.size() / 2), "JSON"},
        {QStringLiteral("text.json"), "Иванов, 9 баллов", "JSON"},
        {QStringLiteral("other.json"), "{\"format\": \"something\", \"version\": 2}", "другого формата"},
        {QStringLiteral("future.json"), future, "версия файла 9"},
        {QStringLiteral("noise.json"), noise, "велик"},
        {QStringLiteral("имя\nс переводом строки.json"), sealed, ""},
        {QStringLiteral("Лебедева.json"), sealed, ""},
    };
    // What was written, kept by name to compare with the files after both passes.
    std::map<QString, QByteArray> before;
    for (const Case &c : cases) {
        ASSERT_TRUE(writeFile(d.filePath(c.name), c.bytes));
        before[c.name] = c.bytes;
    }
    d.mkdir(QStringLiteral("x.json"));
    // A link to itself, which can't be opened at all.
    ASSERT_TRUE(QFile::link(QStringLiteral("loop.json"), d.filePath(QStringLiteral("loop.json"))));
    d.mkdir(QStringLiteral("sub"));
    // Leads from the subfolder back to the folder being read. A recursive pass that follows it
    // must neither go round without end nor list the same files again.
    ASSERT_TRUE(QFile::link(QStringLiteral(".."), d.filePath(QStringLiteral("sub/up"))));
    // Opening a pipe for reading waits until something writes to it, and nothing does here. The
    // pipe must get its unreadable row without the pass hanging.
    ASSERT_TRUE(mkfifo(d.filePath(QStringLiteral("pipe.json")).toLocal8Bit().constData(), 0600) == 0);
    // Permission bits don't stop root from reading, so the locked file is made and counted only
    // for other users.
    const bool root = geteuid() == 0;
    if (!root) {
        ASSERT_TRUE(writeFile(d.filePath(QStringLiteral("locked.json")), sealed));
        QFile::setPermissions(d.filePath(QStringLiteral("locked.json")), {});
    }

    // Both passes must find the same files: the seven cases, the link and the pipe, and the locked
    // file unless run as root, so ten rows or nine.
    for (bool recursive : {false, true}) {
        const classes::Gathered found = classes::gather({dir.path()}, recursive);
        // Maps a file name to its reason, empty for a readable work. A file listed twice would
        // fall into one entry, so duplicates show up only in the row count below.
        std::map<QString, std::string> why;
        for (const classes::ClassRow &r : found.rows)
            why[QFileInfo(QString::fromStdString(r.file)).fileName()] = r.readable ? std::string() : r.student;
        for (const Case &c : cases) {
            ASSERT_TRUE(why.count(c.name)) << c.name.toStdString();
            EXPECT_TRUE(QString::fromStdString(why[c.name]).contains(QString::fromUtf8(c.why)))
                << c.name.toStdString() << ": " << why[c.name];
            // Needed beside the check above, because every text contains the empty one: this is
            // what proves that the two good files were read and the others were not.
            EXPECT_EQ(why[c.name].empty(), std::string(c.why).empty());
        }
        EXPECT_FALSE(why["loop.json"].empty());
        EXPECT_FALSE(why["pipe.json"].empty());
        if (!root) {
            EXPECT_FALSE(why["locked.json"].empty());
        }
        // Every file once, however many ways lead to it.
        EXPECT_EQ(found.rows.size(), cases.size() + 2 + (root ? 0 : 1));
        // A folder named like a work file is passed over with a note, or
        // looked into with --recursive.
        EXPECT_EQ(found.notes.size(), recursive ? 0 : 1) << found.notes.join('\n').toStdString();
    }
    for (const Case &c : cases) {
        QFile f(d.filePath(c.name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll() == before[c.name]) << c.name.toStdString();
    }
}

// ---- From the desktop -------------------------------------------------------

class ClassWindow : public ProgramTest {
protected:
    void SetUp() override
    {
        // Comes before the base set-up, so that what runs there already finds the test's own data
        // folder.
        useOwnDataFolder();
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        // The handlers hold references to the test's local variables, which are gone by now, so
        // they are removed before the base class tears down.
        setFolderHandler({});
        setSaveFileHandler({});
        ProgramTest::TearDown();
    }
};

TEST_F(ClassWindow, TheSignInPagesButtonShowsTheFoldersTableSortableAndSavedAsCsvOrPdf)
{
    const Class c;
    reach(FormLab);
    LabScreen &lab = program->lab();
    QString asked;
    // Stands in for the folder dialog: it notes the folder offered as the start and answers with
    // the class folder.
    setFolderHandler([&](QWidget *, const QString &, const QString &start, const QStringList &) {
        asked = start;
        return c.folder;
    });
    click(lab.signIn->classButton);
    EXPECT_FALSE(asked.isEmpty());
    // The window is looked up among the children of the lab screen, so it has to be created as one
    // of them.
    auto *window = lab.findChild<ClassResultsWindow *>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(messages.empty());
    // The class's order, each status in words.
    QAbstractItemModel *shown = window->table->model();
    // Eleven work files and no roster, so there is no "missing" row; the text file isn't counted.
    ASSERT_EQ(shown->rowCount(), 11);
    const auto cell = [shown](int row, int column) { return shown->index(row, column).data().toString(); };
    EXPECT_EQ(cell(1, 0), QStringLiteral("Алексеев Антон"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("сдана"));
    EXPECT_EQ(cell(0, 3), QStringLiteral("не читается"));
    // A click on "Баллы" sorts by the score as a number, lowest first.
    const int scoreColumn = 9;
    ASSERT_EQ(shown->headerData(scoreColumn, Qt::Horizontal).toString(), QStringLiteral("Баллы"));
    window->table->sortByColumn(scoreColumn, Qt::AscendingOrder);
    std::vector<int> scores;
    // Read in the order shown. The unreadable row has no score and is passed over, as its empty
    // cell would turn into 0.
    for (int r = 0; r < shown->rowCount(); ++r)
        if (!cell(r, scoreColumn).isEmpty())
            scores.push_back(cell(r, scoreColumn).toInt());
    EXPECT_TRUE(std::is_sorted(scores.begin(), scores.end()));
    EXPECT_EQ(scores.front(), 0);
    EXPECT_EQ(scores.back(), 9);

    // "Сохранить…" writes what the command line writes, CSV or PDF by the
    // name's suffix.
    QTemporaryDir out;
    for (const char *name : {"итоги.csv", "итоги.pdf"}) {
        const QString path = out.filePath(QString::fromUtf8(name));
        // Returns the first filter offered for either name, so the format has to follow the suffix
        // of the path.
        setSaveFileHandler([&](QWidget *, const QString &, const QString &, const QStringList &filters, const QString &) {
            return SaveFileChoice{path, filters.first()};
        });
        click(window->saveButton);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = f.readAll();
        if (path.endsWith(".csv")) {
            // Compared with the window's own rows, so the sorting by score done above must not
            // change what is saved.
            EXPECT_EQ(bytes, classes::classCsv(window->rows()));
        } else {
            EXPECT_TRUE(bytes.startsWith("%PDF-"));
        }
    }
    // A folder without work files: a message, no window.
    window->close();
    QTemporaryDir empty;
    setFolderHandler([&](QWidget *, const QString &, const QString &, const QStringList &) { return empty.path(); });
    click(lab.signIn->classButton);
    // `messages` was empty until here, so the one entry comes from the folder without works.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages.front().contains(QStringLiteral("нет файлов работ")));
}

} // namespace
