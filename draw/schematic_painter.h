#pragma once

#include "draw/schematic.h"

#include <QFont>
#include <QWidget>

class QPainter;

namespace schematic {

QFont fontOf(const TextStyle &style);
// A label sized to its text: the text's advance by the font's line height.
QSize labelSize(const Text &text);

// Draws a whole schematic except its indicators, in stacking order: wires,
// bus lines, brackets, resistors, dots and bubbles first; then the chips,
// each hiding whatever lies under it; then the screen's own labels, opaque.
void paint(QPainter &painter, const Schematic &schematic, const QColor &face);

// The canvas of a circuit screen: paints its schematic under every control
// of the screen. It keeps its own copy of the declaration.
class SchematicView : public QWidget {
    Q_OBJECT
public:
    SchematicView(Schematic schematic, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Schematic schematic_;
};

} // namespace schematic
