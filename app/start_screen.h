#pragma once

#include "screen/screen.h"

class QAction;
class QLabel;
class QPushButton;

// TForm10, the start screen: the title picture, "Выход" and "Вход".
class TForm10 : public Screen {
    Q_OBJECT
public:
    explicit TForm10(Navigation &nav);

    QLabel *Image1;
    QPushButton *BitBtn1; // "Выход"
    QPushButton *BitBtn2; // "Вход"
    // F1: the guide "Как работать с программой".
    QAction *guideKey;

    void BitBtn1Click();
    void BitBtn2Click();
};
