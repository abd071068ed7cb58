#include "wordsetup/error_vector_dialog.h"

#include "screen/messages.h"
#include "wordsetup/bit_box.h"
#include "wordsetup/word_setup.h"

#include <QPushButton>

TForm7::TForm7(Navigation &nav, WordSetup &words)
    : Screen(nav, Form7, {QStringLiteral("Задание вектора ошибки"), {274, 131}, {190, 118}}),
      words_(words)
{
    const QColor face = boxColours::buttonFace();
    const QColor &silver = boxColours::silver;

    // Columns e7 ... e1, left to right, each box over the right edge of its
    // left neighbour; every value box takes clicks. The check-bit columns
    // e4, e2, e1 stand out in silver.
    struct Column {
        int left;
        const char *name;
        BitBox **headerBox;
        BitBox **valueBox;
        BitDigit **digit;
        QColor value;
        void (TForm7::*handler)();
    };
    const Column columns[] = {
        {24, "e7", &Panel1, &Panel8, &Label8, face, &TForm7::Panel8Click},
        {56, "e6", &Panel2, &Panel9, &Label9, face, &TForm7::Panel9Click},
        {88, "e5", &Panel3, &Panel10, &Label10, face, &TForm7::Panel10Click},
        {120, "e4", &Panel4, &Panel14, &Label11, silver, &TForm7::Panel14Click},
        {152, "e3", &Panel5, &Panel11, &Label12, face, &TForm7::Panel11Click},
        {184, "e2", &Panel6, &Panel12, &Label13, silver, &TForm7::Panel12Click},
        {216, "e1", &Panel7, &Panel13, &Label14, silver, &TForm7::Panel13Click},
    };
    for (const Column &c : columns) {
        const int width = c.left == 216 ? 33 : 41;
        const QPoint captionAt = c.left == 24 ? QPoint(11, 8) : QPoint(8, 8);
        *c.headerBox = new BitBox(client(), {c.left, 8, width, 33}, boxColours::grey,
                                  QString::fromLatin1(c.name), captionAt);
        auto *value = new BitBox(client(), {c.left, 44, width, 33}, c.value);
        auto *digit = new BitDigit(value);
        value->setCursor(Qt::PointingHandCursor);
        connect(value, &BitBox::clicked, this, c.handler);
        connect(digit, &BitDigit::clicked, this, c.handler);
        *c.valueBox = value;
        *c.digit = digit;
    }

    Button1 = new QPushButton(QStringLiteral("Принять"), client());
    Button1->setGeometry(24, 88, 105, 25);
    Button3 = new QPushButton(QStringLiteral("Вернуться"), client());
    Button3->setGeometry(160, 88, 89, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
    connect(&words_, &WordSetup::changed, this, &TForm7::showWord);
}

void TForm7::showWord()
{
    const WordSetup &w = words_;
    BitDigit *const digits[] = {Label8, Label9, Label10, Label11, Label12, Label13, Label14};
    for (int position = 1; position <= 7; ++position)
        digits[position - 1]->showLevel(w.errorVector[position]);
}

void TForm7::bitClick(int position)
{
    words_.clickErrorBit(position);
}

void TForm7::Panel8Click() { bitClick(1); }
void TForm7::Panel9Click() { bitClick(2); }
void TForm7::Panel10Click() { bitClick(3); }
void TForm7::Panel14Click() { bitClick(4); }
void TForm7::Panel11Click() { bitClick(5); }
void TForm7::Panel12Click() { bitClick(6); }
void TForm7::Panel13Click() { bitClick(7); }

void TForm7::Button1Click()
{
    if (!words_.acceptError()) {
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
