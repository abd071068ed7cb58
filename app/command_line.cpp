/*
 * Turns the program's arguments into a CommandLine, or into an exit status once help, the version
 * or a refusal has been printed, and makes the papers that need no window. answerCommandLine
 * settles the language, parses, rejects combinations that contradict each other and makes file
 * names absolute. makePaper then takes the filled struct and branches on its paper field, leaving
 * class results to makeClassResults. Wrong usage goes through refuse and ends with status 2, while
 * output that cannot be written ends with 1. The messages draw on the application name and the
 * program texts in use, so both must be set before the first one is printed.
 */
#include "app/command_line.h"

#include "app/language.h"
#include "lab/class_results.h"
#include "lab/lab_paper.h"
#include "lab/lab_work.h"
#include "screen/lesson_scenario.h"
#include "version/version.h"

#include <QDateTime>
#include <QDir>

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

#include <algorithm>
#include <cstdio>

namespace {

// Options that the Qt application object reads for itself; the parser takes
// them (and their values) so that they are not called unknown.
const char *const kQtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                           "display", "style", "stylesheet"};
// These take no value. Registering one with a value name would make the parser swallow the
// argument after it, which could be the user's file.
const char *const kQtFlags[] = {"reverse", "widgetcount"};

// The text goes out in the locale's 8-bit encoding, as a terminal expects. The flush puts it out
// at once, so messages on the two streams keep their order when both go to one terminal.
void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Everything but exitStatus keeps its default, so a caller must look at exitStatus before it reads
// any other field.
CommandLine ended(int status)
{
    CommandLine c;
    c.exitStatus = status;
    return c;
}

// Prints the error with the pointer to --help and returns status 2, so callers can return the
// result directly or wrap it in ended().
int refuse(const QString &error)
{
    // Name and error are filled in by one two-argument arg() call. The error often quotes what the
    // user typed, and a "%1" inside it would be replaced if the calls were chained.
    const QString name = QCoreApplication::applicationName();
    print(stderr, QStringLiteral("%1: %2\n").arg(name, error) +
                      QCoreApplication::translate("CommandLine", "Справка о параметрах: «%1 --help».").arg(name) +
                      QLatin1Char('\n'));
    return 2;
}

// The parser's complaint in the program's own words: the name it quotes
// (an option or a value) is all that is taken from its English text.
QString parseError(const QCommandLineParser &parser)
{
    // Unknown names come from the parser as a list, so they need no reading of its English text.
    // The first one is reported and the others wait for the next run.
    if (!parser.unknownOptionNames().isEmpty())
        return QCoreApplication::translate("CommandLine", "Неизвестный параметр «%1».").arg(parser.unknownOptionNames().constFirst());
    // Takes what stands between the first pair of apostrophes: "Missing value after '--lang'."
    // gives "--lang". The wording is matched in English, so if Qt's text were translated or
    // reworded, the general message at the end would be the answer.
    const QString text = parser.errorText();
    const QRegularExpressionMatch quoted = QRegularExpression(QStringLiteral("'([^']*)'")).match(text);
    const QString name = quoted.hasMatch() ? quoted.captured(1) : QString();
    if (text.startsWith(QLatin1String("Missing value")))
        return QCoreApplication::translate("CommandLine", "Не указано значение после «%1».").arg(name);
    if (text.startsWith(QLatin1String("Unexpected value")))
        return QCoreApplication::translate("CommandLine", "Лишнее значение после «%1».").arg(name);
    return QCoreApplication::translate("CommandLine", "Командная строка не понята.");
}

// One option as the help lists it: its names and the name of its value.
QString optionNames(const QCommandLineOption &option)
{
    // A one-letter name gets one dash and a longer one two, so the help option becomes "-h,
    // --help". An option with a value adds its name in angle brackets, as in "--output <файл>".
    QStringList names;
    for (const QString &n : option.names())
        names << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += QStringLiteral(" <%1>").arg(option.valueName());
    return text;
}

