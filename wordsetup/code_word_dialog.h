#pragma once

#include "wordsetup/word_dialog.h"

class QPushButton;

// TForm6, "Задание кодового слова": the seven bits a7 ... a1 of the word the
// decoder receives; the information bits are clicked, the check bits follow.
class TForm6 : public WordDialog {
    Q_OBJECT
public:
    TForm6(Navigation &nav, WordSetup &words);

    QPushButton *Button1; // "Принять"
    QPushButton *Button2; // "Внести ошибку"
    QPushButton *Button3; // "Вернуться"

    void Panel8Click();  // a7
    void Panel9Click();  // a6
    void Panel10Click(); // a5
    void Panel11Click(); // a3
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void FormClose() override;

protected:
    int32_t level(int position) const override;
};
