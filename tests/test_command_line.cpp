#include "app/command_line.h"
#include "app/program.h"
#include "app/single_instance.h"
#include "file_trouble.h"
#include "lab/lab_paper.h"
#include "lab/lab_sign_in.h"
#include "lab/lab_task_page.h"
#include "lab/lab_work.h"
#include "screen/lesson_scenario.h"
#include "screen/messages.h"
#include "encoder/encoder_screen.h"
#include "version/version.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Answer {
    int status = -1;
    QString out, err;
};

// The program started as from a terminal over ssh: no display and no
// platform chosen, so anything that reaches for the window system fails.
// The user-interface language is the C locale's unless `locale` sets
// variables ("LANG=de_DE.UTF-8").
Answer run(const QStringList &arguments, const QStringList &locale = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    for (const QString &variable : locale)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(HAMMING_PROGRAM), arguments);
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "still running after 15 s: " << arguments.join(' ').toStdString();
        return {};
    }
    Answer r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

const QString kVersionLine = QStringLiteral("hamming %1\n").arg(QLatin1String(programVersion::number));

TEST(CommandLine, VersionPrintsNameAndTheOneVersionNumberAndExits)
{
    for (const QStringList &args : {QStringList{"--version"}, QStringList{"-v"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Answer r = run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, kVersionLine);
        EXPECT_EQ(r.err, QString());
    }
}

TEST(CommandLine, HelpPrintsUsageAndOptionsAndExits)
{
    const Answer r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Запуск: hamming "))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral(" [параметры] [ФАЙЛ]\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("--lab")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("Кодер и декодер кода Хэмминга")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("-h, --help")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("-v, --version")));
    // Qt's window-system options are taken quietly, not advertised.
    EXPECT_FALSE(r.out.contains(QStringLiteral("platform")));
    EXPECT_EQ(r.err, QString());
    EXPECT_EQ(run({"-h"}).out, r.out);
}

