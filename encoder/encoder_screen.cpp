#include "encoder/encoder_screen.h"

#include "encoder/encoder_circuit.h"
#include "encoder/encoder_schematic.h"

#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

TForm1::TForm1(Navigation &nav, EncoderCircuit &encoder)
    : SchematicScreen(nav, Form1, {QStringLiteral("Кодер кода Хэмминга"), {573, 268}, {42, 79}, true},
                      encoderSchematic()),
      circuit_(encoder)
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

    // The information bits, each right of its purple caption (drawn with the
    // schematic) and wired to its input of the register DD17.
    struct Box {
        QCheckBox **box;
        int top;
        bool EncoderCircuit::*bit;
    };
    const Box boxes[] = {
        {&CheckBox1, 131, &EncoderCircuit::checkBox1},
        {&CheckBox4, 147, &EncoderCircuit::checkBox4},
        {&CheckBox3, 163, &EncoderCircuit::checkBox3},
        {&CheckBox2, 179, &EncoderCircuit::checkBox2},
    };
    for (const Box &b : boxes) {
        auto *box = new QCheckBox(client());
        box->setGeometry(23, b.top, 18, 17);
        *b.box = box;
        bool EncoderCircuit::*bit = b.bit;
        connect(box, &QCheckBox::toggled, this, [this, bit](bool on) { circuit().*bit = on; });
    }

    Button1 = new QPushButton(QStringLiteral("Шаг"), client());
    Button1->setGeometry(256, 232, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    circuit().setShowLevel([this](int label, int32_t level) { showLevel(label, level); });
}

void TForm1::syncStepButton() { Button1->setEnabled(circuit().button1Enabled); }

void TForm1::Button1Click()
{
    circuit().manualStep();
    afterStep();
    syncStepButton();
}

void TForm1::N4Click()
{
    if (!circuit().automaticRun())
        refuseModeChange();
    afterStep();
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
