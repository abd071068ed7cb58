#include "decoder/decoder_diagram_screen.h"

#include "model/decoder_circuit.h"

#include <iterator>
#include <QCoreApplication>

namespace {

// The rows top to bottom, in the order of the decoder's traces.
constexpr DiagramScreen::Caption kRows[] = {
    {"G", 8},         {"DD14(1)", 32},  {"DD14(2)", 51},  {"DD14(4)", 72}, {"DD17(2)", 92},  {"DD17(4)", 112},
    {"DD17(5)", 132}, {"DD17(6)", 152}, {"ЛС", 172},      {"DD1", 192},    {"DD2", 212},     {"DD3", 232},
    {"DD8", 252},     {"DD9", 272},     {"DD10", 292},    {"DD11", 312},
};
static_assert(std::size(kRows) == DecoderCircuit::kTraceCount);

} // namespace

std::span<const DiagramScreen::Caption> TForm5::rows() { return kRows; }

TForm5::TForm5(Navigation &nav, const DecoderCircuit &decoder)
    : DiagramScreen(nav, Form5, {QCoreApplication::translate("TForm5", "Временная диаграмма декодера"), kClient, {33, 39}, true}, Form3,
                    kRows, [&decoder] { return timing_diagram::Data{decoder.state().traces, decoder.steps()}; },
                    [this](QPoint at) { GraphRerload2(at); })
{
}
