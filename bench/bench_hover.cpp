#include "app/program.h"
#include "decoder/decoder_screen.h"
#include "draw/schematic_painter.h"
#include "draw/schematic_reading.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <benchmark/benchmark.h>

namespace {

using namespace schematic;

// Counts the paint events of a widget and the pixels they asked for.
class PaintCounter : public QObject {
public:
    int events = 0;
    long long pixels = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++events;
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                pixels += static_cast<long long>(r.width()) * r.height();
        }
        return false;
    }
};

long long area(const QRegion &region)
{
    long long n = 0;
    for (const QRect &r : region)
        n += static_cast<long long>(r.width()) * r.height();
    return n;
}

// The decoder's net that covers most pixels when lit, a pixel on it and a
// pixel of the canvas where nothing is under the pointer.
struct Target {
    int net = -1;
    QPoint on, off;
};

Target largestNet(const Reading &reading, QSize size)
{
    Target t;
    long long most = 0;
    for (int net = 0; net < reading.nets().count; ++net)
        if (const long long a = area(litArea(reading.pieces(net))); a > most) {
            most = a;
            t.net = net;
        }
    for (const Segment &w : reading.pieces(t.net).segments)
        for (int k = 0; k < w.length && t.on.isNull(); ++k) {
            const QPoint p = w.at + (w.vertical ? QPoint(0, k) : QPoint(k, 0));
            if (reading.netNear(p) == t.net)
                t.on = p;
        }
    for (int y = size.height() - 1; y >= 0 && t.off.isNull(); --y)
        for (int x = 0; x < size.width() && t.off.isNull(); ++x)
            if (reading.netNear({x, y}) < 0 && !reading.chipAt({x, y}))
                t.off = {x, y};
    return t;
}

void moveTo(QWidget *widget, QPoint p)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(widget->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The pointer comes to rest on the decoder's largest net (DD17's output 6,
// the general reset, across the whole screen): the net is found, lit and
// repainted, up to the pixels in the window's backing store. Each round
// first moves the pointer off every net, untimed.
void BM_HoverOntoLargestDecoderNet(benchmark::State &state)
{
    Program program;
    program.navigation().Show(Form3);
    SchematicView *canvas = program.form3().canvas();
    QApplication::processEvents();
    const Target target = largestNet(canvas->reading(), canvas->size());
    PaintCounter counter;
    canvas->installEventFilter(&counter);

    long long pixels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        moveTo(canvas, target.off);
        QApplication::processEvents();
        counter.events = 0;
        counter.pixels = 0;
        state.ResumeTiming();

        moveTo(canvas, target.on);
        QApplication::processEvents();

        state.PauseTiming();
        if (canvas->litNet() != target.net || counter.events != 1) {
            state.SkipWithError("the hover did not light the net in one repaint");
            break;
        }
        pixels = counter.pixels;
        state.ResumeTiming();
    }
    state.counters["repainted_px"] = static_cast<double>(pixels);
    state.counters["canvas_px"] = canvas->width() * canvas->height();
    state.SetLabel(canvas->reading().signalName(target.net).toStdString());
}
BENCHMARK(BM_HoverOntoLargestDecoderNet)->Unit(benchmark::kMicrosecond);

// For comparison: the whole decoder canvas repainted, as it would be without
// the partial repaint.
void BM_FullDecoderCanvasRepaint(benchmark::State &state)
{
    Program program;
    program.navigation().Show(Form3);
    SchematicView *canvas = program.form3().canvas();
    QApplication::processEvents();
    for (auto _ : state)
        canvas->repaint();
}
BENCHMARK(BM_FullDecoderCanvasRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
