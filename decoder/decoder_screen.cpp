#include "decoder/decoder_screen.h"

#include "app/fonts.h"
#include "app/indicator.h"
#include "app/messages.h"
#include "app/program.h"
#include "decoder/decoder_circuit.h"
#include "wordsetup/code_word_dialog.h"
#include "wordsetup/error_vector_dialog.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

struct IndicatorPlace {
    int label;
    int x, y;
};

// Every modelled node of the decoder, beside the chip output it reports;
// Label157 stands at DD34, which is not modelled, and always reads "0".
constexpr IndicatorPlace kIndicators[] = {
    {189, 10, 122},  {137, 57, 122},  {138, 57, 151},  {135, 58, 257},  {136, 58, 277},
    {141, 60, 205},  {147, 133, 210}, {148, 133, 234}, {149, 133, 256}, {150, 223, 203},
    {151, 223, 226}, {152, 223, 239}, {153, 223, 251}, {154, 287, 100}, {155, 287, 123},
    {156, 287, 147}, {157, 212, 106}, {158, 367, 89},  {159, 367, 129}, {160, 367, 152},
    {161, 367, 165}, {162, 367, 177}, {163, 68, 45},   {164, 124, 45},  {165, 180, 45},
    {166, 257, 29},  {167, 313, 29},  {168, 370, 29},  {169, 146, 125}, {170, 145, 149},
    {171, 145, 162}, {172, 145, 174}, {173, 279, 208}, {174, 316, 210}, {175, 376, 231},
    {176, 316, 252}, {177, 420, 44},  {178, 420, 98},  {179, 420, 162}, {180, 420, 224},
    {181, 476, 40},  {182, 476, 96},  {183, 476, 160}, {184, 476, 224}, {185, 532, 34},
    {186, 532, 90},  {187, 532, 154}, {188, 532, 218},
};

const QString kRefusal = QStringLiteral("Режим не может быть изменён по ходу выполнения программы !");

} // namespace

TForm3::TForm3(Program &program)
    : Screen(program, Form3, {QStringLiteral("Декодер кода Хэмминга"), {550, 343}, {50, 39}, true})
{
    client()->setFont(fonts::serif(11));
    N1 = menuBar()->addAction(QStringLiteral("Диаграмма"));
    N2 = menuBar()->addMenu(QStringLiteral("Режим"));
    N5 = N2->addAction(QStringLiteral("Автоматический"));
    N3 = menuBar()->addAction(QStringLiteral("Справка"));
    N4 = menuBar()->addAction(QStringLiteral("Выход"));
    connect(N1, &QAction::triggered, this, &TForm3::N1Click);
    connect(N5, &QAction::triggered, this, &TForm3::N5Click);
    connect(N3, &QAction::triggered, this, &TForm3::N3Click);
    connect(N4, &QAction::triggered, this, &TForm3::N2Click);

    for (const auto &p : kIndicators)
        indicators_[p.label] = new Indicator(client(), p.x, p.y);

    Button1 = new QPushButton(QStringLiteral("Шаг"), client());
    Button1->setFont(fonts::sans(11));
    Button1->setGeometry(248, 304, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);

    circuit().setShowLevel([this](int label, int32_t level) {
        if (Indicator *i = indicator(label))
            i->setLevel(level);
    });
}

DecoderCircuit &TForm3::circuit() { return program.decoder(); }

Indicator *TForm3::indicator(int label) const
{
    auto it = indicators_.find(label);
    return it == indicators_.end() ? nullptr : it->second;
}

void TForm3::syncStepButton() { Button1->setEnabled(circuit().button1Enabled); }

void TForm3::Button1Click()
{
    circuit().manualStep();
    syncStepButton();
}

void TForm3::N5Click()
{
    if (!circuit().automaticRun())
        showInformation(this, kRefusal);
    syncStepButton();
}

void TForm3::N2Click()
{
    circuit().decoderReset();
    program.words().clear();
    program.form6().showWord();
    program.form7().showWord();
    syncStepButton();
    nav.Close(Form3);
    nav.Show(Form4);
}

void TForm3::N1Click()
{
    nav.Show(Form5);
    nav.Close(Form3);
    nav.Close(Form4);
    nav.Hide(Form10);
}

void TForm3::N3Click()
{
    nav.Show(Form9);
    nav.Close(Form3);
    nav.Hide(Form4);
}

void TForm3::FormClose()
{
    nav.Show(Form4);
    nav.Hide(Form10);
}
