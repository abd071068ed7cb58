#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own pictures, drawn once on first use.
namespace pictures {
// 32 x 32: circuit boards, a device box with a row of lamps and a disc.
QIcon mainIcon();
// 393 x 284: the start screen's collage with the title and the version line.
QPixmap startPicture();
// 16 x 16 glyphs with their grey disabled look: red arrow down ("Выход")
// and red arrow up ("Вход").
QIcon exitGlyph();
QIcon enterGlyph();
} // namespace pictures
