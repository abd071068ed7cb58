#pragma once

#include "screen/screen.h"

class DecoderCircuit;
class EncoderCircuit;
class QPushButton;

// TForm4, the operation choice: encoder, decoder, or back to the start.
// Choosing a circuit first presets the circuits for it; this is the one place
// that touches both.
class TForm4 : public Screen {
    Q_OBJECT
public:
    TForm4(Navigation &nav, EncoderCircuit &encoder, DecoderCircuit &decoder);

    QPushButton *Button1; // "Кодер кода Хэмминга"
    QPushButton *Button2; // "Декодер кода Хэмминга"
    QPushButton *Button3; // "Вернуться"

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void FormClose() override;

private:
    EncoderCircuit &encoder_;
    DecoderCircuit &decoder_;
};
