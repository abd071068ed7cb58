#include "screen/screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QLayout>
#include <QMenuBar>
#include <QShowEvent>
#include <QWindow>

Screen::Screen(Navigation &nav, ScreenId id, const ScreenDesign &design)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint),
      nav(nav), id_(id), client_(new QWidget(this)), position_(design.position)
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

void Screen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return && !(event->modifiers() & Qt::KeypadModifier)) {
        auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (button && button->window() == this && button->isEnabled()) {
            button->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void Screen::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The designed position is the window's outer top-left, frame included.
    // move() alone places the frame there only once the window manager has
    // reported the frame's size, which it has not before the first showing:
    // the client area would stand at the position and the frame above it. A
    // frame-inclusive position on the window handle goes to the window
    // manager with north-west gravity instead, and it sets the frame's
    // corner there; without a window manager there is no frame and the
    // client area stands there. Later showings keep wherever the window was
    // last, as the window manager reports it.
    if (placed_ || event->spontaneous())
        return;
    placed_ = true;
    if (QWindow *window = windowHandle()) {
        window->resize(size());
        window->setFramePosition(position_);
    }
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
