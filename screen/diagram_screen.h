#pragma once

#include "draw/timing_diagram.h"
#include "model/circuit_tables.h"
#include "screen/hidden_levels.h"
#include "screen/screen.h"

#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <span>

class QAction;
class QLabel;
class QMenu;

// A timing diagram screen: one row per recorded signal of its circuit, each
// with its baseline and caption, the columns painted from the circuit's
// traces; "Убрать диаграмму", Escape and the close box lead back to the
// circuit. The whole client area can leave the program as a picture: Ctrl+C
// copies it to the clipboard, the client's context menu copies it or saves it
// as a PNG or SVG file, Ctrl+P prints it.
class DiagramScreen : public Screen {
    Q_OBJECT
public:
    using Caption = timing_diagram::View::Caption;

    // The captions of a circuit's rows, from its table of trace rows: the
    // first three stand at 8, 32 and 51 from the top, each further one 20
    // pixels below the one before.
    template <class Node, size_t N>
    static constexpr std::array<Caption, N> captionsOf(const TraceRowOf<Node> (&rows)[N])
    {
        std::array<Caption, N> captions{};
        for (size_t i = 0; i < N; ++i)
            captions[i] = {rows[i].caption, i == 0 ? 8 : i == 1 ? 32 : i == 2 ? 51 : 20 * static_cast<int>(i) + 12};
        return captions;
    }

    // The timing data of a circuit's traces as the screen shows them: the
    // rows of the nodes the lab hides, and the step count if it hides it,
    // marked hidden.
    template <class Node, size_t N>
    static timing_diagram::Data dataOf(const TraceRowOf<Node> (&rows)[N], std::span<const timing_diagram::Row> traces,
                                       int steps, const HiddenLevels &hidden)
    {
        timing_diagram::Data d{traces, steps};
        for (size_t i = 0; i < N; ++i)
            if (hidden.hides(static_cast<int>(rows[i].node)))
                d.hiddenRows.push_back(static_cast<int>(i));
        d.stepsHidden = hidden.hidesSteps();
        return d;
    }

    // `mouseMove` is the screen's handler of a mouse move over its client.
    DiagramScreen(Navigation &nav, ScreenId id, const ScreenDesign &design, ScreenId circuit,
                  std::span<const Caption> rows, std::function<timing_diagram::Data()> data,
                  std::function<void(QPoint)> mouseMove);

    QAction *N1; // "Убрать диаграмму", also Escape

    QMenu *pictureMenu; // the client's context menu
    QAction *copyItem;  // "Копировать", Ctrl+C
    QAction *saveItem;  // "Сохранить как…"
    QAction *printItem; // "Печать…", Ctrl+P

    // Caption LabelK and baseline ShapeK of row k (from 1).
    QLabel *label(int row) const;
    QWidget *shape(int row) const;
    // The legend under the ruler, where a caption needs one (in English,
    // "LS = line signal"); nullptr in Russian.
    QLabel *legend() const;
    // Where the columns are painted; it reads as the diagram's table.
    QWidget *table() const;

    void N1Click();
    void FormClose() override;

    // Repaints the columns when the levels the lab hides change.
    void follow(const HiddenLevels &hidden);

    // What the client shows now, as plain data: captions, baselines and the
    // circuit's step count and traces that the columns are painted from.
    timing_diagram::Picture content() const;
    // The client area as the screen shows it, at the screen's scale.
    QImage picture() const;
    // Puts the picture on the clipboard.
    void copyPicture();
    // Asks for a file name and writes the picture there, in the format its
    // suffix or else the chosen filter says; a file that cannot be written is
    // reported by name. The dialog starts in the folder and the format of the
    // last picture saved from either diagram.
    void savePicture();
    // Prints the picture on a page of its own under the screen's caption,
    // through the print preview; with no printer a message says so.
    void printPicture();

protected:
    // The reading of the column under the pointer: the step and every row's
    // level, in a tooltip.
    void showReading(QPoint at);

private:
    ScreenId circuit_;
    timing_diagram::View *view_;
};
