// A text shown without translation: the check must find it.
#include <QCoreApplication>
#include <QString>
QString fine() { return QCoreApplication::translate("Sample", "Шаг"); }
QString notation() { return QStringLiteral("Ст2"); }
QString wrong() { return QStringLiteral("Слово принято"); }
