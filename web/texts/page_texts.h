#pragma once

// Texts the browser page has and the window program does not: it takes a
// work file out of the browser and back in with buttons of its own, where
// the window program keeps its work files itself. Marked here, in Russian
// like every text of the program, so that the translation takes them in
// (lupdate reads this folder) and the page's texts (web/tools/texts.mjs)
// find them in translations/*.ts beside the others. Nothing here needs Qt.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace web::pageTexts {

// The lab's buttons: the work written to a file the browser downloads, and
// a work file chosen to be taken up.
inline constexpr const char *kDownloadWork = QT_TRANSLATE_NOOP("LabPage", "Скачать работу");
inline constexpr const char *kOpenWork = QT_TRANSLATE_NOOP("LabPage", "Открыть работу");

// Said when the browser refuses to keep the work (storage off or full).
inline constexpr const char *kNotKept =
    QT_TRANSLATE_NOOP("LabPage", "Браузер не хранит работу: его хранилище отключено или заполнено. Ответы не потеряны: сохраните работу кнопкой «Скачать работу».");

} // namespace web::pageTexts
