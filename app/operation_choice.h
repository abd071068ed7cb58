#pragma once

#include "app/screen.h"

class QPushButton;

// TForm4, the operation choice: encoder, decoder, or back to the start.
class TForm4 : public Screen {
    Q_OBJECT
public:
    explicit TForm4(Program &program);

    QPushButton *Button1; // "Кодер кода Хэмминга"
    QPushButton *Button2; // "Декодер кода Хэмминга"
    QPushButton *Button3; // "Вернуться"

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void FormClose() override;
};
