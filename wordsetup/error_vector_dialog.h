#pragma once

#include "screen/screen.h"

class BitBox;
class BitDigit;
class QPushButton;
class WordSetup;

// TForm7, "Задание вектора ошибки": seven error bits e7 ... e1, at most one of
// which may be set when the error is applied to the received word.
class TForm7 : public Screen {
    Q_OBJECT
public:
    TForm7(Navigation &nav, WordSetup &words);

    // Header boxes e7, e6, e5, e4, e3, e2, e1.
    BitBox *Panel1, *Panel2, *Panel3, *Panel4, *Panel5, *Panel6, *Panel7;
    // Value boxes of e7, e6, e5, e3, e2, e1, e4 and their digits
    // (e7 Label8, e6 Label9, e5 Label10, e4 Label11, e3 Label12, e2 Label13, e1 Label14).
    BitBox *Panel8, *Panel9, *Panel10, *Panel11, *Panel12, *Panel13, *Panel14;
    BitDigit *Label8, *Label9, *Label10, *Label11, *Label12, *Label13, *Label14;

    QPushButton *Button1; // "Принять"
    QPushButton *Button3; // "Вернуться"

    // Brings the seven digits in line with the word setup; runs on every change.
    void showWord();

    void Panel8Click();  // e7
    void Panel9Click();  // e6
    void Panel10Click(); // e5
    void Panel14Click(); // e4
    void Panel11Click(); // e3
    void Panel12Click(); // e2
    void Panel13Click(); // e1
    void Button1Click();
    void Button3Click();
    void FormClose() override;

private:
    void bitClick(int position);

    WordSetup &words_;
};
