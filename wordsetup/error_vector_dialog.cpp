#include "wordsetup/error_vector_dialog.h"

#include "app/messages.h"
#include "app/program.h"

#include <QPushButton>

TForm7::TForm7(Program &program)
    : Screen(program, Form7, {QStringLiteral("Задание вектора ошибки"), {274, 131}, {190, 118}})
{
    Button1 = new QPushButton(QStringLiteral("Принять"), client());
    Button1->setGeometry(24, 88, 105, 25);
    Button3 = new QPushButton(QStringLiteral("Вернуться"), client());
    Button3->setGeometry(160, 88, 89, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
}

WordSetup &TForm7::words() { return program.words(); }

void TForm7::showWord() {}

void TForm7::Button1Click()
{
    if (!words().acceptError()) {
        showInformation(this, QStringLiteral("Вес вектора ошибки не должен быть больше единицы !"));
        return;
    }
    nav.Close(Form7);
    nav.Show(Form3);
    nav.Close(Form6);
    nav.Close(Form4);
    nav.Hide(Form10);
}

void TForm7::Button3Click()
{
    nav.Close(Form7);
    nav.Show(Form6);
}

void TForm7::FormClose() { nav.Show(Form6); }
