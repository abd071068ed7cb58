#include "help/help_screen.h"

#include <QMenuBar>
#include <QTabWidget>

HelpScreen::HelpScreen(Program &program, ScreenId id, ScreenId circuit)
    : Screen(program, id, {QStringLiteral("Справка"), {497, 321}, {57, 68}, true}), circuit_(circuit)
{
    N1 = menuBar()->addAction(QStringLiteral("Убрать справку"));
    connect(N1, &QAction::triggered, this, &HelpScreen::N1Click);

    PageControl1 = new QTabWidget(client());
    PageControl1->setGeometry(0, 0, 497, 321);
    PageControl1->addTab(new QWidget, QStringLiteral("Кодер "));
    PageControl1->addTab(new QWidget, QStringLiteral("Декодер"));
    PageControl1->addTab(new QWidget, QStringLiteral("О программе"));
    PageControl1->setCurrentIndex(2);
}

void HelpScreen::N1Click()
{
    nav.Close(id());
    nav.Show(circuit_);
    nav.Hide(Form10);
}

void HelpScreen::FormClose() { nav.Show(circuit_); }