// The help: usage, what the program is, every option and the argument, in
// the program's language, laid out as desktop programs lay it out.
QString helpText(const QString &description, const QList<QCommandLineOption> &options, const QString &argument,
                 const QString &argumentText)
{
    const QString name = QCoreApplication::applicationName();
    QString text = QCoreApplication::translate("CommandLine", "Запуск: %1 [параметры] %2").arg(name, argument) +
                   QLatin1Char('\n') + description + QStringLiteral("\n\n") +
                   QCoreApplication::translate("CommandLine", "Параметры:") + QLatin1Char('\n');
    // The left column is as wide as its longest entry. The argument is counted along with the
    // options because both lists go through the same entry() and must line up.
    qsizetype width = argument.size();
    for (const QCommandLineOption &o : options)
        width = std::max(width, optionNames(o).size());
    constexpr qsizetype kLine = 79;
    auto entry = [&](const QString &left, const QString &right) {
        // The description wrapped at whole words beside the names.
        const qsizetype column = 2 + width + 2;
        QString out = QStringLiteral("  ") + left.leftJustified(width + 2);
        // Counts the characters already on the current line, the left column included, since that
        // is what is compared with kLine.
        qsizetype used = column;
        bool first = true;
        for (const QString &word : right.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // The 1 is the space before the word: at 70 used, a word of 8 letters just fits (79)
            // and one of 9 wraps. Without the test of first, a word too long for the whole column
            // would leave an empty line above itself; as it is, it simply runs past the edge.
            if (!first && used + 1 + word.size() > kLine) {
                out += QLatin1Char('\n') + QString(column, QLatin1Char(' '));
                used = column;
                // The word after a break counts as first again, so no space is put before it and
                // the column stays straight.
                first = true;
            }
            if (!first) {
                out += QLatin1Char(' ');
                ++used;
            }
            out += word;
            used += word.size();
            first = false;
        }
        return out + QLatin1Char('\n');
    };
    for (const QCommandLineOption &o : options)
        if (!(o.flags() & QCommandLineOption::HiddenFromHelp))
            text += entry(optionNames(o), o.description());
    text += QLatin1Char('\n') + QCoreApplication::translate("CommandLine", "Аргументы:") + QLatin1Char('\n');
    text += entry(argument, argumentText);
    return text;
}

// The language --lang asks for ("--lang en", "--lang=en", "-lang en"): its
// value as written, empty when the option is not there; the last one counts.
std::optional<QString> askedLanguage(const QStringList &arguments)
{
    // The scan is done by hand because the option descriptions given to the parser are already
    // translated, so the language has to be known before the parser is set up. It starts at 1 to
    // pass over the program's own name.
    std::optional<QString> asked;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        // What follows a bare "--" is file names, even when it looks like an option, which is how
        // the parser reads it too.
        if (a == QLatin1String("--"))
            break;
        // Moving i past the value keeps that value from being read as an option. When --lang is
        // the last argument, value() gives an empty string instead of failing, so the result is
        // set but empty, which differs from the option being absent. In the "=" form everything
        // after the first "=" counts.
        if (a == QLatin1String("--lang") || a == QLatin1String("-lang"))
            asked = arguments.value(++i);
        else if (a.startsWith(QLatin1String("--lang=")) || a.startsWith(QLatin1String("-lang=")))
            asked = a.section(QLatin1Char('='), 1);
    }
    return asked;
}

// The factor a --scale argument stands for: a number from 1 to 3 written
// with one decimal separator, a point or the comma of a Russian keyboard
// ("1.5", "1,5"); nothing for any other text.
std::optional<double> scaleFactor(const QString &text)
{
    // Two separators are refused before the comma becomes a point, so "1,234.5" is not taken for a
    // number with grouped thousands. " 1,5 " is trimmed, becomes "1.5" and is read the same way in
    // every system locale.
    QString number = text.trimmed();
    if (number.count(QLatin1Char(',')) + number.count(QLatin1Char('.')) > 1)
        return std::nullopt;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double f = QLocale::c().toDouble(number, &ok);
    // Both limits are allowed. The range test is negated as a whole so that "nan", which compares
    // false with everything, is refused as well; "inf" fails the upper limit.
    if (!ok || !(f >= kSmallestScale && f <= kLargestScale))
        return std::nullopt;
    return f;
}

