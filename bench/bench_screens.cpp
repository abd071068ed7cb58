// What the user waits for, up to the pixels: the program built with its ten
// screens, one "Шаг" and one automatic run on each circuit screen with every
// indicator it changes repainted, a full repaint of each diagram screen. The
// pixels are read back from the window's backing store, as the screen shows
// them (offscreen platform).

#include "app/operation_choice.h"
#include "app/program.h"
#include "app/start_screen.h"
#include "decoder/decoder_diagram_screen.h"
#include "decoder/decoder_screen.h"
#include "encoder/encoder_diagram_screen.h"
#include "encoder/encoder_screen.h"
#include "help/help_screen.h"
#include "wordsetup/code_word_dialog.h"
#include "wordsetup/error_vector_dialog.h"
#include "model/word_setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The window's pixels as they stand in its backing store.
QImage pixels(QWidget *window) { return window->screen()->grabWindow(window->winId()).toImage(); }

// The program built with all ten screens, as at start, and destroyed.
void BM_BuildProgram(benchmark::State &state)
{
    for (auto _ : state) {
        auto program = std::make_unique<Program>();
        QWidget *const screens[] = {&program->form10(), &program->form4(), &program->form1(), &program->form2(),
                                    &program->form3(), &program->form5(), &program->form6(), &program->form7(),
                                    &program->form8(), &program->form9()};
        benchmark::DoNotOptimize(screens);
        state.PauseTiming();
        program.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildProgram)->Unit(benchmark::kMillisecond);

// A circuit screen on view with its longest word set: every information bit 1
// (72 steps), from the operation choice as the student gets there.
struct CircuitOnView {
    Program program;
    bool encoder;
    SchematicScreen *form;
    QAction *automatic;
    QAction *exit;
    Circuit *circuit;

    explicit CircuitOnView(bool encoder) : encoder(encoder)
    {
        program.navigation().setProgramEnd([] {});
        program.start();
        program.form10().BitBtn2->click();
        if (encoder) {
            program.form4().Button1->click();
            TForm1 &f = program.form1();
            for (QCheckBox *box : {f.CheckBox1, f.CheckBox2, f.CheckBox3, f.CheckBox4})
                box->click();
            form = &f, automatic = f.N4, exit = f.N3, circuit = &program.encoder();
        } else {
            for (int position : {1, 2, 3, 5})
                program.words().clickCodeBit(position);
            program.form4().Button2->click();
            program.form6().Button1->click();
            TForm3 &f = program.form3();
            form = &f, automatic = f.N5, exit = f.N4, circuit = &program.decoder();
        }
        settle();
    }

    // "Выход" and back: a reset circuit on view, as after a finished word.
    void again()
    {
        exit->trigger();
        if (encoder) {
            program.form4().Button1->click();
        } else {
            // The decoder's "Выход" clears the word: set it again.
            for (int position : {1, 2, 3, 5})
                program.words().clickCodeBit(position);
            program.form4().Button2->click();
            program.form6().Button1->click();
        }
        settle();
    }

    void settle()
    {
        QApplication::processEvents();
        benchmark::DoNotOptimize(pixels(form).constBits());
    }
};

// One "Шаг" up to the repainted pixels: the click, the step, every indicator
// it changes repainted into the window, and the window's pixels read back.
void BM_StepToPixels(benchmark::State &state)
{
    CircuitOnView s(state.range(0) == 1);
    long steps = 0;
    for (auto _ : state) {
        if (!s.form->Button1->isEnabled()) {
            state.PauseTiming();
            s.again();
            state.ResumeTiming();
        }
        s.form->Button1->click();
        QApplication::processEvents();
        const QImage image = pixels(s.form);
        benchmark::DoNotOptimize(image.constBits());
        ++steps;
    }
    if (s.circuit->steps() == 0)
        state.SkipWithError("no step was taken");
    state.SetLabel(s.encoder ? "Form1, encoder" : "Form3, decoder");
}
BENCHMARK(BM_StepToPixels)->Arg(1)->Arg(3)->ArgName("Form")->Unit(benchmark::kMicrosecond);

// One "Автоматический" on a reset circuit, the whole longest word (72
// steps), up to the repainted pixels.
void BM_AutomaticRunToPixels(benchmark::State &state)
{
    CircuitOnView s(state.range(0) == 1);
    for (auto _ : state) {
        state.PauseTiming();
        s.again();
        state.ResumeTiming();
        s.automatic->trigger();
        QApplication::processEvents();
        const QImage image = pixels(s.form);
        benchmark::DoNotOptimize(image.constBits());
        if (s.circuit->steps() != 72 || s.form->Button1->isEnabled()) {
            state.SkipWithError("the run did not take the whole word");
            break;
        }
    }
    state.counters["steps"] = 72;
    state.SetLabel(s.encoder ? "Form1, encoder" : "Form3, decoder");
}
BENCHMARK(BM_AutomaticRunToPixels)->Arg(1)->Arg(3)->ArgName("Form")->Unit(benchmark::kMicrosecond);

// One full repaint of a diagram screen after the longest word: the whole
// window painted into its backing store and read back.
void BM_DiagramRepaint(benchmark::State &state)
{
    const bool encoder = state.range(0) == 2;
    CircuitOnView s(encoder);
    s.automatic->trigger();
    DiagramScreen *diagram = encoder ? static_cast<DiagramScreen *>(&s.program.form2())
                                     : static_cast<DiagramScreen *>(&s.program.form5());
    (encoder ? s.program.form1().File1 : s.program.form3().N1)->trigger();
    QApplication::processEvents();
    if (!diagram->isVisible())
        state.SkipWithError("the diagram is not on view");
    for (auto _ : state) {
        diagram->repaint();
        const QImage image = pixels(diagram);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["columns"] = s.circuit->steps();
    state.SetLabel(encoder ? "Form2, encoder diagram" : "Form5, decoder diagram");
}
BENCHMARK(BM_DiagramRepaint)->Arg(2)->Arg(5)->ArgName("Form")->Unit(benchmark::kMicrosecond);

} // namespace
