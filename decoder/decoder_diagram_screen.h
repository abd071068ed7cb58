#pragma once

#include "app/screen.h"

class QAction;
class QLabel;
namespace timing_diagram {
class View;
}

// TForm5, the decoder's timing diagram: sixteen rows of recorded levels, one
// column per step, painted from the decoder's traces.
class TForm5 : public Screen {
    Q_OBJECT
public:
    explicit TForm5(Program &program);

    QAction *N1; // "Убрать диаграмму"

    // Caption LabelK and baseline ShapeK of row k (1 ... 16).
    QLabel *label(int row) const;
    QWidget *shape(int row) const;

    // A mouse move over the client: the diagram is painted afresh.
    void GraphRerload2();
    void N1Click();
    void FormClose() override;

private:
    timing_diagram::View *view_;
};
