#pragma once

#include "screen/navigation.h"

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QString>

// How a screen stands on the desktop: caption, client area (below the menu
// bar, if any), the window's position, and whether it has a menu bar.
struct ScreenDesign {
    QString caption;
    QSize client;
    QPoint position;
    bool hasMenu = false;
};

// One of the ten fixed windows: a single fixed border with the close box only,
// a client area of fixed size, the window's outer top-left (its frame's, where
// the window manager draws one) at a fixed screen position when first shown. The close box,
// the window menu's close command and Alt+F4 all perform Navigation::Close on
// the screen, which runs FormClose exactly once and then hides it; a close
// request for a hidden screen does nothing.
class Screen : public QMainWindow {
    Q_OBJECT
public:
    Screen(Navigation &nav, ScreenId id, const ScreenDesign &design);

    ScreenId id() const { return id_; }
    // The client area; every control of the screen is a child of it.
    QWidget *client() const { return client_; }

    // The close handler. The default does nothing (the start screen has none).
    virtual void FormClose() {}

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Enter (the main keyboard's, not the keypad's: that one is a screen
    // reader's) presses the focused push button, as Space does, on screens
    // whose keys do not take it for something else.
    void keyPressEvent(QKeyEvent *event) override;

    Navigation &nav;

private:
    ScreenId id_;
    QWidget *client_;
    QPoint position_;
    bool placed_ = false;
};
