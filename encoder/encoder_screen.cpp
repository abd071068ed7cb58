#include "encoder/encoder_screen.h"

#include "app/fonts.h"
#include "app/indicator.h"
#include "app/messages.h"
#include "app/program.h"
#include "encoder/encoder_circuit.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

struct IndicatorPlace {
    int label;
    int x, y;
};

// Every modelled node of the encoder, beside the chip output it reports.
constexpr IndicatorPlace kIndicators[] = {
    {1, 372, 2},    {2, 373, 40},   {103, 298, 12}, {87, 101, 24},  {88, 101, 48},
    {89, 101, 72},  {94, 181, 42},  {95, 181, 93},  {96, 181, 140}, {90, 101, 136},
    {91, 101, 160}, {92, 101, 184}, {93, 101, 208}, {97, 258, 84},  {98, 298, 98},
    {99, 362, 82},  {7, 373, 178},  {100, 428, 112}, {101, 489, 101}, {102, 489, 128},
    {104, 552, 96},
};

const QString kRefusal = QStringLiteral("Режим не может быть изменён по ходу выполнения программы !");

} // namespace

TForm1::TForm1(Program &program)
    : Screen(program, Form1, {QStringLiteral("Кодер кода Хэмминга"), {573, 268}, {42, 79}, true})
{
    File1 = menuBar()->addAction(QStringLiteral("Диаграмма"));
    N1 = menuBar()->addMenu(QStringLiteral("Режим"));
    N4 = N1->addAction(QStringLiteral("Автоматический"));
    N2 = menuBar()->addAction(QStringLiteral("Справка"));
    N3 = menuBar()->addAction(QStringLiteral("Выход"));
    connect(File1, &QAction::triggered, this, &TForm1::File1Click);
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
    connect(N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(N3, &QAction::triggered, this, &TForm1::N1Click);

    for (const auto &p : kIndicators)
        indicators_[p.label] = new Indicator(client(), p.x, p.y);

    // The information bits, each right of its purple caption "a" with subscript.
    struct Box {
        QCheckBox **box;
        int top;
        const char *digit;
        bool EncoderCircuit::*bit;
    };
    const Box boxes[] = {
        {&CheckBox1, 131, "3", &EncoderCircuit::checkBox1},
        {&CheckBox4, 147, "5", &EncoderCircuit::checkBox4},
        {&CheckBox3, 163, "6", &EncoderCircuit::checkBox3},
        {&CheckBox2, 179, "7", &EncoderCircuit::checkBox2},
    };
    QPalette purple = palette();
    purple.setColor(QPalette::WindowText, QColor(128, 0, 128));
    for (const Box &b : boxes) {
        auto *letter = new QLabel(QStringLiteral("a"), client());
        letter->setFont(fonts::sans(11));
        letter->setPalette(purple);
        letter->move(8, b.top);
        letter->adjustSize();
        auto *digit = new QLabel(QString::fromLatin1(b.digit), client());
        digit->setFont(fonts::small(8));
        digit->setPalette(purple);
        digit->move(14, b.top + 9);
        digit->adjustSize();
        auto *box = new QCheckBox(client());
        box->setGeometry(23, b.top, 18, 17);
        *b.box = box;
        bool EncoderCircuit::*bit = b.bit;
        connect(box, &QCheckBox::toggled, this, [this, bit](bool on) { circuit().*bit = on; });
    }

    Button1 = new QPushButton(QStringLiteral("Шаг"), client());
    Button1->setGeometry(256, 232, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    circuit().setShowLevel([this](int label, int32_t level) {
        if (Indicator *i = indicator(label))
            i->setLevel(level);
    });
}

EncoderCircuit &TForm1::circuit() { return program.encoder(); }

Indicator *TForm1::indicator(int label) const
{
    auto it = indicators_.find(label);
    return it == indicators_.end() ? nullptr : it->second;
}

void TForm1::syncStepButton() { Button1->setEnabled(circuit().button1Enabled); }

void TForm1::Button1Click()
{
    circuit().manualStep();
    syncStepButton();
}

void TForm1::N4Click()
{
    if (!circuit().automaticRun())
        showInformation(this, kRefusal);
    syncStepButton();
}

void TForm1::N1Click()
{
    circuit().encoderReset();
    syncStepButton();
    nav.Close(Form1);
    nav.Show(Form4);
}

void TForm1::File1Click()
{
    nav.Close(Form1);
    nav.Show(Form2);
    nav.Close(Form4);
    nav.Hide(Form10);
}

void TForm1::N2Click()
{
    nav.Show(Form8);
    nav.Close(Form1);
    nav.Hide(Form4);
}

void TForm1::FormClose()
{
    nav.Show(Form4);
    nav.Hide(Form10);
}
