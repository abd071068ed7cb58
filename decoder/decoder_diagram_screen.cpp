#include "decoder/decoder_diagram_screen.h"

#include "app/program.h"
#include "app/timing_diagram.h"
#include "decoder/decoder_circuit.h"

#include <QMenuBar>

#include <iterator>

namespace {

// The rows top to bottom, in the order of the decoder's traces.
constexpr timing_diagram::View::Caption kRows[] = {
    {"G", 8},         {"DD14(1)", 32},  {"DD14(2)", 51},  {"DD14(4)", 72}, {"DD17(2)", 92},  {"DD17(4)", 112},
    {"DD17(5)", 132}, {"DD17(6)", 152}, {"ЛС", 172},      {"DD1", 192},    {"DD2", 212},     {"DD3", 232},
    {"DD8", 252},     {"DD9", 272},     {"DD10", 292},    {"DD11", 312},
};
static_assert(std::size(kRows) == DecoderCircuit::kTraceCount);

} // namespace

TForm5::TForm5(Program &program)
    : Screen(program, Form5, {QStringLiteral("Временная диаграмма декодера"), {575, 343}, {33, 39}, true})
{
    N1 = menuBar()->addAction(QStringLiteral("Убрать диаграмму"));
    connect(N1, &QAction::triggered, this, &TForm5::N1Click);

    view_ = new timing_diagram::View(
        client(), kRows,
        [&decoder = program.decoder()] {
            return timing_diagram::Data{decoder.traces, decoder.stepCount};
        },
        [this] { GraphRerload2(); });
}

QLabel *TForm5::label(int row) const { return view_->label(row); }
QWidget *TForm5::shape(int row) const { return view_->shape(row); }

void TForm5::GraphRerload2() { view_->repaint(); }

void TForm5::N1Click()
{
    nav.Close(Form5);
    nav.Show(Form3);
}

void TForm5::FormClose() { nav.Show(Form3); }
