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
#include <algorithm>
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

// Columns recorded for a step count: 1 ... stepCount, never past the last
// recorded column. A picture of the diagram draws them all.
constexpr int drawnColumns(int stepCount)
{
    return stepCount <= 0 ? 0 : (stepCount > kColumns ? kColumns : stepCount);
}

// Where the row captions stand on a diagram screen, and the columns that fit
// left of them: a box's right border stays short of the captions. The
// longest word, 72 steps, fits; steps beyond (automatic runs repeated after
// the end of a word) are not drawn on the screen, only in its pictures.
constexpr int kCaptionsLeft = 530;
constexpr int kScreenColumns = (kCaptionsLeft - 16) / 7;
// Columns a diagram screen draws for a step count.
constexpr int shownColumns(int stepCount)
{
    return drawnColumns(stepCount) > kScreenColumns ? kScreenColumns : drawnColumns(stepCount);
}

// The column under client point p on a diagram screen: n from 1 to
// shownColumns(stepCount) when p lies in column n's strip across rows 1 ...
// rowCount, 0 anywhere else.
int columnAt(QPoint p, int rowCount, int stepCount);

// Column n's strip: from its box's left border to the pixel before the next
// box (the last column on the screen keeps its right border), from the top of
// row 1 to the baseline of row rowCount. The strips of neighbouring columns
// meet without a gap and do not overlap.
QRect columnStrip(int column, int rowCount, int stepCount);

// Draws columns 1 ... drawnColumns(stepCount), at most `columns` of them, of
// every row over whatever the painter's device shows; nothing else is
// touched. Each cell is one shape: a level-1 box is one rectangle filled
// white with a black outline, a level-0 cell one filled rectangle, so that a
// vector picture holds one element per cell. A row of `hiddenRows` (from 0)
// shows a green "?" on pale yellow in each cell instead of its levels.
void paintColumns(QPainter &painter, std::span<const Row> rows, int stepCount,
                  const QColor &levelZeroColour, int columns = kColumns, const std::vector<int> &hiddenRows = {});

// The step ruler in the free band under the last of rowCount rows, left of
// the captions: a tick under the middle of every column, hanging from the
// last baseline (2 px, 4 px under every tenth column), and the step number
// under every tenth tick, in the small face. When the screen cannot show
// every step, the ruler ends with the count of them all ("всего 85"), which
// takes the place of the numbers it would cover.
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
// The last column with a tick left of captions at `captionsLeft`.
constexpr int rulerColumns(int captionsLeft) { return (captionsLeft - 1 - columnMiddle(1)) / 7 + 1; }
// The last column with a tick on a diagram screen.
constexpr int kRulerColumns = rulerColumns(kCaptionsLeft);
// `total`: the steps in all, told at the ruler's end when the columns do not
// show them all (0: nothing told).
Ruler rulerUnder(int rowCount, int captionsLeft = kCaptionsLeft, int total = 0);
void paintRuler(QPainter &painter, const Ruler &ruler, const QColor &ink);

// What a diagram screen shows: its circuit's step count and traces.
struct Data {
    std::span<const Row> rows;
    int stepCount = 0;
    // The rows (from 0) whose levels the lab keeps hidden now, and whether
    // it hides the step count.
    std::vector<int> hiddenRows = {};
    bool stepsHidden = false;
    bool hides(int row) const { return std::find(hiddenRows.begin(), hiddenRows.end(), row) != hiddenRows.end(); }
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
    // What a caption not in the circuit's own notation stands for, under the
    // ruler; its text is empty where there is none.
    Text legend;
    Data data;
    // Where the captions stand: at kCaptionsLeft as on the screen, or further
    // right when more columns are recorded than the screen shows.
    int captionsLeft = kCaptionsLeft;
};

// A row's caption as a diagram screen places it: its text at (530, y).
struct Caption {
    const char *text;
    int y;
};

// A caption as the program's language writes it: the circuit's notation
// ("G", "DD11", "DD1(4)") everywhere, but the line signal "ЛС", which the
// English diagrams write "LS".
QString captionText(const char *caption);
// What the captions written otherwise than in the circuit's Russian stand
// for, one line ("LS = line signal"); empty where every caption is the
// circuit's own (the Russian diagrams, which show no legend).
QString legendOf(std::span<const Caption> captions);
// Where a diagram of `rowCount` rows writes its legend: at the left, under
// the step ruler.
QRect legendRect(int rowCount, const QString &legend);
// A diagram's client with room for its legend below the ruler: `client`
// itself where there is no legend or it fits.
QSize clientWithLegend(QSize client, std::span<const Caption> captions);

// The colours a diagram is drawn in: the face of its client, the ink of its
// baselines, captions and ruler, and the level-0 cells.
struct Colours {
    QColor face;
    QColor ink;
    QColor levelZero;
};

// The picture of a diagram screen made without the screen, from its client
// size, its rows and the traces: the baselines and captions where the screen
// places them, in its small face, and the captions and baselines moved right
// when more columns are recorded than the screen shows. What a screen's
// View::picture() gives for the same rows and traces in the same colours (a
// printed page draws it where no window exists).
Picture pictureOf(QSize client, std::span<const Caption> captions, Data data, const Colours &colours);

// Paints a picture at its own size: the face, the baselines, the captions,
// the step ruler, then every recorded column over them, as the screen stacks
// its controls. The one routine behind the clipboard image, the PNG and the
// SVG file.
void paintPicture(QPainter &painter, const Picture &picture);

// What a reading of column n says: "Шаг n" and every row's caption with its
// level, "1" in red or "0" in blue as the schematics show levels (anything
// but 1 reads 0, as it is drawn). With `total` steps beyond the screen's
// columns, it says how many there are and where they all are. A row of
// `hiddenRows` reads "?"; with `stepHidden` the step does too.
QString columnReading(int column, std::span<const QString> captions, std::span<const Row> rows, int total = 0,
                      const std::vector<int> &hiddenRows = {}, bool stepHidden = false);

// The client area of a diagram screen: a baseline ShapeK (x = 8, 540 long,
// 1 high, on the bottom of row k's band) and a caption LabelK at (530, y) for
// every row, and the columns, painted over them from the circuit's traces on
// every paint. Mouse moves over the client go to the screen's handler, which
// shows the reading of the column under the pointer (showReading).
class View : public QObject {
    Q_OBJECT
public:
    using Caption = timing_diagram::Caption; // x is 530
    View(QWidget *client, std::span<const Caption> captions, std::function<Data()> data,
         std::function<void(QPoint)> onMouseMove);

    QLabel *label(int row) const { return labels_.at(row - 1); }
    // The legend under the ruler, or nullptr where the captions need none.
    QLabel *legend() const { return legend_; }
    QWidget *shape(int row) const { return shapes_.at(row - 1); }
    // The layer the columns are painted on, over the whole client.
    QWidget *columns() const { return columns_; }
    // What the client shows now, read off its controls and the traces, with
    // every recorded column: wider than the client, captions and baselines
    // moved right, where the screen cannot show them all.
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
    QLabel *legend_ = nullptr;
    std::vector<QWidget *> shapes_;
    std::function<void(QPoint)> onMouseMove_;
};

} // namespace timing_diagram
