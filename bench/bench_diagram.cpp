#include "draw/timing_diagram.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One full redraw of the decoder's diagram after a word of 72 steps: sixteen
// rows of alternating runs of ones and zeros into an image of the client's size.
void BM_FullRedraw16x72(benchmark::State &state)
{
    std::vector<timing_diagram::Row> rows(16);
    for (size_t k = 0; k < rows.size(); ++k)
        for (int n = 1; n <= timing_diagram::kColumns; ++n)
            rows[k][n] = ((n + static_cast<int>(k)) / (1 + static_cast<int>(k % 3))) % 2;
    QImage image(575, 343, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(212, 208, 200));
    const QColor menu(212, 208, 200);
    for (auto _ : state) {
        QPainter painter(&image);
        timing_diagram::paintColumns(painter, rows, 72, menu);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * 16 * 72);
}
BENCHMARK(BM_FullRedraw16x72)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // QPainter on a QImage needs the GUI application for its fonts and colours.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
