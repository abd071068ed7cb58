#include "wordsetup/code_word_dialog.h"

#include "app/program.h"

#include <QPushButton>

TForm6::TForm6(Program &program)
    : Screen(program, Form6, {QStringLiteral("Задание кодового слова"), {314, 136}, {191, 118}})
{
    auto button = [this](const QString &caption, int left, int width) {
        auto *b = new QPushButton(caption, client());
        b->setGeometry(left, 96, width, 25);
        return b;
    };
    Button1 = button(QStringLiteral("Принять"), 16, 97);
    Button2 = button(QStringLiteral("Внести ошибку"), 120, 91);
    Button3 = button(QStringLiteral("Вернуться"), 216, 81);
    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm6::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm6::Button3Click);
}

WordSetup &TForm6::words() { return program.words(); }

void TForm6::showWord() {}

void TForm6::Button1Click()
{
    nav.Close(Form6);
    nav.Show(Form3);
    nav.Close(Form4);
    nav.Hide(Form10);
}

void TForm6::Button2Click()
{
    nav.Close(Form6);
    nav.Show(Form7);
    nav.Close(Form4);
    nav.Hide(Form10);
}

void TForm6::Button3Click()
{
    nav.Close(Form6);
    nav.Show(Form4);
}

void TForm6::FormClose() { nav.Show(Form4); }
