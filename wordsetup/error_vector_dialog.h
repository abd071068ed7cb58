#pragma once

#include "wordsetup/word_dialog.h"

class QPushButton;

// TForm7, "Задание вектора ошибки": seven error bits e7 ... e1, at most one of
// which may be set when the error is applied to the received word.
class TForm7 : public WordDialog {
    Q_OBJECT
public:
    TForm7(Navigation &nav, WordSetup &words);

    QPushButton *Button1; // "Принять"
    QPushButton *Button3; // "Вернуться"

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

protected:
    int32_t level(int position) const override;
};