// With the program in Russian, the help and the errors are Russian
// throughout: no Latin word but the options' names, the program's name and
// the few names written so everywhere (the languages ru and en, PDF, CSV)
// and the class list's column names, which are data.
TEST(CommandLine, RussianHelpAndErrorsHaveNoEnglishWords)
{
    const QRegularExpression options(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*"));
    const QRegularExpression latin(QStringLiteral("[A-Za-z]+"));
    const QStringList allowed{"hamming", "ru", "en", "PDF", "pdf", "CSV", "csv", "id", "student", "group", "variant"};
    for (const QStringList &args : {QStringList{"--help"}, QStringList{"--bogus"}, QStringList{"--scale"},
                                    QStringList{"первый.json", "второй.json"}, QStringList{"--lab=1"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Answer r = run(args);
        QString text = r.out + r.err;
        text.remove(options);
        for (const QString &quoted : args)
            text.remove(quoted.section(QLatin1Char('='), 0, 0).remove(QLatin1Char('-')));
        QRegularExpressionMatchIterator words = latin.globalMatch(text);
        while (words.hasNext()) {
            const QString word = words.next().captured();
            EXPECT_TRUE(allowed.contains(word)) << "\"" << word.toStdString() << "\" in\n" << (r.out + r.err).toStdString();
        }
    }
}

// A wrong option or a stray argument: one line naming it, one line with the
// hint, nothing on standard output, status 2.
TEST(CommandLine, WrongArgumentsAreRefusedWithTheHelpHint)
{
    const struct {
        QStringList args;
        const char *error;
    } cases[] = {
        {{"--bogus"}, "Неизвестный параметр «bogus»."},
        {{"-x"}, "Неизвестный параметр «x»."},
        {{"--help-all"}, "Неизвестный параметр «help-all»."},
        {{"--version", "--colour"}, "Неизвестный параметр «colour»."},
        {{"a.json", "b.json"}, "Лишний аргумент «b.json»."},
        {{"--answer-key", "1", "a.json"}, "Лишний аргумент «a.json»."},
        {{"--scale"}, "Не указано значение после «--scale»."},
        {{"--lab=yes"}, "Лишнее значение после «--lab»."},
        // A scale that is no number from 1 to 3 is refused in Russian.
        {{"--scale", "abc"}, "Неверный масштаб «abc»: нужно число от 1 до 3, например 1,5."},
        {{"--scale", "0"}, "Неверный масштаб «0»: нужно число от 1 до 3, например 1,5."},
        {{"--scale=10"}, "Неверный масштаб «10»: нужно число от 1 до 3, например 1,5."},
        {{"--scale", "0,99"}, "Неверный масштаб «0,99»: нужно число от 1 до 3, например 1,5."},
        {{"--scale", "3.01"}, "Неверный масштаб «3.01»: нужно число от 1 до 3, например 1,5."},
        {{"--scale", "1,2,5"}, "Неверный масштаб «1,2,5»: нужно число от 1 до 3, например 1,5."},
        {{"--scale", "1,5.0"}, "Неверный масштаб «1,5.0»: нужно число от 1 до 3, например 1,5."},
        {{"--scale", "nan"}, "Неверный масштаб «nan»: нужно число от 1 до 3, например 1,5."},
        {{"--lab", "--variant", "0"}, "Неверный вариант «0»: нужно целое число от 1 до 99."},
        {{"--variant", "100"}, "Неверный вариант «100»: нужно целое число от 1 до 99."},
        {{"--lab", "--variant=abc"}, "Неверный вариант «abc»: нужно целое число от 1 до 99."},
        {{"--variant", "7.5"}, "Неверный вариант «7.5»: нужно целое число от 1 до 99."},
        {{"--lab", "a.json", "b.json"}, "Лишний аргумент «b.json»."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Answer r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, QString());
        EXPECT_EQ(r.err, QStringLiteral("hamming: %1\nСправка о параметрах: «hamming --help».\n")
                             .arg(QString::fromUtf8(c.error)));
    }
}

// A file is a lab work to take up, with --lab or alone, as the desktop
// passes the file a double click opens.
TEST(CommandLine, AFileOpensTheLabWithIt)
{
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("lab-07.json"));
    for (const QStringList &args : {QStringList{"lab-07.json"}, QStringList{"--lab", "lab-07.json"},
                                    QStringList{"lab-07.json", "--lab"}, QStringList{"--variant", "7", file}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CommandLine asked = answerCommandLine(QStringList{QStringLiteral("hamming")} + args);
        EXPECT_FALSE(asked.exitStatus.has_value());
        EXPECT_TRUE(asked.lab);
        EXPECT_EQ(asked.labFile, file);
    }
    const CommandLine none = answerCommandLine({QStringLiteral("hamming")});
    EXPECT_FALSE(none.lab);
    EXPECT_EQ(none.labFile, QString());
}

// The student's fields of the lab's first page, the optional record book
// number or e-mail among them, each opening the lab.
TEST(CommandLine, TheStudentsFieldsOpenTheLab)
{
    const CommandLine asked = answerCommandLine({QStringLiteral("hamming"), QStringLiteral("--student"), QStringLiteral("Пётр"),
                                                 QStringLiteral("--group"), QStringLiteral("ТМ-31"), QStringLiteral("--student-id"),
                                                 QStringLiteral("petr@example.org")});
    EXPECT_TRUE(asked.lab);
    EXPECT_EQ(asked.student, QStringLiteral("Пётр"));
    EXPECT_EQ(asked.group, QStringLiteral("ТМ-31"));
    EXPECT_EQ(asked.studentId, QStringLiteral("petr@example.org"));
    EXPECT_TRUE(answerCommandLine({QStringLiteral("hamming"), QStringLiteral("--student-id=123456")}).lab);
}

// A lesson scenario alone (*.hamming, or JSON of its format under any name)
// opens as the lesson; any other file, or a scenario with --lab, is a work.
TEST(CommandLine, AScenarioFileOpensAsTheLesson)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString named = dir.filePath(QStringLiteral("урок.hamming"));
    const QString json = dir.filePath(QStringLiteral("урок.json"));
    const QString work = dir.filePath(QStringLiteral("lab-07.json"));
    for (const auto &[path, bytes] : {std::pair{json, QByteArray("{\"version\": 1, \"format\": \"hamming-lesson\"}")},
                                      std::pair{work, QByteArray("{\"format\": \"hamming-lab\"}")}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    for (const QString &lesson : {named, json}) {
        const CommandLine asked = answerCommandLine({QStringLiteral("hamming"), lesson});
        EXPECT_FALSE(asked.exitStatus.has_value());
        EXPECT_FALSE(asked.lab);
        EXPECT_EQ(asked.lessonFile, lesson);
        EXPECT_EQ(asked.labFile, QString());
    }
    const CommandLine lab = answerCommandLine({QStringLiteral("hamming"), work});
    EXPECT_TRUE(lab.lab);
    EXPECT_EQ(lab.labFile, work);
    EXPECT_EQ(lab.lessonFile, QString());
    const CommandLine asLab = answerCommandLine({QStringLiteral("hamming"), QStringLiteral("--lab"), named});
    EXPECT_TRUE(asLab.lab);
    EXPECT_EQ(asLab.labFile, named);
    EXPECT_EQ(asLab.lessonFile, QString());
    // The help names both kinds of file.
    const Answer help = run({QStringLiteral("--help")});
    EXPECT_TRUE(help.out.contains(QStringLiteral("*.hamming"))) << help.out.toStdString();
}

// A scale is written with a decimal point or with the decimal comma of a
// Russian keyboard; the bounds 1 and 3 are taken.
TEST(CommandLine, ScaleTakesADecimalPointOrComma)
{
    const struct {
        const char *text;
        double factor;
    } cases[] = {
        {"1,5", 1.5}, {"1.5", 1.5}, {"1", 1.0}, {"3", 3.0}, {"3,0", 3.0}, {"2,25", 2.25}, {" 1,75 ", 1.75},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const CommandLine asked =
            answerCommandLine({QStringLiteral("hamming"), QStringLiteral("--scale"), QString::fromUtf8(c.text)});
        EXPECT_FALSE(asked.exitStatus.has_value());
        EXPECT_EQ(asked.scale, c.factor);
    }
    EXPECT_EQ(answerCommandLine({QStringLiteral("hamming"), QStringLiteral("--scale=1,5")}).scale, 1.5);
    EXPECT_EQ(answerCommandLine({QStringLiteral("hamming")}).scale, 1.0);
}

// The language of the answers: the system's user-interface language, Russian
// for Russian and for none, English for any other; --lang overrides it.
TEST(CommandLine, LanguageFollowsTheLocaleUnlessLangChooses)
{
    const QString russian = QStringLiteral("Кодер и декодер кода Хэмминга: учебный тренажёр");
    const QString english = QStringLiteral("Hamming Code Encoder and Decoder: a teaching simulator");
    const struct {
        QStringList locale;
        QStringList args;
        bool english;
    } cases[] = {
        {{}, {}, false},
        {{"LANG="}, {}, false},
        {{"LANG=POSIX"}, {}, false},
        {{"LANG=ru_RU.UTF-8"}, {}, false},
        {{"LANG=de_DE.UTF-8"}, {}, true},
        {{"LANG=en_GB.UTF-8"}, {}, true},
        {{"LANG=en_US.UTF-8", "LC_ALL=ru_RU.UTF-8"}, {}, false},
        {{"LANG=ru_RU.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"}, {}, true},
        {{"LANG=ru_RU.UTF-8", "LANGUAGE=en_US:ru"}, {}, true},
        {{"LANG=C", "LANGUAGE=en_US"}, {}, false}, // LANGUAGE counts only with a locale set
        {{"LANG=ru_RU.UTF-8"}, {"--lang", "en"}, true},
        {{"LANG=de_DE.UTF-8"}, {"--lang=ru"}, false},
        {{}, {"--lang", "ru", "--lang", "en"}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.locale + c.args).join(' ').toStdString());
        const Answer r = run(c.args + QStringList{"--help"}, c.locale);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.out.contains(c.english ? english : russian)) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(c.english ? QStringLiteral("--lang <language>") : QStringLiteral("--lang <язык>")));
        EXPECT_TRUE(r.out.startsWith(c.english ? QStringLiteral("Usage: ") : QStringLiteral("Запуск: ")));
    }
    // Errors speak the language too.
    EXPECT_EQ(run({"--lang", "en", "--scale", "5"}).err,
              QStringLiteral("hamming: Wrong scale '5': a number from 1 to 3 is needed, such as 1.5.\n"
                             "Try 'hamming --help' for more information.\n"));
    EXPECT_EQ(run({"--variant", "0"}, {"LANG=de_DE.UTF-8"}).err,
              QStringLiteral("hamming: Wrong variant '0': a whole number from 1 to 99 is needed.\n"
                             "Try 'hamming --help' for more information.\n"));
}

// A language other than ru and en: one line naming both, before any window.
TEST(CommandLine, UnknownLanguageIsRefused)
{
    for (const QStringList &args : {QStringList{"--lang", "de"}, QStringList{"--lang=EN"}, QStringList{"--lang", ""},
                                    QStringList{"--lang"}, QStringList{"--lab", "--lang", "fr"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Answer r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, QString());
        // The value as written: after "=", or the next argument, or none.
        const QString value =
            args.last().startsWith(QLatin1String("--lang")) ? args.last().section('=', 1) : args.last();
        EXPECT_EQ(r.err, QStringLiteral("hamming: Неизвестный язык «%1»: укажите ru (русский) или en (английский).\n"
                                        "Справка о параметрах: «hamming --help».\n")
                             .arg(value));
    }
    // In the system's language when that is another.
    EXPECT_EQ(run({"--lang", "de"}, {"LANG=en_GB.UTF-8"}).err,
              QStringLiteral("hamming: Unknown language 'de': use ru (Russian) or en (English).\n"
                             "Try 'hamming --help' for more information.\n"));
}

// Options that Qt's application object reads for itself are no errors.
TEST(CommandLine, QtWindowSystemOptionsPassThrough)
{
    for (const QStringList &args : {QStringList{"-platform", "offscreen", "--version"},
                                    QStringList{"-style=Fusion", "-reverse", "--version"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Answer r = run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, kVersionLine);
        EXPECT_EQ(r.err, QString());
    }
}

// The names the desktop knows the program by, on the application object.
TEST(CommandLine, IdentityIsSetOnTheApplicationObject)
{
    setProgramIdentity();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("hamming"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QLatin1String(programVersion::number));
    EXPECT_FALSE(QCoreApplication::organizationName().isEmpty());
    // The name of the installed menu entry, so the desktop ties the windows to it.
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(HAMMING_APP_ID));
}

// ---- Paper without a window ---------------------------------------------------

const QString kHint = QStringLiteral("\nСправка о параметрах: «hamming --help».\n");

TEST(CommandLinePaper, AnswerKeyAsTextGoesToStandardOutput)
{
    const Answer r = run({"--answer-key", "3,7,12"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, lab::keyText({3, 7, 12}));
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("variant\tinfo\tcheck_bits\tcode_word\tprediction_1\tprediction_2\t"
                                                "prediction_3\treceived\terror_position\tsyndrome\tmemory\tdecoder_steps\t")));
}

TEST(CommandLinePaper, BadArgumentsAreRefusedWithOneLineAndTheHint)
{
    const QString range = QStringLiteral("нужны номера от 1 до 99, например 1-30 или 3,7,12.");
    const struct {
        QStringList args;
        QString error;
    } cases[] = {
        {{"--answer-key", "0-5"}, QStringLiteral("Неверные варианты «0-5»: ") + range},
        {{"--answer-key", "5-1"}, QStringLiteral("Неверные варианты «5-1»: диапазон 5-1 идёт назад, нужно 1-5.")},
        {{"--answer-key", "1-1000"}, QStringLiteral("Неверные варианты «1-1000»: ") + range},
        {{"--answer-key", "x"}, QStringLiteral("Неверные варианты «x»: ") + range},
        {{"--answer-key", ""}, QStringLiteral("Неверные варианты «»: ") + range},
        {{"--answer-key"}, QStringLiteral("Не указано значение после «--answer-key».")},
        {{"--output", "key.pdf"}, QStringLiteral("--output пишет отчёт (--report) или ключ (--answer-key).")},
        {{"--answer-key", "1-3", "--output", ""}, QStringLiteral("Не указано имя файла для --output.")},
        {{"--answer-key", "1", "--report", "w.json"}, QStringLiteral("Укажите что-то одно: --report или --answer-key.")},
        {{"--report", ""}, QStringLiteral("Не указан файл работы для --report.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Answer r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, QString());
        EXPECT_EQ(r.err, QStringLiteral("hamming: ") + c.error + kHint);
    }
}

// A work file that cannot be taken up is a bad argument: named with its
// problem, status 2, nothing written.
TEST(CommandLinePaper, AWorkFileThatCannotBeTakenUpIsNamed)
{
    QTemporaryDir dir;
    const QString noise = dir.filePath("noise.json");
    {
        QFile f(noise);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a lab at all");
    }
    for (const QString &file : {dir.filePath("missing.json"), noise, dir.path()}) {
        SCOPED_TRACE(file.toStdString());
        const Answer r = run({"--report", file, "--output", dir.filePath("r.pdf")});
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("hamming: Файл работы «%1» не удаётся открыть: ").arg(file)))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith(kHint));
        EXPECT_EQ(r.err.count('\n'), 2);
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("r.pdf")));
    }
}

