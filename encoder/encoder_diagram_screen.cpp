#include "encoder/encoder_diagram_screen.h"

#include "app/program.h"
#include "app/timing_diagram.h"
#include "encoder/encoder_circuit.h"

#include <QMenuBar>

#include <iterator>

namespace {

// The rows top to bottom, in the order of the encoder's traces.
constexpr timing_diagram::View::Caption kRows[] = {
    {"G", 8},         {"DD11", 32},     {"ЛС", 51},  {"DD1(4)", 72}, {"DD1(2)", 92},  {"DD1(1)", 112},
    {"DD15(4)", 132}, {"DD15(8)", 152}, {"DD6", 172}, {"DD7", 192},   {"DD8", 212},
};
static_assert(std::size(kRows) == EncoderCircuit::kTraceCount);

} // namespace

TForm2::TForm2(Program &program)
    : Screen(program, Form2, {QStringLiteral("Временная диаграмма кодера"), {576, 254}, {36, 94}, true})
{
    N1 = menuBar()->addAction(QStringLiteral("Убрать диаграмму"));
    connect(N1, &QAction::triggered, this, &TForm2::N1Click);

    view_ = new timing_diagram::View(
        client(), kRows,
        [&encoder = program.encoder()] {
            return timing_diagram::Data{encoder.traces, encoder.stepCount};
        },
        [this] { GraphReload(); });
}

QLabel *TForm2::label(int row) const { return view_->label(row); }
QWidget *TForm2::shape(int row) const { return view_->shape(row); }

void TForm2::GraphReload() { view_->repaint(); }

void TForm2::N1Click()
{
    nav.Close(Form2);
    nav.Show(Form1);
}

void TForm2::FormClose() { nav.Show(Form1); }
