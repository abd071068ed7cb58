#pragma once

#include <QString>
#include <QStringList>

// Qt's own texts in the program's language: the buttons of message boxes,
// the file dialog and its question before a file is replaced, the print
// dialog. `language` is a language code ("ru"); called again, the new
// language replaces the one before, and "en" (Qt's own) needs no file.
// Returns whether Qt's texts in that language were found. Needs the
// application object.
bool loadQtTexts(const QString &language);

// The languages the program speaks: Russian, its own, and English.
inline const QStringList kProgramLanguages{QStringLiteral("ru"), QStringLiteral("en")};

// The program's language for a user-interface language as the system names
// it ("ru_RU.UTF-8", "ru-RU", "de", "C"): Russian for Russian and when none is
// set ("C", "POSIX", empty), English for every other.
QString languageForLocale(const QString &localeName);

// The program's language for the system's user-interface language (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG).
QString systemProgramLanguage();

// Makes the program's own texts speak `language` ("ru" or "en"); screens
// made afterwards show it. Called again, the new language replaces the one
// before. Needs the application object.
void useProgramTexts(const QString &language);

// The program's own texts and Qt's in `language`, as useProgramTexts() and
// loadQtTexts() make them.
void useLanguage(const QString &language);
