#pragma once

#include "draw/drawn_picture.h"

// The pictures of the about page, drawn by code for the device-pixel ratio
// they are shown at. Each is drawn in full; the page shows the part that
// falls inside its image area.
namespace aboutPictures {
// 170 x 180: a grey embossed emblem, a gear rim around a pulse train of the
// line code (short, long and extra-long pulses), on a transparent ground.
DrawnPicture emblem();
// 345 x 70: a house outline and the laboratory's name underlined in red,
// on grey.
DrawnPicture banner();
// 40 x 50: a large violet "e" above "MAIL" on a dark background.
DrawnPicture mail();
// 32 x 32 with a transparent background: a flower with many-coloured petals.
DrawnPicture flower();
} // namespace aboutPictures
