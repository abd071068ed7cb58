#pragma once

#include "screen/screen.h"

class BitBox;
class BitDigit;
class QPushButton;
class WordSetup;

// TForm6, "Задание кодового слова": the seven bits a7 ... a1 of the word the
// decoder receives; the information bits are clicked, the check bits follow.
class TForm6 : public Screen {
    Q_OBJECT
public:
    TForm6(Navigation &nav, WordSetup &words);

    // Header boxes a7, a6, a5, a4, a3, a2, a1.
    BitBox *Panel1, *Panel2, *Panel3, *Panel4, *Panel5, *Panel6, *Panel7;
    // Value boxes of a7, a6, a5, a3, a2, a1, a4 and their digits
    // (a7 Label8, a6 Label9, a5 Label10, a4 Label11, a3 Label12, a2 Label13, a1 Label14).
    BitBox *Panel8, *Panel9, *Panel10, *Panel11, *Panel12, *Panel13, *Panel14;
    BitDigit *Label8, *Label9, *Label10, *Label11, *Label12, *Label13, *Label14;

    QPushButton *Button1; // "Принять"
    QPushButton *Button2; // "Внести ошибку"
    QPushButton *Button3; // "Вернуться"

    // Brings the seven digits in line with the word setup; runs on every change.
    void showWord();

    void Panel8Click();  // a7
    void Panel9Click();  // a6
    void Panel10Click(); // a5
    void Panel11Click(); // a3
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void FormClose() override;

private:
    void bitClick(int position);

    WordSetup &words_;
};
