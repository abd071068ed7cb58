#pragma once

#include "app/screen.h"

class QAction;

// TForm5, the decoder's timing diagram: sixteen rows of recorded levels, one
// column per step.
class TForm5 : public Screen {
    Q_OBJECT
public:
    explicit TForm5(Program &program);

    QAction *N1; // "Убрать диаграмму"

    void N1Click();
    void FormClose() override;
};
