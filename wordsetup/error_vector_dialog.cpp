#include "wordsetup/error_vector_dialog.h"
#include "screen/message_texts.h"

#include "screen/messages.h"
#include "wordsetup/bit_box.h"
#include "model/word_setup.h"

#include <QPushButton>
#include <QCoreApplication>

namespace {

// Columns e7 ... e1 under grey headers; the values of the check-bit columns
// e4, e2, e1 stand out in silver. e1 is narrower, e7's name stands further in.
WordDialog::Columns columns()
{
    const QColor grey = boxColours::grey, silver = boxColours::silver, face = boxColours::buttonFace();
    return {{
        {24, 41, {11, 8}, "e7", grey, face, {}},
        {56, 41, {8, 8}, "e6", grey, face, {}},
        {88, 41, {8, 8}, "e5", grey, face, {}},
        {120, 41, {8, 8}, "e4", grey, silver, {}},
        {152, 41, {8, 8}, "e3", grey, face, {}},
        {184, 41, {8, 8}, "e2", grey, silver, {}},
        {216, 33, {8, 8}, "e1", grey, silver, {}},
    }};
}

} // namespace

TForm7::TForm7(Navigation &nav, WordSetup &words)
    : WordDialog(nav, Form7, {QCoreApplication::translate("TForm7", "Задание вектора ошибки"), {274, 131}, {190, 118}}, words, 44,
                 columns())
{
    // Every error bit takes clicks on the box and on its digit alike.
    takeClicks(1, &TForm7::Panel8Click);
    takeClicks(2, &TForm7::Panel9Click);
    takeClicks(3, &TForm7::Panel10Click);
    takeClicks(4, &TForm7::Panel14Click);
    takeClicks(5, &TForm7::Panel11Click);
    takeClicks(6, &TForm7::Panel12Click);
    takeClicks(7, &TForm7::Panel13Click);

    Button1 = new QPushButton(QCoreApplication::translate("TForm7", "Принять"), client());
    Button1->setGeometry(24, 88, 105, 25);
    Button3 = new QPushButton(QCoreApplication::translate("TForm7", "Вернуться"), client());
    Button3->setGeometry(160, 88, 89, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
    setDefaultButton(Button1);
    // Made after the word was set, the dialog shows it.
    showWord();
}

int32_t TForm7::level(int position) const { return words_.errorBit(position); }

void TForm7::Panel8Click() { words_.clickErrorBit(1); }
void TForm7::Panel9Click() { words_.clickErrorBit(2); }
void TForm7::Panel10Click() { words_.clickErrorBit(3); }
void TForm7::Panel14Click() { words_.clickErrorBit(4); }
void TForm7::Panel11Click() { words_.clickErrorBit(5); }
void TForm7::Panel12Click() { words_.clickErrorBit(6); }
void TForm7::Panel13Click() { words_.clickErrorBit(7); }

void TForm7::Button1Click()
{
    if (!words_.acceptError()) {
        showInformation(this, message_texts::errorWeightRefusal());
        return;
    }
    if (accepted)
        accepted();
    nav.go(Move::AcceptError);
}

void TForm7::Button3Click()
{
    nav.go(Move::LeaveError);
}

void TForm7::FormClose() { nav.go(closeMove(Form7)); }