// For remarks that do not end the run, or that end it with a status other than 2: unlike refuse,
// it adds no pointer to --help.
void note(const QString &line)
{
    print(stderr, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), line));
}

// The class's results: the roster, the work files, the table written.
int makeClassResults(const CommandLine &asked, const QDateTime &now)
{
    // Stays empty when no --roster was given; settle is told of that case by a null pointer, so an
    // empty list and no list remain different things.
    std::vector<lab::classes::RosterEntry> roster;
    if (!asked.roster.isEmpty()) {
        QFile file(asked.roster);
        const QString shown = QDir::toNativeSeparators(asked.roster);
        if (QFileInfo(asked.roster).isDir() || !file.open(QIODevice::ReadOnly))
            return refuse(QCoreApplication::translate("CommandLine", "Список группы «%1» не удаётся прочитать.").arg(shown));
        // A class list is a few kilobytes; a megabyte is surely something else.
        const QByteArray bytes = file.read((1 << 20) + 1);
        std::string problem;
        // One byte more than the limit was requested, so a file that is too long shows itself by
        // its size: 1048576 bytes are still parsed, 1048577 are refused without parsing.
        const auto parsed = bytes.size() > (1 << 20)
                                ? std::nullopt
                                : lab::classes::parseRoster(bytes.toStdString(), &problem);
        if (!parsed)
            return refuse(QCoreApplication::translate("CommandLine", "Список группы «%1» не понят: нужен CSV со строкой заголовка "
                                                                     "id,student,group,variant и номерами вариантов от 1 до 99.")
                              .arg(shown));
        roster = *parsed;
    }
    lab::classes::Gathered found = lab::classes::gather(asked.classPaths, asked.recursive);
    // The notes come out before the check for an empty result, so that anything gather has to say
    // about the paths is seen even when the run is then refused.
    for (const QString &line : found.notes)
        note(line);
    if (found.rows.empty())
        return refuse(QCoreApplication::translate("CommandLine", "Не найдено ни одного файла работы (*.json)."));
    // This has to run before anything is written, because the output would replace a student's
    // work. Equal absolute paths are caught even for a file that does not exist. Canonical paths
    // also catch a link to the same file, but they are empty for a missing file, so both must
    // exist or two missing files would seem equal.
    if (!asked.output.isEmpty()) {
        const QFileInfo out(asked.output);
        for (const lab::classes::ClassRow &r : found.rows) {
            const QFileInfo work(QString::fromStdString(r.file));
            if (work.absoluteFilePath() == out.absoluteFilePath() ||
                (out.exists() && work.exists() && work.canonicalFilePath() == out.canonicalFilePath()))
                return refuse(QCoreApplication::translate("CommandLine", "Итоги нельзя записать поверх файла работы «%1».")
                                  .arg(QDir::toNativeSeparators(asked.output)));
        }
    }
    // Work that could not be read does not stop the run: its row stays in the table and is also
    // named on standard error. The text after the file name comes from the row's student field,
    // which therefore has to be fit to print for such rows.
    for (const lab::classes::ClassRow &r : found.rows)
        if (!r.readable)
            note(QCoreApplication::translate("CommandLine", "«%1»: %2").arg(QString::fromStdString(r.file), QString::fromStdString(r.student)));
    lab::classes::settle(found.rows, asked.roster.isEmpty() ? nullptr : &roster);
    // The suffix alone picks the format. answerCommandLine lets through .csv and .pdf in either
    // case, so whatever is not PDF here is CSV, including an empty output, which means standard
    // output.
    const bool pdf = asked.output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    const QByteArray bytes = pdf ? lab::classes::classPdf(found.rows, now) : lab::classes::classCsv(found.rows);
    if (asked.output.isEmpty()) {
        // The table is written as raw bytes with its length, not through print(), which would
        // convert the text to the locale's encoding.
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
        // Buffered output may fail as late as the flush, for instance on a full disk, so both the
        // flush and the stream's error flag are checked before success is reported.
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    // writeWhole answers with the text of the failure, and an empty string means the file was
    // written.
    if (const QString failure = lab::writeWhole(asked.output, bytes); !failure.isEmpty()) {
        note(failure);
        return 1;
    }
    return 0;
}

} // namespace

