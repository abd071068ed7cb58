#include "encoder/encoder_diagram_screen.h"

#include <QMenuBar>

TForm2::TForm2(Program &program)
    : Screen(program, Form2, {QStringLiteral("Временная диаграмма кодера"), {576, 254}, {36, 94}, true})
{
    N1 = menuBar()->addAction(QStringLiteral("Убрать диаграмму"));
    connect(N1, &QAction::triggered, this, &TForm2::N1Click);
}

void TForm2::N1Click()
{
    nav.Close(Form2);
    nav.Show(Form1);
}

void TForm2::FormClose() { nav.Show(Form1); }
