#include "encoder/encoder_diagram_screen.h"

#include "model/encoder_circuit.h"

#include <QCoreApplication>

namespace {

// The rows top to bottom, captioned as the encoder's table of traces names them.
constexpr auto kRows = DiagramScreen::captionsOf(kEncoderTraces);

} // namespace

std::span<const DiagramScreen::Caption> TForm2::rows() { return kRows; }

TForm2::TForm2(Navigation &nav, const EncoderCircuit &encoder, const HiddenLevels &hidden)
    : DiagramScreen(nav, Form2, {QCoreApplication::translate("TForm2", "Временная диаграмма кодера"), kClient, {36, 94}, true}, Form1,
                    kRows,
                    [&encoder, &hidden] { return dataOf(kEncoderTraces, encoder.state().traces, encoder.steps(), hidden); },
                    [this](QPoint at) { GraphReload(at); })
{
    follow(hidden);
}
