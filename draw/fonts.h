#pragma once

#include <QFont>

// The three faces of the screens, at pixel heights: a small sans-serif face
// for indicators, pin names and captions, an ordinary sans-serif face for
// dialog texts, buttons and the "&" symbol, and a serif face.
namespace fonts {
QFont small(int pixels);
QFont sans(int pixels);
QFont serif(int pixels);
// The application's own font (menus, message boxes, the lab's controls)
// laid out as the three faces are at the scale in use.
void fitApplicationFont();
} // namespace fonts
