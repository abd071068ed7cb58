#pragma once

class QApplication;

// The desktop look every screen is designed for: a fixed style, the classic
// grey button face with white highlight and dark grey shadow, and the default
// dialog font.
void applyDesktopLook(QApplication &app);
