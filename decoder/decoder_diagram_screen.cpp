#include "decoder/decoder_diagram_screen.h"

#include <QMenuBar>

TForm5::TForm5(Program &program)
    : Screen(program, Form5, {QStringLiteral("Временная диаграмма декодера"), {575, 343}, {33, 39}, true})
{
    N1 = menuBar()->addAction(QStringLiteral("Убрать диаграмму"));
    connect(N1, &QAction::triggered, this, &TForm5::N1Click);
}

void TForm5::N1Click()
{
    nav.Close(Form5);
    nav.Show(Form3);
}

void TForm5::FormClose() { nav.Show(Form3); }
