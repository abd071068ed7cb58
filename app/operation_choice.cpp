/*
 * Builds a column of three buttons and turns each click into a move for the navigation. For a
 * circuit the presets run before nav.go(), so the move starts from circuits already set. Going
 * back or closing the window only navigates and presets nothing.
 */
#include "app/operation_choice.h"

#include "model/decoder_circuit.h"
#include "model/encoder_circuit.h"

#include <QPushButton>
#include <QCoreApplication>

TForm4::TForm4(Navigation &nav, EncoderCircuit &encoder, DecoderCircuit &decoder)
    : Screen(nav, Form4, {QCoreApplication::translate("TForm4", "Выбор операции"), {281, 113}, {186, 136}}),
      encoder_(encoder), decoder_(decoder)
{
    auto button = [this](const QString &caption, int top) {
        auto *b = new QPushButton(caption, client());
        // Tops of 8, 40 and 72 with a height of 25 leave 7 pixels between buttons.
        b->setGeometry(16, top, 241, 25);
        return b;
    };
    Button1 = button(QCoreApplication::translate("TForm4", "Кодер кода Хэмминга"), 8);
    Button2 = button(QCoreApplication::translate("TForm4", "Декодер кода Хэмминга"), 40);
    Button3 = button(QCoreApplication::translate("TForm4", "Вернуться"), 72);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    Button1->setFocus();

    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm4::Button3Click);
}

void TForm4::Button1Click()
{
    // Choosing the encoder touches the decoder too.
    decoder_.presetForEncoderChoice();
    encoder_.presetForEncoderChoice();
    nav.go(Move::ChooseEncoder);
}

void TForm4::Button2Click()
{
    // Only the decoder is preset here; the encoder keeps the state it had, unlike the other
    // choice, which presets both.
    decoder_.presetForDecoderChoice();
    nav.go(Move::ChooseDecoder);
}

void TForm4::Button3Click()
{
    nav.go(Move::LeaveChoice);
}

void TForm4::FormClose() { nav.go(closeMove(Form4)); }
