#include "encoder/encoder_diagram_screen.h"

#include "model/encoder_circuit.h"

#include <iterator>
#include <QCoreApplication>

namespace {

// The rows top to bottom, in the order of the encoder's traces.
constexpr DiagramScreen::Caption kRows[] = {
    {"G", 8},         {"DD11", 32},     {"ЛС", 51},  {"DD1(4)", 72}, {"DD1(2)", 92},  {"DD1(1)", 112},
    {"DD15(4)", 132}, {"DD15(8)", 152}, {"DD6", 172}, {"DD7", 192},   {"DD8", 212},
};
static_assert(std::size(kRows) == EncoderCircuit::kTraceCount);

} // namespace

std::span<const DiagramScreen::Caption> TForm2::rows() { return kRows; }

TForm2::TForm2(Navigation &nav, const EncoderCircuit &encoder)
    : DiagramScreen(nav, Form2, {QCoreApplication::translate("TForm2", "Временная диаграмма кодера"), kClient, {36, 94}, true}, Form1,
                    kRows, [&encoder] { return timing_diagram::Data{encoder.state().traces, encoder.steps()}; },
                    [this](QPoint at) { GraphReload(at); })
{
}
