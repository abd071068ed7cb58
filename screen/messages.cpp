/*
 * Asks the user things through modal Qt dialogs and hands the answers back to the caller. A
 * request goes to a replaceable handler if one is set, and to the real dialog otherwise; the
 * handlers live in function-local statics that the setters overwrite, so a change holds for later
 * requests in the whole program. A FocusReturn guard made before a dialog opens gives the keyboard
 * back once the dialog is gone. Save requests run in a loop that repeats the dialog until the name
 * is acceptable or the user cancels, checking it against the one kept path shared through
 * setKeptFile. Printing asks first whether there is a printer, and only then opens the preview.
 */
#include "screen/messages.h"
#include "screen/message_texts.h"

#include "screen/paper.h"
#include "screen/screen.h"

#include "screen/lesson_scenario.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace {
// The reference is to one object made at the first call, so a setter can assign through it and a
// later request reads the same handler, whatever the order in which other files initialise their
// statics. The holders below work the same way.
InformationHandler &handler()
{
    static InformationHandler h;
    return h;
}

SaveFileHandler &saveFileHandler()
{
    static SaveFileHandler h;
    return h;
}

FolderHandler &folderHandler()
{
    static FolderHandler h;
    return h;
}

OpenFileHandler &openFileHandler()
{
    static OpenFileHandler h;
    return h;
}

LessonNotesHandler &lessonNotesHandler()
{
    static LessonNotesHandler h;
    return h;
}

PrintHandler &printHandler()
{
    static PrintHandler h;
    return h;
}

// Empty means that the system's list of printers decides; see printPages.
std::function<bool()> &printerCheck()
{
    static std::function<bool()> c;
    return c;
}

