#pragma once

#include "app/screen.h"

class QPushButton;
class WordSetup;

// TForm6, "Задание кодового слова": the seven bits a7 ... a1 of the word the
// decoder receives; the information bits are clicked, the check bits follow.
class TForm6 : public Screen {
    Q_OBJECT
public:
    explicit TForm6(Program &program);

    QPushButton *Button1; // "Принять"
    QPushButton *Button2; // "Внести ошибку"
    QPushButton *Button3; // "Вернуться"

    // Brings the seven digits in line with the word setup.
    void showWord();

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void FormClose() override;

private:
    WordSetup &words();
};
