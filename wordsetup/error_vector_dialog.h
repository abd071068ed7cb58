#pragma once

#include "app/screen.h"

class QPushButton;
class WordSetup;

// TForm7, "Задание вектора ошибки": seven error bits e7 ... e1, at most one of
// which may be set when the error is applied to the received word.
class TForm7 : public Screen {
    Q_OBJECT
public:
    explicit TForm7(Program &program);

    QPushButton *Button1; // "Принять"
    QPushButton *Button3; // "Вернуться"

    // Brings the seven digits in line with the word setup.
    void showWord();

    void Button1Click();
    void Button3Click();
    void FormClose() override;

private:
    WordSetup &words();
};
