#pragma once

#include "screen/diagram_screen.h"

class DecoderCircuit;

// TForm5, the decoder's timing diagram: sixteen rows of recorded levels, one
// column per step, painted from the decoder's traces.
class TForm5 : public DiagramScreen {
    Q_OBJECT
public:
    // The rows and the client size, for a picture of the diagram made
    // without the screen (a printed page).
    static std::span<const Caption> rows();
    static constexpr QSize kClient{575, 343};

    TForm5(Navigation &nav, const DecoderCircuit &decoder, const HiddenLevels &hidden);

    // A mouse move over the client: the reading of the column under the
    // pointer.
    void GraphRerload2(QPoint at) { showReading(at); }
};
