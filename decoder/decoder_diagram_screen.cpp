#include "decoder/decoder_diagram_screen.h"

#include "model/decoder_circuit.h"

namespace {

// The rows top to bottom, captioned as the decoder's table of traces names them.
constexpr auto kRows = DiagramScreen::captionsOf(kDecoderTraces);

} // namespace

TForm5::TForm5(Navigation &nav, const DecoderCircuit &decoder)
    : DiagramScreen(nav, Form5, {QStringLiteral("Временная диаграмма декодера"), {575, 343}, {33, 39}, true}, Form3,
                    kRows, [&decoder] { return timing_diagram::Data{decoder.state().traces, decoder.steps()}; },
                    [this](QPoint at) { GraphRerload2(at); })
{
}
