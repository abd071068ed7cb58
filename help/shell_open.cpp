/*
 * Parses the text as a QUrl and passes it to QDesktopServices.
 */
#include "help/shell_open.h"

#include <QDesktopServices>
#include <QUrl>

void shellOpen(const QString &text) { QDesktopServices::openUrl(QUrl(text)); }
