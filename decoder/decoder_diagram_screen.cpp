#include "decoder/decoder_diagram_screen.h"

#include "model/decoder_circuit.h"

#include <QCoreApplication>

namespace {

// The rows top to bottom, captioned as the decoder's table of traces names them.
constexpr auto kRows = DiagramScreen::captionsOf(kDecoderTraces);

} // namespace

std::span<const DiagramScreen::Caption> TForm5::rows() { return kRows; }

TForm5::TForm5(Navigation &nav, const DecoderCircuit &decoder, const HiddenLevels &hidden)
    : DiagramScreen(nav, Form5, {QCoreApplication::translate("TForm5", "Временная диаграмма декодера"), kClient, {33, 39}, true}, Form3,
                    kRows,
                    [&decoder, &hidden] { return dataOf(kDecoderTraces, decoder.state().traces, decoder.steps(), hidden); },
                    [this](QPoint at) { GraphRerload2(at); })
{
    follow(hidden);
}