// The suffix that a filter such as "Рисунок SVG (*.svg)" stands for: "svg".
QString suffixOf(const QString &filter)
{
    // Only the first pattern counts: "(*.jpg *.jpeg)" gives "jpg". A filter such as "(*)" has no
    // dot and word after the star, so it gives an empty string, which savedFileName takes as "add
    // nothing".
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The null test comes first because callers pass pointers that may have been cleared. The window
// has to match too: a widget of another window would take the focus away from the screen on view.
bool canTakeFocus(const QWidget *w, const QWidget *window)
{
    return w && w->window() == window && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// Gives the keyboard back to the screen on view once a modal box or dialog
// has closed. A window manager hands the focus back to the box's parent
// window; without one the focus stays nowhere and no key reaches a screen.
// The screen on view is the parent's window, or, when that was closed
// meanwhile, the screen shown instead; it gets the focus back on the widget
// that had it, else on the one it chose itself (its focus widget, "Шаг" on
// a circuit screen), else on its first control.
class FocusReturn {
public:
    // The focus widget is read here, so the guard has to be made before the dialog opens;
    // afterwards the focus is already inside the dialog.
    explicit FocusReturn(QWidget *parent) : parent_(parent), had_(QApplication::focusWidget()) {}
    // A copy would have a destructor of its own and move the focus a second time.
    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;

    // Runs on every way out of the function that holds the guard. Locals are destroyed in reverse
    // order, so a dialog declared after the guard is already gone when the focus is moved.
    ~FocusReturn()
    {
        QWidget *window = onView();
        if (!window)
            return;
        QWidget *target = nullptr;
        if (canTakeFocus(had_, window))
            target = had_;
        else if (canTakeFocus(window->focusWidget(), window))
            target = window->focusWidget();
        else
            for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
                if (canTakeFocus(w, window) && (w->focusPolicy() & Qt::TabFocus)) {
                    // The focus chain is a ring that leads back to the window, which ends the
                    // loop. Widgets that take the focus only by a click are passed over, so the
                    // choice is one the Tab key would reach.
                    target = w;
                    break;
                }
        // The window is activated first, since a widget gets the keyboard only in the active
        // window. With no target found, the activation alone is done.
        window->activateWindow();
        if (target)
            target->setFocus(Qt::ActiveWindowFocusReason);
    }

private:
    QWidget *onView() const
    {
        // The pointer is null when the parent was destroyed while the dialog ran, so it is tested
        // before use.
        if (parent_ && parent_->window()->isVisible())
            return parent_->window();
        // Several screens may be visible at once; the first one in Qt's list is taken.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<Screen *>(w) && w->isVisible())
                return w;
        return nullptr;
    }

    // A modal dialog runs its own event loop, in which either widget may be deleted. QPointer then
    // turns null instead of dangling.
    QPointer<QWidget> parent_;
    QPointer<QWidget> had_;
};

// The save dialog of the widget kit on every desktop, in the program's
// language. Its answer is the name that will be written (savedFileName), and
// its question before replacing a file asks about that file.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget *parent, const QString &caption) : QFileDialog(parent, caption)
    {
        setOption(QFileDialog::DontUseNativeDialog);
        // Qt's own question would be about the name as typed, before a suffix is added; accept()
        // asks about the final name instead.
        setOption(QFileDialog::DontConfirmOverwrite);
        setAcceptMode(QFileDialog::AcceptSave);
    }

    QString answer() const
    {
        const QStringList files = selectedFiles();
        return files.isEmpty() ? QString() : savedFileName(files.constFirst(), selectedNameFilter(), nameFilters());
    }

    // Typing "a" with the PNG filter while "a.png" exists asks about "a.png". Returning without
    // calling the base class leaves the dialog open, with the name still there to be changed.
    void accept() override
    {
        const QString name = answer();
        const QFileInfo typed(selectedFiles().value(0));
        // A folder typed is opened by the dialog itself.
        if (!name.isEmpty() && !typed.isDir() && QFileInfo::exists(name)) {
            const QString question = QCoreApplication::translate("QFileDialog", "%1 already exists.\n"
                                                                                "Do you want to replace it?");
            // "No" is the default button, and any answer but an explicit "Yes" keeps the existing
            // file.
            if (QMessageBox::warning(this, windowTitle(), question.arg(QFileInfo(name).fileName()),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
                return;
        }
        QFileDialog::accept();
    }
};

// One pass of the question, without the checks of the folder and the kept file, which
// askSaveFileName makes. A handler's answer is passed on as it is, while the real dialog's path
// already has its suffix.
SaveFileChoice askOnce(QWidget *parent, const QString &caption, const QString &suggested,
                       const QStringList &filters, const QString &filter)
{
    if (saveFileHandler())
        return saveFileHandler()(parent, caption, suggested, filters, filter);
    SaveDialog dialog(parent, caption);
    dialog.setNameFilters(filters);
    // The choice is made among the filters set above, so it has to follow them.
    if (!filter.isEmpty())
        dialog.selectNameFilter(filter);
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return {dialog.answer(), dialog.selectedNameFilter()};
}

// Written by setKeptFile and read by askSaveFileName. An empty path refuses nothing, because
// sameFile never matches an empty name.
QString &keptFile()
{
    static QString path;
    return path;
}

// Whether two names name one file: the same absolute name, or, where both
// are there, the same file behind links.
bool sameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo x(a), y(b);
    if (x.absoluteFilePath() == y.absoluteFilePath())
        return true;
    // canonicalFilePath() is empty for a file that is not there, so without the two existence
    // tests any two missing files would count as the same one.
    return x.exists() && y.exists() && x.canonicalFilePath() == y.canonicalFilePath();
}

// The nearest folder that exists on the way up from `folder`.
QString existingFolderAbove(QString folder)
{
    // With only "/home" present, "/home/a/b" becomes "/home/a" and then "/home". The root is its
    // own parent, and the test for an unchanged name stops the loop there when even the root is
    // not a folder.
    while (!QFileInfo(folder).isDir()) {
        const QString up = QFileInfo(folder).absolutePath();
        if (up == folder)
            break;
        folder = up;
    }
    return folder;
}
} // namespace

// The text is compared whole, in the current translation: a refusal gets its own title only if it
// is passed exactly as message_texts gives it, with nothing added.
QString informationTitle(const QString &text)
{
    if (text == message_texts::modeRefusal() || text == message_texts::errorWeightRefusal())
        return QStringLiteral("Information");
    return QCoreApplication::translate("Messages", "Кодер и декодер кода Хэмминга");
}

void showInformation(QWidget *parent, const QString &text)
{
    // Made before the handler is looked up, so the focus is also given back after a handler has
    // run.
    const FocusReturn focus(parent);
    if (handler()) {
        handler()(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::Information, informationTitle(text), text, QMessageBox::Ok, parent);
    box.exec();
}

void setInformationHandler(InformationHandler h) { handler() = std::move(h); }

void setKeptFile(const QString &path) { keptFile() = path; }

// Each refused answer becomes the starting point of the next pass, so the user corrects the name
// instead of typing it anew. The messages shown in between have focus guards of their own; the one
// here acts last, when the whole question is over.
SaveFileChoice askSaveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                               const QStringList &filters, const QString &filter, KeptFile kept)
{
    const FocusReturn focus(parent);
    QString start = suggested;
    QString chosen = filter;
    for (;;) {
        const SaveFileChoice choice = askOnce(parent, caption, start, filters, chosen);
        if (choice.path.isEmpty())
            return {};
        const QString folder = QFileInfo(choice.path).absolutePath();
        // For "/lab/old/a.svg" with no folder "old", the next pass starts at "/lab/a.svg".
        if (!QFileInfo(folder).isDir()) {
            showInformation(parent, QCoreApplication::translate("Messages", "Папка «%1» не найдена. Выберите другую папку.")
                                        .arg(QDir::toNativeSeparators(folder)));
            // Again, from the nearest folder that is there, with the name
            // and the filter as they were.
            start = QDir(existingFolderAbove(folder)).filePath(QFileInfo(choice.path).fileName());
            chosen = choice.filter;
            continue;
        }
        // The name as typed and the name the file gets with its suffix.
        if (kept == KeptFile::Refused &&
            (sameFile(choice.path, keptFile()) || sameFile(savedFileName(choice.path, choice.filter, filters), keptFile()))) {
            // Both forms of the name were compared because a handler may answer without a suffix:
            // with "/w/a.json" kept, the answer "/w/a" under a JSON filter would still be written
            // to the kept file.
            showInformation(parent, QCoreApplication::translate("Messages", "В файле «%1» записана лабораторная работа, "
                                                                            "открытая в программе. Выберите другое имя файла.")
                                        .arg(QDir::toNativeSeparators(keptFile())));
            start = choice.path;
            chosen = choice.filter;
            continue;
        }
        return choice;
    }
}

QString savedFileName(const QString &path, const QString &filter, const QStringList &filters)
{
    // Only the part after the last dot counts, and case does not matter: "a.SVG" is kept as it is
    // when SVG is offered.
    const QString suffix = QFileInfo(path).suffix();
    for (const QString &f : filters)
        if (!suffix.isEmpty() && suffix.compare(suffixOf(f), Qt::CaseInsensitive) == 0)
            return path;
    // value(0) gives an empty string for an empty list, so with neither a filter nor a list the
    // path comes back unchanged.
    const QString added = suffixOf(filter.isEmpty() ? filters.value(0) : filter);
    if (added.isEmpty())
        return path;
    // Both "a" and "a." become "a.png". Applied again the name stays the same, as long as the
    // chosen filter is one of those offered, so a path that already went through the save dialog
    // can be passed in again.
    return path + (path.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + added;
}

void setSaveFileHandler(SaveFileHandler h) { saveFileHandler() = std::move(h); }

QString askFolder(QWidget *parent, const QString &caption, const QString &start, const QStringList &filters)
{
    // The handler answers before the guard is made, so this way out moves no focus.
    if (folderHandler())
        return folderHandler()(parent, caption, start, filters);
    const FocusReturn focus(parent);
    // Qt's own dialog, as the save dialog: the same look and language on
    // every desktop.
    QFileDialog dialog(parent, caption, start);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    // Without filters there is nothing to list but folders; with them the matching files are shown
    // as well.
    if (filters.isEmpty())
        dialog.setOption(QFileDialog::ShowDirsOnly);
    else
        dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void setFolderHandler(FolderHandler h) { folderHandler() = std::move(h); }

void printPages(QWidget *parent, const QString &title, const PagePainter &paint, const QString &noPrinter)
{
    // A check that is set replaces the look at the system's printers altogether.
    const bool printer = printerCheck() ? printerCheck()() : !QPrinterInfo::availablePrinterNames().isEmpty();
    if (!printer) {
        showInformation(parent, QCoreApplication::translate("Messages", "Принтер не найден: в системе не настроен ни один принтер. ") + noPrinter);
        return;
    }
    // Made only now, since showInformation above looks after the focus itself. The print handler
    // is reached only past the printer check, so on a machine without printers both have to be
    // set.
    const FocusReturn focus(parent);
    if (printHandler()) {
        printHandler()(parent, title, paint);
        return;
    }
    // Declared before the preview, which keeps a pointer to it, and so destroyed after it.
    QPrinter device(QPrinter::HighResolution);
    device.setDocName(title);
    paper::setA4(device);
    QPrintPreviewDialog preview(&device, parent);
    preview.setWindowTitle(title);
    // The preview may ask for the pages more than once, for instance after a change of page setup,
    // so `paint` has to draw the whole document at every call. Capturing it by reference holds
    // because exec() returns before `paint` goes out of scope.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter *p) { paint(*p); });
    preview.exec();
}

void setPrintHandler(PrintHandler h) { printHandler() = std::move(h); }

void setPrinterCheck(std::function<bool()> c) { printerCheck() = std::move(c); }

QString askOpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QStringList &filters)
{
    const FocusReturn focus(parent);
    if (openFileHandler())
        return openFileHandler()(parent, caption, folder, filters);
    QFileDialog dialog(parent, caption, folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    // The list is tested as well, since constFirst() needs at least one element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void setOpenFileHandler(OpenFileHandler h) { openFileHandler() = std::move(h); }

std::optional<LessonNotes> askLessonNotes(QWidget *parent, const LessonNotes &now)
{
    const FocusReturn focus(parent);
    if (lessonNotesHandler())
        return lessonNotesHandler()(parent, now);
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("Messages", "Сценарий урока"));
    // The layout and the fields are children of the dialog on the stack and are deleted with it.
    auto *form = new QFormLayout(&dialog);
    auto *title = new QLineEdit(now.title, &dialog);
    // Limits typing, and also cuts a longer title that came in with `now`.
    title->setMaxLength(static_cast<int>(lesson::kLongestTitle));
    title->setMinimumWidth(320);
    auto *note = new QPlainTextEdit(now.note, &dialog);
    // Tab moves on to the buttons instead of putting a tab character into the note.
    note->setTabChangesFocus(true);
    note->setFixedHeight(96);
    form->addRow(QCoreApplication::translate("Messages", "Название:"), title);
    form->addRow(QCoreApplication::translate("Messages", "Заметка для класса:"), note);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The note's field has no length limit, so the text is cut here, after trimming, so that
    // leading blanks do not use up the limit. Fields left empty still give an answer; only a
    // cancel gives nullopt.
    return LessonNotes{title->text().trimmed(), note->toPlainText().trimmed().left(lesson::kLongestNote)};
}

void setLessonNotesHandler(LessonNotesHandler h) { lessonNotesHandler() = std::move(h); }
