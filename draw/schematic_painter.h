#pragma once

#include "draw/schematic.h"
#include "draw/schematic_nets.h"
#include "draw/schematic_reading.h"

#include <QFont>
#include <QWidget>

#include <functional>

class QPainter;

namespace schematic {

QFont fontOf(const TextStyle &style);

// Draws a whole schematic except its indicators, in stacking order: wires,
// bus lines, brackets, resistors, dots and bubbles first; then the chips,
// each hiding whatever lies under it; then the screen's own labels, opaque.
// With `lit`, one net is drawn again over the other wires, in kLitNet and
// 2 px wide where its wire is 1 (see litArea), before the bubbles, the chips
// and the labels, which stack over it as over any wire.
void paint(QPainter &painter, const Schematic &schematic, const QColor &face, const NetPieces *lit = nullptr);

// The same for a partial repaint: only what reaches into `area`, to a painter
// clipped to it.
void paint(QPainter &painter, const Schematic &schematic, const QColor &face, const NetPieces *lit,
           const QRegion &area);

// What a lit net covers: its 1 px wires widened by a pixel to the right (a
// vertical run) or below (a horizontal one) and lengthened by one so that
// corners close, its dots and its bus stretches.
QRect litRect(const Segment &segment);
QRegion litArea(const NetPieces &lit);

// The canvas of a circuit screen: paints its schematic under every control
// of the screen, from its own copy of the declaration. While the pointer rests on a wire or on an indicator (see
// Reading::netNear), the whole net is lit; it goes dark when the pointer
// leaves it, when the view hides, or on clearLight(). A tooltip tells the
// net's signal, or the role of the chip under the pointer.
class SchematicView : public QWidget {
    Q_OBJECT
public:
    SchematicView(Schematic schematic, QWidget *parent);

    const Reading &reading() const { return reading_; }

    // The lit net, -1 for none.
    int litNet() const { return lit_; }
    // Lights a net (-1: none), repainting only what it and the net lit before
    // cover.
    void light(int net);
    // Puts out the lit net and hides the tooltip.
    void clearLight();
    // The levels changed under a pointer that has not moved: the net stays
    // lit, and a tooltip on view tells the net as it is now.
    void levelsChanged();

    // The tooltip of a net, asked for when the pointer rests on it; without
    // one the view tells the signal's name.
    using NetText = std::function<QString(int net)>;
    void setNetText(NetText text) { netText_ = std::move(text); }
    // The tooltip at a pixel: the net's within reach of a wire, else the
    // chip's; empty where there is neither.
    QString toolTipAt(QPoint pixel) const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The lit net's tooltip where the pointer rests.
    void showNetTip();

    Reading reading_;
    int lit_ = -1;
    NetText netText_;
    // Where the pointer last moved to over the view.
    QPoint pointer_;
};

} // namespace schematic
