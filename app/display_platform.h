#pragma once

#include <QByteArray>
#include <QStringList>

// The window system the program asks Qt for.
//
// The screens are fixed windows at designed positions that replace each other
// in place, with the desktop's own title bar and only a close box. Drawn
// natively on a Wayland session, the compositor would place every window where
// it likes (a screen shown again lands somewhere new) and Qt would draw a title
// bar of its own, with minimise and maximise. Through X11 (XWayland on a
// Wayland session) positions and the desktop's title bar hold.
//
// Returns the platform to ask for, "xcb", when the user has chosen none
// (`qpaPlatform`, the value of QT_QPA_PLATFORM, is empty and `arguments`,
// the command line with the program's name first, hold no -platform) and an X
// display is there (`display`, the value of DISPLAY, is not empty). Otherwise
// an empty array: the choice stays with the user and Qt.
QByteArray displayPlatformToAsk(const QByteArray &qpaPlatform, const QByteArray &display,
                                const QStringList &arguments);

// Asks Qt for that platform, from this process's environment and command
// line. Must run before the application object exists.
void askForDisplayPlatform(int argc, char *argv[]);
