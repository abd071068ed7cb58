#pragma once

#include <QString>

// Qt's own texts in the program's language: the buttons of message boxes,
// the file dialog and its question before a file is replaced, the print
// dialog. `language` is a language code ("ru"); called again, the new
// language replaces the one before, and "en" (Qt's own) needs no file.
// Returns whether Qt's texts in that language were found. Needs the
// application object.
bool loadQtTexts(const QString &language);
