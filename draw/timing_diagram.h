#pragma once

#include "model/trace.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class QLabel;
class QPainter;

// Timing diagram of a circuit: one row per recorded signal, one column per
// step. A column at level 1 is a white box with a black border, one pixel
// wider than the column on each side, so that a run of ones shares its
// vertical borders; anything else is a rectangle in the menu colour inside
// the column.
namespace timing_diagram {

// A recorded signal, one column per step.
constexpr int kColumns = kTraceColumns;
using Row = TraceRow;

// Where column n (from 1) of row k (from 1) is drawn, in client pixels.
struct Cell {
    QRect levelOne;  // the whole box, border included
    QRect levelZero; // the filled rectangle
};
Cell cellAt(int row, int column);

// y of row k's baseline, the bottom of its band.
constexpr int baselineY(int row) { return 20 * row + 4; }

// Columns drawn for a step count: 1 ... stepCount, never past the last
// recorded column.
constexpr int drawnColumns(int stepCount)
{
    return stepCount <= 0 ? 0 : (stepCount > kColumns ? kColumns : stepCount);
}

// The column under client point p: n from 1 to drawnColumns(stepCount) when p
// lies in column n's strip across rows 1 ... rowCount, 0 anywhere else.
int columnAt(QPoint p, int rowCount, int stepCount);

// Column n's strip: from its box's left border to the pixel before the next
// box (the last drawn column keeps its right border), from the top of row 1
// to the baseline of row rowCount. The strips of neighbouring columns meet
// without a gap and do not overlap.
QRect columnStrip(int column, int rowCount, int stepCount);

// Draws columns 1 ... drawnColumns(stepCount) of every row over whatever the
// painter's device shows; nothing else is touched. Each cell is one shape: a
// level-1 box is one rectangle filled white with a black outline, a level-0
// cell one filled rectangle, so that a vector picture holds one element per
// cell.
void paintColumns(QPainter &painter, std::span<const Row> rows, int stepCount,
                  const QColor &levelZeroColour);

// The step ruler in the free band under the last of rowCount rows, left of
// the captions: a tick under the middle of every column, hanging from the
// last baseline (2 px, 4 px under every tenth column), and the step number
// under every tenth tick, in the small face.
struct Ruler {
    struct Number {
        QRect rect; // the text's box, centred under its tick
        QString text;
    };
    std::vector<QRect> ticks;
    std::vector<Number> numbers;
};
// x of column n's middle, where its tick stands.
constexpr int columnMiddle(int column) { return 18 + 7 * (column - 1); }
// The last column with a tick: the ruler stops short of the captions at x = 530.
constexpr int kRulerColumns = (530 - 1 - columnMiddle(1)) / 7 + 1;
Ruler rulerUnder(int rowCount);
void paintRuler(QPainter &painter, int rowCount, const QColor &ink);

// What a diagram screen shows: its circuit's step count and traces.
struct Data {
    std::span<const Row> rows;
    int stepCount = 0;
};

// The whole client area of a diagram screen as plain data: its face, every
// row's baseline and caption where the screen places them, and the columns.
struct Picture {
    struct Baseline {
        QRect rect;
        QColor colour;
    };
    struct Text {
        QRect rect;
        QString text;
        QFont font;
        QColor colour;
        QColor background;
    };
    QSize size;
    QColor face;
    QColor levelZero;
    std::vector<Baseline> baselines;
    std::vector<Text> captions;
    Data data;
};

// Paints a picture at its own size: the face, the baselines, the captions,
// the step ruler, then the columns over them, as the screen stacks its
// controls. The one
// routine behind the clipboard image, the PNG and the SVG file.
void paintPicture(QPainter &painter, const Picture &picture);

// What a reading of column n says: "Шаг n" and every row's caption with its
// level, "1" in red or "0" in blue as the schematics show levels (anything
// but 1 reads 0, as it is drawn).
QString columnReading(int column, std::span<const QString> captions, std::span<const Row> rows);

// The client area of a diagram screen: a baseline ShapeK (x = 8, 540 long,
// 1 high, on the bottom of row k's band) and a caption LabelK at (530, y) for
// every row, and the columns, painted over them from the circuit's traces on
// every paint. Mouse moves over the client go to the screen's handler, which
// shows the reading of the column under the pointer (showReading).
class View : public QObject {
    Q_OBJECT
public:
    struct Caption {
        const char *text;
        int y; // x is 530
    };
    View(QWidget *client, std::span<const Caption> captions, std::function<Data()> data,
         std::function<void(QPoint)> onMouseMove);

    QLabel *label(int row) const { return labels_.at(row - 1); }
    QWidget *shape(int row) const { return shapes_.at(row - 1); }
    // What the client shows now, read off its controls and the traces.
    Picture picture() const;

    // Shows the reading of the column under p in a tooltip, or hides it off
    // the columns; the cells stay as drawn.
    void showReading(QPoint p);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *client_;
    QWidget *columns_;
    std::function<Data()> data_;
    std::vector<QLabel *> labels_;
    std::vector<QWidget *> shapes_;
    std::function<void(QPoint)> onMouseMove_;
};

} // namespace timing_diagram
