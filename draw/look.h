#pragma once

#include <QColor>

class QApplication;

// The classic grey face of windows and buttons; paper drawn in the screens'
// look (a printed diagram) takes it too.
inline const QColor kDesktopFace{212, 208, 200};

// The desktop look every screen is designed for: a fixed style, the classic
// grey button face with white highlight and dark grey shadow, and the default
// dialog font.
void applyDesktopLook(QApplication &app);
