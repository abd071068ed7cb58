#include "screen/screen.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

Screen::Screen(Navigation &nav, ScreenId id, const ScreenDesign &design)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint),
      nav(nav), id_(id), client_(new QWidget(this))
{
    setWindowTitle(design.caption);
    client_->setFixedSize(design.client);
    setCentralWidget(client_);
    if (design.hasMenu)
        menuBar()->setNativeMenuBar(false);
    // The window is exactly its client area plus the menu bar: not resizable.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(design.position);
    nav.add(id, this);
}

void Screen::closeEvent(QCloseEvent *event)
{
    // The window system asks to close: take the program's own Close path, which
    // runs the close handler and hides the screen (or ends the program).
    event->ignore();
    // Only the screen on view has a close box to press. A request for a hidden
    // screen (one still on its way when a handler hid the screen) closes
    // nothing: its close handler would show a second screen beside the one on
    // view.
    if (!isVisible())
        return;
    nav.Close(id_);
}