// A work file changed outside the program: status 3, with its report saying
// so on every page where its content still makes a work, none otherwise; the
// file stays as it was. One of the first format is reported without a seal.
TEST(CommandLinePaper, AChangedWorkFileIsReportedAsChanged)
{
    QTemporaryDir dir;
    lab::Work work("Сидоров Иван", "ТМ-23", 40, lab::now());
    for (lab::Part p : {lab::Part::CheckBits, lab::Part::Prediction1, lab::Part::Prediction2, lab::Part::Prediction3,
                        lab::Part::Syndrome, lab::Part::Memory, lab::Part::WordLength})
        work.answer(p, lab::rightAnswer(work.key(), p), lab::now());
    const QByteArray sealed = QByteArray::fromStdString(work.toJson());
    QByteArray renamed = sealed, otherVariant = sealed, firstFormat = sealed;
    renamed.replace("Сидоров Иван", "Сидоров Пётр");
    otherVariant.replace("\"variant\": 40", "\"variant\": 41");
    firstFormat.replace("\"version\": 2", "\"version\": 1");
    firstFormat.replace(firstFormat.indexOf("\"seal\""), firstFormat.indexOf('\n', firstFormat.indexOf("\"seal\"")) + 1 - firstFormat.indexOf("\"seal\""), "");
    const auto textOf = [](const QString &pdf) {
        QProcess p;
        p.start("pdftotext", {pdf, "-"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const struct {
        const char *what;
        QByteArray bytes;
        int status;
        bool report;
        const char *every; // on every page of the report
    } cases[] = {
        {"a changed name", renamed, 3, true, "Файл работы изменён вне программы"},
        {"a changed variant", otherVariant, 3, false, ""},
        {"the first format", firstFormat, 0, true, "без печати"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.bytes, sealed);
        const QString file = dir.filePath("work.json"), pdf = dir.filePath("report.pdf");
        QFile::remove(pdf);
        ASSERT_TRUE(writeFile(file, c.bytes));
        const Answer r = run({"--report", file, "--output", pdf});
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        if (c.status == 3) {
            EXPECT_TRUE(r.err.contains(QStringLiteral("«%1» изменён вне программы").arg(file))) << r.err.toStdString();
        }
        ASSERT_EQ(QFileInfo::exists(pdf), c.report);
        if (c.report) {
            const QStringList pages = textOf(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
            ASSERT_GE(pages.size(), 2);
            for (const QString &page : pages) {
                if (!page.trimmed().isEmpty()) {
                    EXPECT_TRUE(page.contains(QString::fromUtf8(c.every))) << page.toStdString();
                }
            }
        }
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll() == c.bytes) << "byte for byte as it was";
    }
}

TEST(CommandLinePaper, ReportAndKeyPdfsAreWritten)
{
    QTemporaryDir dir;
    lab::Work work("Сидоров Иван", "ТМ-23", 40, lab::now());
    work.answer(lab::Part::CheckBits, lab::rightAnswer(work.key(), lab::Part::CheckBits), lab::now());
    const QString file = dir.filePath("work.json");
    QString problem;
    ASSERT_TRUE(lab::save(work, file, &problem)) << problem.toStdString();

    const auto textOf = [](const QString &pdf) {
        QProcess p;
        p.start("pdftotext", {pdf, "-"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    Answer r = run({"--report", file, "--output", dir.filePath("report.pdf")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(textOf(dir.filePath("report.pdf")).contains("Сидоров Иван"));
    // Without --output, beside the work file.
    r = run({"--report", file});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("work.pdf")).size() > 1000);
    // Without a window too, the report speaks the language asked for.
    r = run({"--lang", "en", "--report", file, "--output", dir.filePath("english.pdf")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    const QString english = textOf(dir.filePath("english.pdf"));
    EXPECT_TRUE(english.contains("Report on the lab work")) << english.toStdString();
    EXPECT_TRUE(english.contains("Total score: 1 of 9.")) << english.toStdString();
    EXPECT_FALSE(english.contains("Отчёт")) << english.toStdString();

    r = run({"--answer-key", "1-30", "--output", dir.filePath("key.pdf")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString());
    EXPECT_TRUE(textOf(dir.filePath("key.pdf")).contains(lab::keyFields(30)[3]));
}

// An output that cannot be written: one line naming the file, status 1, no
// file left behind.
TEST(CommandLinePaper, AFailedWriteNamesTheFile)
{
    QTemporaryDir dir;
    const QString locked = lockedFolder(dir.path());
    for (const QString &out : {dir.filePath("missing/key.pdf"), locked + "/key.pdf", QStringLiteral("/dev/full")}) {
        SCOPED_TRACE(out.toStdString());
        const Answer r = run({"--answer-key", "1-3", "--output", out});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("hamming: Не удаётся записать файл «%1»: ").arg(out)))
            << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1);
        EXPECT_EQ(r.out, QString());
        if (out != QStringLiteral("/dev/full")) {
            EXPECT_FALSE(QFileInfo::exists(out));
        }
    }
    EXPECT_TRUE(QDir(locked).entryList(QDir::Files).isEmpty() || locked == QStringLiteral("/proc"));
}

// Windows started on one display, offscreen, with a runtime folder, home and
// data folder of their own: the lock and socket that keep one program per
// display are this test's alone, whatever runs beside it.
class SecondStart : public ::testing::Test {
protected:
    QTemporaryDir runtime;
    QTemporaryDir home;

    void start(QProcess &p, const QStringList &arguments = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(HAMMING_PROGRAM), arguments);
        ASSERT_TRUE(p.waitForStarted(15000));
    }

    // Waits until the running program listens for a second start.
    bool listening()
    {
        for (int i = 0; i < 300; ++i) {
            if (!QDir(runtime.path()).entryList({QStringLiteral("hamming-*.socket")}, QDir::System).isEmpty())
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    static int finished(QProcess &p)
    {
        if (!p.waitForFinished(15000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    static void stop(QProcess &p)
    {
        p.kill();
        p.waitForFinished();
    }
};

// A second start hands over to the running program and ends at once with
// status 0, its lab options too; the paper is written all the same.
TEST_F(SecondStart, HandsOverToTheRunningProgramAndEnds)
{
    QProcess first;
    start(first);
    ASSERT_TRUE(listening());
    for (const QStringList &arguments : {QStringList{}, QStringList{"--lab", "--variant", "7"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess second;
        start(second, arguments);
        EXPECT_EQ(finished(second), 0);
        EXPECT_EQ(second.readAllStandardOutput(), QByteArray());
    }
    QProcess key;
    start(key, {"--answer-key", "7"});
    EXPECT_EQ(finished(key), 0);
    EXPECT_TRUE(key.readAllStandardOutput().startsWith("variant\t"));
    EXPECT_EQ(first.state(), QProcess::Running) << "the first program runs on";
    stop(first);
}

// A program killed outright leaves its lock and socket behind: the next
// start finds nobody there and runs itself.
TEST_F(SecondStart, AKilledProgramDoesNotKeepTheNextFromRunning)
{
    QProcess first;
    start(first);
    ASSERT_TRUE(listening());
    stop(first);
    QProcess next;
    start(next);
    EXPECT_FALSE(next.waitForFinished(3000)) << "status " << next.exitCode();
    EXPECT_EQ(next.state(), QProcess::Running);
    stop(next);
}


// The running program is this test's own, on the same display as the
// started ones: a second start hands its file to it, and what it opened is
// seen here. The test's environment names the fixture's runtime folder and
// display for as long as it runs.
class SecondStartWithFile : public SecondStart {
protected:
    struct Variable {
        QByteArray name, was;
        bool had;
    };
    std::vector<Variable> saved;
    std::unique_ptr<Program> program;
    std::unique_ptr<SingleInstance> single;
    std::vector<QString> messages;

    void SetUp() override
    {
        for (const char *name : {"XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY", "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("DISPLAY", ":97");
        qunsetenv("WAYLAND_DISPLAY");
        // Without USER, the home folder tells the user.
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        setInformationHandler([this](QWidget *, const QString &text) { messages.push_back(text); });
        program = std::make_unique<Program>();
        program->navigation().setProgramEnd([] {});
        program->start();
        single = std::make_unique<SingleInstance>(QGuiApplication::platformName());
        ASSERT_FALSE(single->handedOver()) << "another program runs on the test's display";
        single->onAsked([this](const QString &file) { program->openHandedOver(file); });
    }

    void TearDown() override
    {
        single.reset();
        program.reset();
        setInformationHandler({});
        for (const Variable &v : saved)
            v.had ? qputenv(v.name.constData(), v.was) : qunsetenv(v.name.constData());
    }

    // Starts the program with `arguments` (from `folder`, when given) and
    // serves it until it has ended: its exit status, -1 if it did not end.
    int handOver(const QStringList &arguments, const QString &folder = {})
    {
        QProcess second;
        if (!folder.isEmpty())
            second.setWorkingDirectory(folder);
        start(second, arguments);
        for (int i = 0; i < 1500 && second.state() != QProcess::NotRunning; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            second.waitForFinished(10);
        }
        if (second.state() != QProcess::NotRunning) {
            stop(second);
            ADD_FAILURE() << "the second start did not end: " << second.readAllStandardError().toStdString();
            return -1;
        }
        // The file opens from the event loop, after the answer.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
    }

    QString workFile(const QString &name, const char *student, int variant)
    {
        const QString path = home.filePath(name);
        QString problem;
        EXPECT_TRUE(lab::save(lab::Work(student, "ТМ-21", variant, lab::now()), path, &problem)) << problem.toStdString();
        return path;
    }

    QString scenarioFile(const QString &name)
    {
        lesson::Scenario s;
        s.circuit = lesson::Scenario::Circuit::Encoder;
        s.info = 0b0101;
        s.step = 5;
        const QString path = home.filePath(name);
        EXPECT_TRUE(writeFile(path, lesson::toJson(s)));
        return path;
    }

    std::vector<ScreenId> visible() const { return program->navigation().visibleScreens(); }
};

// A work file given to a second start (by a relative name, as a terminal
// gives it) opens in the running program's lab, in place of the start
// screen; the second start ends with status 0.
TEST_F(SecondStartWithFile, AWorkFileOpensInTheRunningLab)
{
    const QString path = workFile(QStringLiteral("Петров, вариант 7.json"), "Петров Пётр", 7);
    EXPECT_EQ(handOver({QFileInfo(path).fileName()}, home.path()), 0);
    EXPECT_EQ(messages, std::vector<QString>{});
    ASSERT_NE(program->lab().work(), nullptr);
    EXPECT_EQ(program->lab().work()->variantNumber(), 7);
    EXPECT_EQ(program->lab().workPath(), path);
    EXPECT_EQ(visible(), std::vector<ScreenId>{FormLab});
}

// The lab made already and waiting at its sign-in takes the file up there,
// its work page then on view; from a circuit screen the lab opens as the
// circuit's menu opens it.
TEST_F(SecondStartWithFile, TheLabAtItsSignInTakesTheFileUp)
{
    const QString path = workFile(QStringLiteral("work.json"), "Иванова Анна", 12);
    for (const bool fromEncoder : {false, true}) {
        SCOPED_TRACE(fromEncoder ? "from the encoder" : "on the lab's sign-in");
        program = std::make_unique<Program>();
        program->navigation().setProgramEnd([] {});
        program->start();
        Navigation &nav = program->navigation();
        nav.go(Move::Enter);
        nav.go(Move::ChooseEncoder);
        nav.go(Move::EncoderToLab);
        if (fromEncoder)
            nav.go(Move::LabToEncoder);
        ASSERT_EQ(visible(), std::vector<ScreenId>{fromEncoder ? Form1 : FormLab});
        ASSERT_EQ(program->lab().work(), nullptr);
        EXPECT_EQ(handOver({path}), 0);
        EXPECT_EQ(messages, std::vector<QString>{});
        ASSERT_NE(program->lab().work(), nullptr);
        EXPECT_EQ(program->lab().work()->variantNumber(), 12);
        EXPECT_EQ(visible(), std::vector<ScreenId>{FormLab});
        EXPECT_TRUE(program->lab().taskPage->checkButton->isVisible()) << "the work page";
        EXPECT_FALSE(program->lab().signIn->studentEdit->isVisible()) << "the sign-in";
    }
}

// While the lab holds a work, it is neither replaced by another work file
// nor are its circuits set by a scenario: each file is named in a message,
// and the work and its circuit stay as they were.
TEST_F(SecondStartWithFile, TheLabsWorkIsNeverDroppedForAFile)
{
    const QString first = workFile(QStringLiteral("first.json"), "Петров Пётр", 7);
    ASSERT_EQ(handOver({first}), 0);
    ASSERT_NE(program->lab().work(), nullptr);
    const int steps = program->encoder().steps();
    struct Case {
        QString file;
        QString said;
    };
    const QString other = workFile(QStringLiteral("other.json"), "Иванова Анна", 12);
    const QString lesson = scenarioFile(QStringLiteral("урок.hamming"));
    for (const Case &c : {Case{other, QStringLiteral("уже открыта работа из файла «%1»").arg(first)},
                          Case{lesson, QStringLiteral("Идёт лабораторная работа")}}) {
        SCOPED_TRACE(c.file.toStdString());
        messages.clear();
        EXPECT_EQ(handOver({c.file}), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages.front().contains(QStringLiteral("«%1» не").arg(c.file))) << messages.front().toStdString();
        EXPECT_TRUE(messages.front().contains(c.said)) << messages.front().toStdString();
        EXPECT_EQ(program->lab().workPath(), first);
        EXPECT_EQ(program->lab().work()->variantNumber(), 7);
        EXPECT_EQ(program->encoder().steps(), steps);
        EXPECT_EQ(visible(), std::vector<ScreenId>{FormLab});
    }
}

// A scenario opens as the lesson over the start screen, as on the command
// line; while a dialog waits for an answer, it is not opened and the message
// over the dialog names the file and the dialog.
TEST_F(SecondStartWithFile, AScenarioOpensAsTheLessonUnlessADialogWaits)
{
    const QString lesson = scenarioFile(QStringLiteral("урок 5.hamming"));
    {
        QDialog waiting(program->navigation().screen(Form10));
        waiting.setWindowTitle(QStringLiteral("Вопрос"));
        waiting.setModal(true);
        waiting.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &waiting);
        EXPECT_EQ(handOver({lesson}), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.front(), QStringLiteral("Файл «%1» не открыт: сначала закройте окно «Вопрос».").arg(lesson));
        EXPECT_TRUE(waiting.isVisible());
        EXPECT_EQ(visible(), std::vector<ScreenId>{Form10});
    }
    messages.clear();
    EXPECT_EQ(handOver({lesson}), 0);
    EXPECT_EQ(messages, std::vector<QString>{});
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form1});
    EXPECT_EQ(program->encoder().steps(), 5);
}

// The lab on view at its sign-in makes way for the scenario's circuit, as
// its "Закрыть" would; a scenario that cannot be read leaves it on view.
TEST_F(SecondStartWithFile, AScenarioTakesThePlaceOfTheLabAtItsSignIn)
{
    const QString broken = home.filePath(QStringLiteral("broken.hamming"));
    ASSERT_TRUE(writeFile(broken, "{\"format\": \"hamming-lesson\", \"version\": 99}"));
    const QString lesson = scenarioFile(QStringLiteral("урок.hamming"));
    Navigation &nav = program->navigation();
    nav.go(Move::Enter);
    nav.go(Move::ChooseEncoder);
    nav.go(Move::EncoderToLab);
    ASSERT_EQ(visible(), std::vector<ScreenId>{FormLab});
    EXPECT_EQ(handOver({broken}), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages.front().contains(broken)) << messages.front().toStdString();
    EXPECT_EQ(visible(), std::vector<ScreenId>{FormLab});
    messages.clear();
    EXPECT_EQ(handOver({lesson}), 0);
    EXPECT_EQ(messages, std::vector<QString>{});
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form1});
    EXPECT_EQ(program->encoder().steps(), 5);
}

// Only a regular file this user can read is opened: a folder, a device or
// a pipe given to a second start is named in a message and nothing changes.
TEST_F(SecondStartWithFile, WhatIsNotAReadableFileIsNotOpened)
{
    const QString pipe = home.filePath(QStringLiteral("pipe.json"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString &path : {home.filePath(QStringLiteral("folder.json")), pipe, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        QDir().mkpath(home.filePath(QStringLiteral("folder.json")));
        messages.clear();
        EXPECT_EQ(handOver({path}), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.front(),
                  QStringLiteral("Файл «%1» не открыт: это не обычный файл или его нельзя прочитать.").arg(path));
        EXPECT_EQ(visible(), std::vector<ScreenId>{Form10});
        EXPECT_FALSE(program->navigation().made(FormLab));
    }
}

// The check on a path handed over by another process, case by case.
TEST(HandedOverPath, OnlyAnAbsoluteRegularReadableFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("work.json"));
    ASSERT_TRUE(writeFile(file, "{}"));
    const QString link = dir.filePath(QStringLiteral("link.json"));
    ASSERT_TRUE(QFile::link(file, link));
    const QString hidden = dir.filePath(QStringLiteral("hidden.json"));
    ASSERT_TRUE(writeFile(hidden, "{}"));
    ::chmod(QFile::encodeName(hidden).constData(), 0);
    struct Case {
        QString path;
        bool openable;
    };
    const std::vector<Case> cases{
        {file, true},
        {link, true},
        {QStringLiteral("work.json"), false},
        {dir.path(), false},
        {dir.filePath(QStringLiteral("missing.json")), false},
        {QStringLiteral("/dev/null"), false},
        {file + QChar(0) + QStringLiteral("x"), false},
        {QString(), false},
        // Root reads whatever it likes.
        {hidden, ::geteuid() == 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(SingleInstance::openableFile(c.path), c.openable);
    }
}

} // namespace
