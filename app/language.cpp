#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

bool loadQtTexts(const QString &language)
{
    // The one translator of Qt's texts, owned by the application object.
    static QPointer<QTranslator> installed;
    delete installed; // leaves the application on its way
    if (language == QLatin1String("en"))
        return true;
    auto *texts = new QTranslator(QCoreApplication::instance());
    if (!texts->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete texts;
        return false;
    }
    QCoreApplication::installTranslator(texts);
    installed = texts;
    return true;
}

QString languageForLocale(const QString &localeName)
{
    const QString name = localeName.trimmed();
    if (name.isEmpty() || name == QLatin1String("C") || name.startsWith(QLatin1String("C.")) ||
        name == QLatin1String("POSIX"))
        return QStringLiteral("ru");
    const QString language = name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0)
                                 .section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).toLower();
    return language == QLatin1String("ru") ? QStringLiteral("ru") : QStringLiteral("en");
}

QString systemProgramLanguage()
{
    // The user-interface language as the C library takes it: the locale of
    // messages (LC_ALL, else LC_MESSAGES, else LANG), and, unless that is the
    // C locale, the first of the languages LANGUAGE lists.
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty())
            break;
    }
    if (languageForLocale(locale) == QLatin1String("ru") && !locale.startsWith(QLatin1String("ru")))
        return QStringLiteral("ru"); // none set
    const QString first = qEnvironmentVariable("LANGUAGE").section(QLatin1Char(':'), 0, 0);
    return languageForLocale(first.isEmpty() ? locale : first);
}

void useProgramTexts(const QString &language)
{
    // The program's own texts are Russian in the code; English comes from
    // the translation built into the program.
    static QPointer<QTranslator> installed;
    delete installed;
    if (language == QLatin1String("en")) {
        auto *texts = new QTranslator(QCoreApplication::instance());
        if (texts->load(QStringLiteral(":/i18n/hamming_en.qm")))
            QCoreApplication::installTranslator(texts);
        installed = texts;
    }
}

void useLanguage(const QString &language)
{
    useProgramTexts(language);
    loadQtTexts(language);
}
