#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The one way the program asks the user anything: a modal information box
// with a single OK button, titled with the program's name; the circuits' two
// refusals (message_texts) keep their own title "Information". When the box (or the save
// dialog below) has closed, the keyboard is back on the screen on view: on
// the widget that had the focus, or else on the screen's own choice.
void showInformation(QWidget *parent, const QString &text);
// The title of the box that shows `text`.
QString informationTitle(const QString &text);

// Tests route the box elsewhere; an empty handler restores the real box.
using InformationHandler = std::function<void(QWidget *parent, const QString &text)>;
void setInformationHandler(InformationHandler handler);

// The name of a file to write, asked in a modal save dialog that offers the
// given filters ("Рисунок PNG (*.png)"), starts at the suggested path with
// `filter` chosen (the first when empty). The answer is the chosen path,
// empty when the user cancels, and the filter chosen with it. A path in a
// folder that does not exist is not an answer: a message names the folder
// and the dialog opens again.
//
// Nor is the kept file (see setKeptFile) an answer, unless `kept` allows it:
// the message names the file and the dialog opens again.
struct SaveFileChoice {
    QString path;
    QString filter;
};
enum class KeptFile { Refused, Allowed };
SaveFileChoice askSaveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                               const QStringList &filters, const QString &filter = {},
                               KeptFile kept = KeptFile::Refused);

// The file the lab's work under way is written to, after every answer: a
// diagram or a report saved under its name would take the place of the
// student's answers, so only the work's own "Сохранить как…" may name it.
// Empty when no work is under way.
void setKeptFile(const QString &path);

// The name a save dialog's answer writes: a name whose suffix is one of the
// offered filters' ("a.svg") keeps it, and that suffix decides the format;
// any other name gets the chosen filter's suffix ("a.txt" with the PNG filter
// is "a.txt.png"), the first filter's when none was chosen.
QString savedFileName(const QString &path, const QString &filter, const QStringList &filters);

// Tests answer the dialog themselves; an empty handler restores the real one.
using SaveFileHandler = std::function<SaveFileChoice(QWidget *parent, const QString &caption,
                                                     const QString &suggested, const QStringList &filters,
                                                     const QString &filter)>;
void setSaveFileHandler(SaveFileHandler handler);

// A folder to read, asked in a modal folder dialog starting at `start`;
// empty when the user cancels. The dialog lists the files of the given
// filters ("Лабораторная работа … (*.json)") inside the folders, so the user
// sees which folder holds them; only a folder is an answer. Tests
// answer it themselves through the handler; an empty handler restores the
// real dialog.
QString askFolder(QWidget *parent, const QString &caption, const QString &start, const QStringList &filters = {});
using FolderHandler =
    std::function<QString(QWidget *parent, const QString &caption, const QString &start, const QStringList &filters)>;
void setFolderHandler(FolderHandler handler);

// The name of a file to open, asked in a modal open dialog that offers the
// given filters and starts in `folder`: an existing file, or empty when the
// user cancels.
QString askOpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QStringList &filters);
// Tests answer the open dialog themselves; an empty handler restores the real one.
using OpenFileHandler = std::function<QString(QWidget *parent, const QString &caption, const QString &folder,
                                              const QStringList &filters)>;
void setOpenFileHandler(OpenFileHandler handler);

// The title and the note for the class that a lesson scenario carries, asked
// in a small modal dialog starting with `now`; nothing when the user cancels.
struct LessonNotes {
    QString title;
    QString note;
};
std::optional<LessonNotes> askLessonNotes(QWidget *parent, const LessonNotes &now);
// Tests answer it themselves; an empty handler restores the real dialog.
using LessonNotesHandler = std::function<std::optional<LessonNotes>(QWidget *parent, const LessonNotes &now)>;
void setLessonNotesHandler(LessonNotesHandler handler);

// Prints pages: Qt's print preview, whose print button opens the print
// dialog, on a printer set to A4; `paint` draws the pages on the printer (or
// on whatever device stands in for it). With no printer on the system the
// preview is not shown: a message says so, followed by `noPrinter`, a hint on
// what to do instead.
class QPagedPaintDevice;
using PagePainter = std::function<void(QPagedPaintDevice &device)>;
void printPages(QWidget *parent, const QString &title, const PagePainter &paint, const QString &noPrinter);

// Tests answer the preview themselves (a printer being there); an empty
// handler restores the real one. The printer check may be answered too.
using PrintHandler = std::function<void(QWidget *parent, const QString &title, const PagePainter &paint)>;
void setPrintHandler(PrintHandler handler);
void setPrinterCheck(std::function<bool()> check);
