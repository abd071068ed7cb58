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
