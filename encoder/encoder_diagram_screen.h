#pragma once

#include "screen/diagram_screen.h"

class EncoderCircuit;

// TForm2, the encoder's timing diagram: eleven rows of recorded levels, one
// column per step, painted from the encoder's traces.
class TForm2 : public DiagramScreen {
    Q_OBJECT
public:
    // The rows and the client size, for a picture of the diagram made
    // without the screen (a printed page).
    static std::span<const Caption> rows();
    static constexpr QSize kClient{576, 254};

    TForm2(Navigation &nav, const EncoderCircuit &encoder, const HiddenLevels &hidden);

    // A mouse move over the client: the reading of the column under the
    // pointer.
    void GraphReload(QPoint at) { showReading(at); }
};
