#pragma once

#include <QPixmap>

// The pictures of the about page, drawn once on first use. Each is drawn in
// full; the page shows the part that falls inside its image area.
namespace aboutPictures {
// 170 x 180: a grey embossed emblem, a gear rim around a pulse train of the
// line code (short, long and extra-long pulses), on a transparent ground.
QPixmap emblem();
// 345 x 70: a house outline and the laboratory's name underlined in red,
// on grey.
QPixmap banner();
// 40 x 50: a large violet "e" above "MAIL" on a dark background.
QPixmap mail();
// 32 x 32 with a transparent background: a flower with many-coloured petals.
QPixmap flower();
} // namespace aboutPictures
