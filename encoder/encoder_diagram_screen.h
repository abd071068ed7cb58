#pragma once

#include "app/screen.h"

class QAction;

// TForm2, the encoder's timing diagram: eleven rows of recorded levels, one
// column per step.
class TForm2 : public Screen {
    Q_OBJECT
public:
    explicit TForm2(Program &program);

    QAction *N1; // "Убрать диаграмму"

    void N1Click();
    void FormClose() override;
};
