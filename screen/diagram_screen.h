#pragma once

#include "draw/timing_diagram.h"
#include "screen/screen.h"

#include <functional>
#include <span>

class QAction;
class QLabel;

// A timing diagram screen: one row per recorded signal of its circuit, each
// with its baseline and caption, the columns painted from the circuit's
// traces; "Убрать диаграмму", Escape and the close box lead back to the
// circuit.
class DiagramScreen : public Screen {
    Q_OBJECT
public:
    using Caption = timing_diagram::View::Caption;

    DiagramScreen(Navigation &nav, ScreenId id, const ScreenDesign &design, ScreenId circuit,
                  std::span<const Caption> rows, std::function<timing_diagram::Data()> data);

    QAction *N1; // "Убрать диаграмму", also Escape

    // Caption LabelK and baseline ShapeK of row k (from 1).
    QLabel *label(int row) const;
    QWidget *shape(int row) const;

    void N1Click();
    void FormClose() override;

protected:
    // A mouse move over the client: the diagram is painted afresh.
    void reload();

private:
    ScreenId circuit_;
    timing_diagram::View *view_;
};
