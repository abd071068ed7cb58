#include "wordsetup/code_word_dialog.h"

#include "wordsetup/bit_box.h"
#include "wordsetup/word_setup.h"

#include <QPushButton>

namespace {
const QString kChangeable = QStringLiteral("Изменение значения возможно");
const QString kFixed = QStringLiteral("Изменение значения не возможно");
} // namespace

TForm6::TForm6(Navigation &nav, WordSetup &words)
    : Screen(nav, Form6, {QStringLiteral("Задание кодового слова"), {314, 136}, {191, 118}}),
      words_(words)
{
    const QColor face = boxColours::buttonFace();
    const QColor &grey = boxColours::grey;
    const QColor &silver = boxColours::silver;

    // Columns a7 ... a1, left to right; each box lies over the right edge of
    // its left neighbour. The check-bit columns a4, a2, a1 are grey.
    struct Column {
        int left;
        const char *name;
        QColor header;
        QString hint;
        BitBox **headerBox;
        BitBox **valueBox;
        BitDigit **digit;
        QColor value;
    };
    const Column columns[] = {
        {40, "a7", silver, kChangeable, &Panel1, &Panel8, &Label8, face},
        {72, "a6", silver, kChangeable, &Panel2, &Panel9, &Label9, face},
        {104, "a5", silver, kChangeable, &Panel3, &Panel10, &Label10, face},
        {136, "a4", grey, kFixed, &Panel4, &Panel14, &Label11, grey},
        // The program's hint on a3 reads so.
        {168, "a3", silver, QStringLiteral("Изменеие значения возможно"), &Panel5, &Panel11, &Label12, face},
        {200, "a2", grey, kFixed, &Panel6, &Panel12, &Label13, grey},
        {232, "a1", grey, kFixed, &Panel7, &Panel13, &Label14, grey},
    };
    for (const Column &c : columns) {
        const int width = c.left == 232 ? 33 : 41;
        const QPoint captionAt = c.left == 40 ? QPoint(11, 8) : QPoint(8, 8);
        auto *header = new BitBox(client(), {c.left, 8, width, 33}, c.header, QString::fromLatin1(c.name), captionAt);
        header->setToolTip(c.hint);
        *c.headerBox = header;
        auto *value = new BitBox(client(), {c.left, 48, width, 33}, c.value);
        *c.valueBox = value;
        *c.digit = new BitDigit(value);
    }

    // The information bits take clicks on the box and on its digit alike.
    auto clickable = [this](BitBox *box, BitDigit *digit, void (TForm6::*handler)()) {
        box->setCursor(Qt::PointingHandCursor);
        connect(box, &BitBox::clicked, this, handler);
        connect(digit, &BitDigit::clicked, this, handler);
    };
    clickable(Panel8, Label8, &TForm6::Panel8Click);
    clickable(Panel9, Label9, &TForm6::Panel9Click);
    clickable(Panel10, Label10, &TForm6::Panel10Click);
    clickable(Panel11, Label12, &TForm6::Panel11Click);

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
    connect(&words_, &WordSetup::changed, this, &TForm6::showWord);
}

void TForm6::showWord()
{
    const WordSetup &w = words_;
    BitDigit *const digits[] = {Label8, Label9, Label10, Label11, Label12, Label13, Label14};
    for (int position = 1; position <= 7; ++position)
        digits[position - 1]->showLevel(w.shownCodeBit(position));
}

void TForm6::bitClick(int position)
{
    words_.clickCodeBit(position);
}

void TForm6::Panel8Click() { bitClick(1); }
void TForm6::Panel9Click() { bitClick(2); }
void TForm6::Panel10Click() { bitClick(3); }
void TForm6::Panel11Click() { bitClick(5); }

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