void setProgramIdentity()
{
    // This name also heads every error line and stands in the help's usage line and in the
    // --version answer. The setters are static, which is why they work without an application
    // object.
    QCoreApplication::setApplicationName(QStringLiteral("hamming"));
    QCoreApplication::setApplicationVersion(QLatin1String(programVersion::number));
    QCoreApplication::setOrganizationName(QStringLiteral("Учебная лаборатория телемеханики"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("example.org"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.telemech.hamming"));
}

// The order of the steps matters: language, parsing, --help and --version, then --class, which
// returns on its own, then the lab and lesson files, the report or key, and the scale last. Each
// refusal returns at once, so the user sees one error at a time.
CommandLine answerCommandLine(const QStringList &arguments)
{
    // The language first, so that the program's help and errors speak it;
    // a language not known is refused in the system's.
    const std::optional<QString> lang = askedLanguage(arguments);
    if (lang && !kProgramLanguages.contains(*lang)) {
        useProgramTexts(systemProgramLanguage());
        return ended(refuse(QCoreApplication::translate("CommandLine", "Неизвестный язык «%1»: укажите ru (русский) или en (английский).")
                                .arg(*lang)));
    }
    const QString language = lang ? *lang : systemProgramLanguage();
    // The option descriptions below are translated at the moment they are built, not when they are
    // shown, so this must come before the first of them.
    useProgramTexts(language);

    QCommandLineParser parser;
    // Lets long options be written with one dash, as Qt's own are: "-platform" is one name and not
    // a row of one-letter options. The short names -h and -v still work because they are
    // registered as names.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QString description =
        QCoreApplication::translate("CommandLine", "Кодер и декодер кода Хэмминга: учебный тренажёр канала телемеханики с кодом Хэмминга (7,4).");
    // Qt's own help and version options would add --help-all, listing Qt's
    // options, which the application object does not hold yet at this point,
    // and would speak Qt's English.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Выводит эту справку о параметрах."));
    parser.addOption(help);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Выводит номер версии программы."));
    parser.addOption(version);
    // The default "1" is what value() returns when the option is absent, so the check at the end
    // needs no separate case for it.
    const QCommandLineOption scale(QStringLiteral("scale"),
                                   QCoreApplication::translate("CommandLine", "Рисует каждый экран в <множитель> раз крупнее, от 1 до 3, "
                                                  "с десятичной точкой или запятой (для проектора подходит 1,5)."),
                                   QCoreApplication::translate("CommandLine", "множитель"), QStringLiteral("1"));
    parser.addOption(scale);
    // Registered so that the parser accepts it and the help lists it; the value itself was already
    // taken by askedLanguage.
    const QCommandLineOption langOption(QStringLiteral("lang"),
                                        QCoreApplication::translate("CommandLine", "Язык программы <язык>: ru (русский) или en (английский); без него "
                                                       "русский, если язык системы русский или не задан, иначе английский."),
                                        QCoreApplication::translate("CommandLine", "язык"));
    parser.addOption(langOption);
    // A plain switch without a value: in "--lab work.json" the file reaches the parser as a
    // positional argument and is picked up with the others below.
    const QCommandLineOption lab(QStringLiteral("lab"),
                                 QCoreApplication::translate("CommandLine", "Открывает «Лабораторная работа» вместо начального экрана; "
                                                "с ФАЙЛОМ продолжает работу, записанную в нём."));
    parser.addOption(lab);
    const QCommandLineOption student(QStringLiteral("student"), QCoreApplication::translate("CommandLine", "Фамилия и имя студента для лабораторной работы."),
                                     QCoreApplication::translate("CommandLine", "имя"));
    parser.addOption(student);
    const QCommandLineOption group(QStringLiteral("group"), QCoreApplication::translate("CommandLine", "Группа студента для лабораторной работы."),
                                   QCoreApplication::translate("CommandLine", "группа"));
    parser.addOption(group);
    const QCommandLineOption studentId(QStringLiteral("student-id"),
                                       QCoreApplication::translate("CommandLine", "Номер зачётной книжки или адрес электронной почты студента для лабораторной работы (необязательно)."),
                                       QCoreApplication::translate("CommandLine", "номер"));
    parser.addOption(studentId);
    const QCommandLineOption variant(QStringLiteral("variant"),
                                     QCoreApplication::translate("CommandLine", "Вариант лабораторной работы, от 1 до 99."),
                                     QCoreApplication::translate("CommandLine", "номер"));
    parser.addOption(variant);
    const QCommandLineOption report(QStringLiteral("report"),
                                    QCoreApplication::translate("CommandLine", "Записывает отчёт о лабораторной работе из <файл> в PDF, "
                                                   "без окна (см. --output)."),
                                    QCoreApplication::translate("CommandLine", "файл"));
    parser.addOption(report);
    const QCommandLineOption answerKey(QStringLiteral("answer-key"),
                                       QCoreApplication::translate("CommandLine", "Записывает ключ ответов лабораторной работы для <варианты> "
                                                      "(1-30, 3,7,12) текстом в стандартный вывод или в PDF с --output."),
                                       QCoreApplication::translate("CommandLine", "варианты"));
    parser.addOption(answerKey);
    const QCommandLineOption output(QStringLiteral("output"),
                                    QCoreApplication::translate("CommandLine", "Файл, который пишут --report и --answer-key (PDF) "
                                                                               "и --class (.csv или .pdf)."),
                                    QCoreApplication::translate("CommandLine", "файл"));
    parser.addOption(output);
    const QCommandLineOption classOption(QStringLiteral("class"),
                                         QCoreApplication::translate("CommandLine", "Итоги группы: каждая работа из <путь> (файл работы "
                                                                                    "или папка с ними; после него можно назвать ещё) "
                                                                                    "проверяется заново, таблица пишется в CSV, "
                                                                                    "без --output в стандартный вывод, или в PDF."),
                                         QCoreApplication::translate("CommandLine", "путь"));
    parser.addOption(classOption);
    const QCommandLineOption recursive(QStringLiteral("recursive"),
                                       QCoreApplication::translate("CommandLine", "С --class: работы и во вложенных папках."));
    parser.addOption(recursive);
    const QCommandLineOption roster(QStringLiteral("roster"),
                                    QCoreApplication::translate("CommandLine", "С --class: список группы в CSV (столбцы id, student, "
                                                                               "group, variant), чтобы отметить, чьей работы нет "
                                                                               "и у кого не тот вариант."),
                                    QCoreApplication::translate("CommandLine", "csv-файл"));
    parser.addOption(roster);
    const QString fileArgument = QCoreApplication::translate("CommandLine", "[ФАЙЛ]");
    const QString fileText = QCoreApplication::translate(
        "CommandLine", "Файл лабораторной работы, которую нужно продолжить (как с --lab), или сценарий урока "
                       "(*.hamming), который нужно открыть; его передаёт рабочий стол, когда файл открывают двойным щелчком.");
    // This list sets what the help shows and in which order, while addOption sets what the parser
    // accepts. A new option belongs in both.
    const QList<QCommandLineOption> listed{help, version, scale, langOption, lab, student, group, studentId, variant, report,
                                           answerKey, classOption, recursive, roster, output};
    for (const char *name : kQtOptionsWithValue) {
        // The value name is never shown, but it is what makes the option take a value. Without it,
        // "offscreen" in "-platform offscreen" would be left over as a file argument.
        QCommandLineOption o{QString::fromLatin1(name), QString(), QStringLiteral("value")};
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const char *name : kQtFlags) {
        QCommandLineOption o{QString::fromLatin1(name)};
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }

    // parse() hands the failure back, whereas process() would print Qt's own message and leave the
    // program by itself.
    if (!parser.parse(arguments))
        return ended(refuse(parseError(parser)));
    // Answered before any value is checked, so "--help --variant 0" still prints the help. An
    // unknown option beside --help has already been refused by the parser.
    if (parser.isSet(help)) {
        print(stdout, helpText(description, listed, fileArgument, fileText));
        return ended(0);
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return ended(0);
    }
    CommandLine asked;
    asked.language = language;
    if (parser.isSet(classOption)) {
        // The class's results: every path after --class, and any named
        // after it, is a work file or a folder of them.
        if (parser.isSet(report) || parser.isSet(answerKey))
            return ended(refuse(QCoreApplication::translate("CommandLine", "Укажите что-то одно: --class, --report или --answer-key.")));
        if (parser.isSet(lab) || parser.isSet(student) || parser.isSet(group) || parser.isSet(variant))
            return ended(refuse(QCoreApplication::translate("CommandLine", "Итоги группы составляются без окна: --lab, --student, --group и --variant с --class не нужны.")));
        // --class takes one value, so in "--class a b c" the first path is its value and b and c
        // are positional. A shell that expands *.json gives just such a line, and repeated --class
        // options add their values too.
        asked.classPaths = parser.values(classOption) + parser.positionalArguments();
        // An empty path, such as --class "" gives, is refused before the search for work files
        // begins.
        for (const QString &path : asked.classPaths)
            if (path.isEmpty())
                return ended(refuse(QCoreApplication::translate("CommandLine", "Не указан путь для --class.")));
        asked.recursive = parser.isSet(recursive);
        if (parser.isSet(roster)) {
            if (parser.value(roster).trimmed().isEmpty())
                return ended(refuse(QCoreApplication::translate("CommandLine", "Не указан файл для --roster.")));
            // Made absolute here, so a later change of the working directory does not matter. An
            // empty string keeps its meaning of "not given", which makeClassResults relies on.
            asked.roster = QFileInfo(parser.value(roster)).absoluteFilePath();
        }
        if (parser.isSet(output)) {
            const QString out = parser.value(output);
            if (out.trimmed().isEmpty())
                return ended(refuse(QCoreApplication::translate("CommandLine", "Не указано имя файла для --output.")));
            // Just the last part of the name counts, in lower case: "group.a.CSV" gives "csv".
            const QString suffix = QFileInfo(out).suffix().toLower();
            if (suffix != QLatin1String("csv") && suffix != QLatin1String("pdf"))
                return ended(refuse(QCoreApplication::translate("CommandLine", "Итоги группы пишутся в файл .csv или .pdf, а не в «%1».").arg(out)));
            asked.output = QFileInfo(out).absoluteFilePath();
        }
        asked.paper = CommandLine::Paper::Class;
        return asked;
    }
    // The --class branch has returned by now, so either of these options stands here without it.
    if (parser.isSet(recursive) || parser.isSet(roster))
        return ended(refuse(QCoreApplication::translate("CommandLine", "--recursive и --roster действуют только с --class.")));
    // A file alone is a work file to take up in the lab: the menu entry
    // passes the file the desktop opens with the program.
    QStringList files = parser.positionalArguments();
    const bool paper = parser.isSet(report) || parser.isSet(answerKey);
    // With --report or --answer-key a loose file is one too many. If --lab is there as well, the
    // file is let through, and the later check answers that --lab is not needed. Both cases have
    // at least one file, so there is a last one to name.
    if (files.size() > 1 || (paper && !files.isEmpty() && !parser.isSet(lab)))
        return ended(refuse(QCoreApplication::translate("CommandLine", "Лишний аргумент «%1».").arg(files.constLast())));
    // Any detail about the student is enough to open the lab, even without --lab itself.
    const bool labAsked = parser.isSet(lab) || parser.isSet(student) || parser.isSet(group) || parser.isSet(studentId) ||
                          parser.isSet(variant);
    // A lesson scenario alone opens as the lesson; any other file is a work.
    if (files.size() == 1 && !labAsked && !paper && lesson::isScenarioFile(files.constFirst())) {
        asked.lessonFile = QFileInfo(files.constFirst()).absoluteFilePath();
        // Emptied so that the lines below do not take the lesson for a work file and open the lab.
        files.clear();
    }
    asked.lab = labAsked || !files.isEmpty();
    if (!files.isEmpty())
        asked.labFile = QFileInfo(files.constFirst()).absoluteFilePath();
    asked.student = parser.value(student);
    asked.group = parser.value(group);
    asked.studentId = parser.value(studentId);
    if (parser.isSet(variant)) {
        // toInt clears the flag for text such as "5a" and for numbers too large for an int, while
        // "0" and "100" parse but fall outside the range. Without --variant the field stays 0, a
        // value no user can enter.
        bool whole = false;
        asked.variant = parser.value(variant).trimmed().toInt(&whole);
        if (!whole || asked.variant < 1 || asked.variant > 99)
            return ended(refuse(QCoreApplication::translate("CommandLine", "Неверный вариант «%1»: нужно целое число от 1 до 99.")
                                    .arg(parser.value(variant))));
    }
    if (parser.isSet(report) && parser.isSet(answerKey))
        return ended(refuse(QCoreApplication::translate("CommandLine", "Укажите что-то одно: --report или --answer-key.")));
    if (parser.isSet(output) && !parser.isSet(report) && !parser.isSet(answerKey))
        return ended(refuse(QCoreApplication::translate("CommandLine", "--output пишет отчёт (--report) или ключ (--answer-key).")));
    if (parser.isSet(output) && parser.value(output).trimmed().isEmpty())
        return ended(refuse(QCoreApplication::translate("CommandLine", "Не указано имя файла для --output.")));
    if (parser.isSet(report) || parser.isSet(answerKey)) {
        // asked.lab is also true for --student, --group, --student-id and --variant, so none of
        // them can go with a report or key.
        if (asked.lab)
            return ended(refuse(QCoreApplication::translate("CommandLine", "Отчёт и ключ составляются без окна: --lab с ними не нужен.")));
        // Left empty, the output means two things: for a report the name is worked out below, and
        // for the key the text goes to standard output.
        asked.output = parser.isSet(output) ? QFileInfo(parser.value(output)).absoluteFilePath() : QString();
    }
    if (parser.isSet(report)) {
        const QString file = parser.value(report);
        if (file.trimmed().isEmpty())
            return ended(refuse(QCoreApplication::translate("CommandLine", "Не указан файл работы для --report.")));
        asked.paper = CommandLine::Paper::Report;
        asked.workFile = QFileInfo(file).absoluteFilePath();
        if (asked.output.isEmpty()) {
            const QFileInfo work(asked.workFile);
            // completeBaseName drops just the last suffix, so "lab.v3.json" becomes "lab.v3.pdf"
            // in the same folder.
            asked.output = work.dir().filePath(work.completeBaseName() + QStringLiteral(".pdf"));
        }
        // Checked after the default name is filled in, because that can collide too: a work file
        // called "a.pdf" would get itself as output. As for class results, canonical paths are
        // compared when both files exist.
        const QFileInfo out(asked.output), work(asked.workFile);
        if (out.absoluteFilePath() == work.absoluteFilePath() ||
            (out.exists() && work.exists() && out.canonicalFilePath() == work.canonicalFilePath()))
            return ended(refuse(QCoreApplication::translate("CommandLine", "Отчёт нельзя записать поверх файла работы «%1».")
                                    .arg(QDir::toNativeSeparators(asked.workFile))));
    }
    if (parser.isSet(answerKey)) {
        QString problem;
        const std::optional<std::vector<int>> variants = lab::parseVariants(parser.value(answerKey), &problem);
        // The problem text comes ready to show from parseVariants, so it goes to refuse without a
        // sentence around it.
        if (!variants)
            return ended(refuse(problem));
        asked.paper = CommandLine::Paper::AnswerKey;
        asked.keyVariants = *variants;
    }
    const QString factor = parser.value(scale);
    const std::optional<double> f = scaleFactor(factor);
    if (!f)
        return ended(refuse(QCoreApplication::translate("CommandLine", "Неверный масштаб «%1»: нужно число от 1 до 3, например 1,5.").arg(factor)));
    asked.scale = *f;
    return asked;
}

void applyScale(double scale)
{
    // At exactly 1, Qt's rounding policy and any QT_SCALE_FACTOR the user has set stay as they
    // are. The comparison is exact because "1" converts to 1.0 without rounding.
    if (scale == 1.0)
        return;
    // Fractional ratios pass through unrounded; painting stays aliased, so a
    // one-pixel line covers whole device pixels (one or two at 1.5) and never
    // blurs.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // QByteArray::number writes a decimal point whatever the locale, so 1.5 becomes "1.5", and
    // keeps six significant digits. Programs started from this one inherit the variable.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

int makePaper(const CommandLine &asked)
{
    // Taken once and handed on, so one run puts a single time on its paper.
    const QDateTime now = QDateTime::currentDateTime();
    QByteArray bytes;
    if (asked.paper == CommandLine::Paper::Report) {
        QString problem;
        bool changed = false;
        const std::optional<lab::Work> work = lab::load(asked.workFile, &problem, &changed);
        // load reports two things: whether there is a work and whether its file was changed. This
        // case must come before the general failure below, or a changed file with unusable content
        // would end with 2 instead of kChangedWorkStatus.
        if (!work && changed) {
            print(stderr, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(),
                                                          QCoreApplication::translate("CommandLine", "Файл работы «%1» изменён вне программы, отчёт не составлен.")
                                                              .arg(QDir::toNativeSeparators(asked.workFile))));
            return kChangedWorkStatus;
        }
        if (!work)
            return refuse(QCoreApplication::translate("CommandLine", "Файл работы «%1» не удаётся открыть: %2.")
                              .arg(QDir::toNativeSeparators(asked.workFile), problem));
        bytes = lab::reportPdf(*work, now);
        // The report of a changed file says so on every page, and the status
        // says so to a script marking a class.
        if (changed) {
            // A failed write returns 1 even for a changed file, so kChangedWorkStatus after this
            // point means that the report does exist.
            if (const QString failure = lab::writeWhole(asked.output, bytes); !failure.isEmpty()) {
                print(stderr, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), failure));
                return 1;
            }
            print(stderr, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(),
                                                          QCoreApplication::translate("CommandLine", "Файл работы «%1» изменён вне программы; это сказано на каждой странице отчёта.")
                                                              .arg(QDir::toNativeSeparators(asked.workFile))));
            return kChangedWorkStatus;
        }
    } else if (asked.paper == CommandLine::Paper::Class) {
        // Returns directly because makeClassResults writes its own output and chooses its own
        // status.
        return makeClassResults(asked, now);
    } else if (asked.paper == CommandLine::Paper::AnswerKey) {
        if (asked.output.isEmpty()) {
            print(stdout, lab::keyText(asked.keyVariants));
            return 0;
        }
        bytes = lab::keyPdf(asked.keyVariants, now);
    } else {
        // No paper was asked for, so nothing is written and the status is success.
        return 0;
    }
    // Reached by the report of an unchanged file and by the key as PDF; the other cases have
    // returned above.
    const QString failure = lab::writeWhole(asked.output, bytes);
    if (!failure.isEmpty()) {
        print(stderr, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), failure));
        return 1;
    }
    return 0;
}
