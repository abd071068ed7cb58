#pragma once

#include "app/screen.h"

class QAction;
class QLabel;
namespace timing_diagram {
class View;
}

// TForm2, the encoder's timing diagram: eleven rows of recorded levels, one
// column per step, painted from the encoder's traces.
class TForm2 : public Screen {
    Q_OBJECT
public:
    explicit TForm2(Program &program);

    QAction *N1; // "Убрать диаграмму"

    // Caption LabelK and baseline ShapeK of row k (1 ... 11).
    QLabel *label(int row) const;
    QWidget *shape(int row) const;

    // A mouse move over the client: the diagram is painted afresh.
    void GraphReload();
    void N1Click();
    void FormClose() override;

private:
    timing_diagram::View *view_;
};
