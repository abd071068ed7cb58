/*
 * Joins a timing diagram view to its window: the menu, the shortcuts, the navigation and the ways
 * out to clipboard, file and printer. Each way out asks the view for a new picture when it is
 * used, so none depends on an earlier one. The constructor creates the view before it exposes the
 * table, because both the table and the reader's callback are reached through the view.
 */
#include "screen/diagram_screen.h"

#include "screen/accessibility.h"
#include "screen/diagram_file.h"
#include "screen/messages.h"
#include "screen/paper.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QCoreApplication>

DiagramScreen::DiagramScreen(Navigation &nav, ScreenId id, const ScreenDesign &design, ScreenId circuit,
                             std::span<const Caption> rows, std::function<timing_diagram::Data()> data,
                             std::function<void(QPoint)> mouseMove)
    : Screen(nav, id, {design.caption, timing_diagram::clientWithLegend(design.client, rows), design.position, design.hasMenu}),
      circuit_(circuit)
{
    N1 = menuBar()->addAction(QCoreApplication::translate("DiagramScreen", "Убрать диаграмму"));
    connect(N1, &QAction::triggered, this, &DiagramScreen::N1Click);
    // Escape anywhere in the window is the same item.
    N1->setShortcut(Qt::Key_Escape);
    N1->setShortcutContext(Qt::WindowShortcut);
    view_ = new timing_diagram::View(client(), rows, std::move(data), std::move(mouseMove));

    copyItem = new QAction(QCoreApplication::translate("DiagramScreen", "Копировать"), this);
    copyItem->setShortcut(QKeySequence::Copy);
    copyItem->setShortcutContext(Qt::WindowShortcut);
    // Added to the window itself so that Ctrl+C works while the context menu is closed. saveItem
    // has no shortcut and lives in the menu alone.
    addAction(copyItem);
    connect(copyItem, &QAction::triggered, this, &DiagramScreen::copyPicture);
    saveItem = new QAction(QCoreApplication::translate("DiagramScreen", "Сохранить как…"), this);
    connect(saveItem, &QAction::triggered, this, &DiagramScreen::savePicture);

    printItem = new QAction(QCoreApplication::translate("DiagramScreen", "Печать…"), this);
    printItem->setShortcut(QKeySequence::Print);
    printItem->setShortcutContext(Qt::WindowShortcut);
    addAction(printItem);
    connect(printItem, &QAction::triggered, this, &DiagramScreen::printPicture);

    pictureMenu = new QMenu(this);
    pictureMenu->addAction(copyItem);
    pictureMenu->addAction(saveItem);
    pictureMenu->addAction(printItem);
    client()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the point in the client's coordinates, while popup() takes global ones.
    connect(client(), &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { pictureMenu->popup(client()->mapToGlobal(at)); });
    // Passes a callback, not a snapshot, so a reader can be given the levels of the moment it
    // asks.
    accessibility::exposeDiagram(table(), [this] { return content(); });
}

QLabel *DiagramScreen::label(int row) const { return view_->label(row); }
QWidget *DiagramScreen::shape(int row) const { return view_->shape(row); }
QLabel *DiagramScreen::legend() const { return view_->legend(); }
QWidget *DiagramScreen::table() const { return view_->columns(); }

void DiagramScreen::showReading(QPoint at) { view_->showReading(at); }

void DiagramScreen::follow(const HiddenLevels &hidden)
{
    // With `this` as the context, the connection ends when either object is destroyed. The signal
    // carries no levels; it just schedules a repaint.
    connect(&hidden, &HiddenLevels::changed, this, [this] { view_->columns()->update(); });
}

void DiagramScreen::N1Click()
{
    nav.go(diagramOffMove(circuit_));
}

// The move is looked up by this screen's own id, whereas N1Click looks it up by the circuit's.
void DiagramScreen::FormClose() { nav.go(closeMove(id())); }

timing_diagram::Picture DiagramScreen::content() const { return view_->picture(); }

// The ratio is read at each call, since the window may have moved to a display with another scale.
QImage DiagramScreen::picture() const { return diagram_file::image(view_->picture(), client()->devicePixelRatioF()); }

void DiagramScreen::copyPicture() { QGuiApplication::clipboard()->setImage(picture()); }

void DiagramScreen::savePicture()
{
    // The dialog starts where the last picture went, in its format.
    diagram_file::LastSave &last = diagram_file::lastSave();
    const QString folder = last.folder.isEmpty() ? QDir::homePath() : last.folder;
    const QString suffix = last.format == diagram_file::Format::Svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    // With the last save in "/tmp" as SVG, the dialog proposes "/tmp/<window title>.svg" with the
    // SVG filter chosen.
    const SaveFileChoice choice = askSaveFileName(this, QCoreApplication::translate("DiagramScreen", "Сохранить диаграмму"),
                                                  QDir(folder).filePath(windowTitle() + suffix),
                                                  diagram_file::filters(), diagram_file::filter(last.format));
    if (choice.path.isEmpty())
        return;
    const diagram_file::Target target = diagram_file::target(choice.path, choice.filter);
    const QString failure =
        diagram_file::write(view_->picture(), target, windowTitle(), client()->devicePixelRatioF());
    if (!failure.isEmpty()) {
        showInformation(this, failure);
        return;
    }
    // Reached only after a successful write, so a cancelled or failed save keeps the earlier
    // folder and format. `last` is a reference: the assignment changes the shared record.
    last = {QFileInfo(target.path).absolutePath(), target.format};
}

void DiagramScreen::printPicture()
{
    // Taken once, so that repeated painting of the page shows the same picture. The lambda below
    // holds these locals by reference and must not be called after printPages returns.
    const timing_diagram::Picture picture = view_->picture();
    const QString title = windowTitle();
    printPages(this, title, [&](QPagedPaintDevice &device) { paper::paintDiagramPage(device, title, picture); },
               QCoreApplication::translate("DiagramScreen", "Диаграмму можно сохранить в файл: «Сохранить как…» в меню правой кнопки мыши."));
}
