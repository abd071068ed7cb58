#pragma once

#include "draw/drawn_picture.h"

#include <QIcon>

// The program's own pictures, drawn by code at whatever size and device-pixel
// ratio they are shown.
namespace pictures {
// 32 x 32: circuit boards, a device box with a row of lamps and a disc.
QIcon mainIcon();
// 393 x 284: the start screen's collage with the title and the version line.
DrawnPicture startPicture();
// 16 x 16 glyphs with their grey disabled look: red arrow down ("Выход")
// and red arrow up ("Вход").
QIcon exitGlyph();
QIcon enterGlyph();
} // namespace pictures
