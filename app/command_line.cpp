#include "app/command_line.h"

#include "app/language.h"
#include "lab/lab_paper.h"
#include "lab/lab_work.h"
#include "version/version.h"

#include <QDateTime>
#include <QDir>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>

namespace {

// Options that the Qt application object reads for itself; the parser takes
// them (and their values) so that they are not called unknown.
const char *const kQtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                           "display", "style", "stylesheet"};
const char *const kQtFlags[] = {"reverse", "widgetcount"};

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

CommandLine ended(int status)
{
    CommandLine c;
    c.exitStatus = status;
    return c;
}

int refuse(const QString &error)
{
    const QString name = QCoreApplication::applicationName();
    print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(name, error));
    return 2;
}

// The language --lang asks for ("--lang en", "--lang=en", "-lang en"): its
// value as written, empty when the option is not there; the last one counts.
std::optional<QString> askedLanguage(const QStringList &arguments)
{
    std::optional<QString> asked;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--"))
            break;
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
    QString number = text.trimmed();
    if (number.count(QLatin1Char(',')) + number.count(QLatin1Char('.')) > 1)
        return std::nullopt;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double f = QLocale::c().toDouble(number, &ok);
    if (!ok || !(f >= kSmallestScale && f <= kLargestScale))
        return std::nullopt;
    return f;
}

} // namespace

void setProgramIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("hamming"));
    QCoreApplication::setApplicationVersion(QLatin1String(programVersion::number));
    QCoreApplication::setOrganizationName(QStringLiteral("Учебная лаборатория телемеханики"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("example.org"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.telemech.hamming"));
}

CommandLine answerCommandLine(const QStringList &arguments)
{
    // The language first, so that the program's help and errors speak it
    // (the parser's own words stay Qt's English).
    const std::optional<QString> lang = askedLanguage(arguments);
    if (lang && !kProgramLanguages.contains(*lang))
        return ended(refuse(QStringLiteral("Unknown language '%1': use ru (Russian) or en (English).").arg(*lang)));
    const QString language = lang ? *lang : systemProgramLanguage();
    useProgramTexts(language);

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Кодер и декодер кода Хэмминга: учебный тренажёр канала телемеханики с кодом Хэмминга (7,4)."));
    // Qt's own help option would add --help-all, listing Qt's options, which
    // the application object does not hold yet at this point.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption scale(QStringLiteral("scale"),
                                   QStringLiteral("Draws every screen <factor> times its size, from 1 to 3, "
                                                  "with a decimal point or comma (1.5 suits a projector)."),
                                   QStringLiteral("factor"), QStringLiteral("1"));
    parser.addOption(scale);
    const QCommandLineOption langOption(QStringLiteral("lang"),
                                        QStringLiteral("Speaks <language>: ru (Russian) or en (English); without it, "
                                                       "Russian when the system's language is Russian or none is set, "
                                                       "English otherwise."),
                                        QStringLiteral("language"));
    parser.addOption(langOption);
    const QCommandLineOption lab(QStringLiteral("lab"),
                                 QCoreApplication::translate("CommandLine", "Opens the lab \"Лабораторная работа\" in place of the start screen; "
                                                "with a FILE, takes up the work kept in it."));
    parser.addOption(lab);
    const QCommandLineOption student(QStringLiteral("student"), QStringLiteral("The student's name for the lab."),
                                     QStringLiteral("name"));
    parser.addOption(student);
    const QCommandLineOption group(QStringLiteral("group"), QStringLiteral("The student's group for the lab."),
                                   QStringLiteral("group"));
    parser.addOption(group);
    const QCommandLineOption variant(QStringLiteral("variant"),
                                     QStringLiteral("The lab's variant, from 1 to 99."), QStringLiteral("number"));
    parser.addOption(variant);
    const QCommandLineOption report(QStringLiteral("report"),
                                    QStringLiteral("Writes the report of the lab work kept in <file> as a PDF, "
                                                   "without a window (see --output)."),
                                    QStringLiteral("file"));
    parser.addOption(report);
    const QCommandLineOption answerKey(QStringLiteral("answer-key"),
                                       QStringLiteral("Writes the lab's answer key for <variants> (1-30, 3,7,12) "
                                                      "as text on standard output, or as a PDF with --output."),
                                       QStringLiteral("variants"));
    parser.addOption(answerKey);
    const QCommandLineOption output(QStringLiteral("output"),
                                    QStringLiteral("The PDF file that --report or --answer-key writes."),
                                    QStringLiteral("pdf"));
    parser.addOption(output);
    parser.addPositionalArgument(QStringLiteral("[FILE]"),
                                 QStringLiteral("A lab work file to take up in the lab (as --lab FILE does); the "
                                                "desktop passes the file a double click opens."));
    for (const char *name : kQtOptionsWithValue) {
        QCommandLineOption o{QString::fromLatin1(name), QString(), QStringLiteral("value")};
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const char *name : kQtFlags) {
        QCommandLineOption o{QString::fromLatin1(name)};
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }

    if (!parser.parse(arguments))
        return ended(refuse(parser.errorText()));
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return ended(0);
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return ended(0);
    }
    CommandLine asked;
    asked.language = language;
    // A file alone is a work file to take up in the lab: the menu entry
    // passes the file the desktop opens with the program.
    const QStringList files = parser.positionalArguments();
    const bool paper = parser.isSet(report) || parser.isSet(answerKey);
    if (files.size() > 1 || (paper && !files.isEmpty() && !parser.isSet(lab)))
        return ended(refuse(QStringLiteral("Unexpected argument '%1'.").arg(files.constLast())));
    asked.lab = parser.isSet(lab) || parser.isSet(student) || parser.isSet(group) || parser.isSet(variant) ||
                !files.isEmpty();
    if (!files.isEmpty())
        asked.labFile = QFileInfo(files.constFirst()).absoluteFilePath();
    asked.student = parser.value(student);
    asked.group = parser.value(group);
    if (parser.isSet(variant)) {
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
        if (asked.lab)
            return ended(refuse(QCoreApplication::translate("CommandLine", "Отчёт и ключ составляются без окна: --lab с ними не нужен.")));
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
            asked.output = work.dir().filePath(work.completeBaseName() + QStringLiteral(".pdf"));
        }
        const QFileInfo out(asked.output), work(asked.workFile);
        if (out.absoluteFilePath() == work.absoluteFilePath() ||
            (out.exists() && work.exists() && out.canonicalFilePath() == work.canonicalFilePath()))
            return ended(refuse(QCoreApplication::translate("CommandLine", "Отчёт нельзя записать поверх файла работы «%1».")
                                    .arg(QDir::toNativeSeparators(asked.workFile))));
    }
    if (parser.isSet(answerKey)) {
        QString problem;
        const std::optional<std::vector<int>> variants = lab::parseVariants(parser.value(answerKey), &problem);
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
    if (scale == 1.0)
        return;
    // Fractional ratios pass through unrounded; painting stays aliased, so a
    // one-pixel line covers whole device pixels (one or two at 1.5) and never
    // blurs.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

int makePaper(const CommandLine &asked)
{
    const QDateTime now = QDateTime::currentDateTime();
    QByteArray bytes;
    if (asked.paper == CommandLine::Paper::Report) {
        QString problem;
        const std::optional<lab::Work> work = lab::load(asked.workFile, &problem);
        if (!work)
            return refuse(QCoreApplication::translate("CommandLine", "Файл работы «%1» не удаётся открыть: %2.")
                              .arg(QDir::toNativeSeparators(asked.workFile), problem));
        bytes = lab::reportPdf(*work, now);
    } else if (asked.paper == CommandLine::Paper::AnswerKey) {
        if (asked.output.isEmpty()) {
            print(stdout, lab::keyText(asked.keyVariants));
            return 0;
        }
        bytes = lab::keyPdf(asked.keyVariants, now);
    } else {
        return 0;
    }
    const QString failure = lab::writeWhole(asked.output, bytes);
    if (!failure.isEmpty()) {
        print(stderr, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), failure));
        return 1;
    }
    return 0;
}
