#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QRect>
#include <QString>

class QAccessibleEvent;
class QWidget;
namespace schematic {
class SchematicView;
}
namespace timing_diagram {
struct Picture;
}

// What a screen reader reads of the parts of the screens that are drawn
// rather than made of controls.
//
// A circuit screen's canvas reads as the schematic: a child for every chip
// (its designation, and its role as the chip's tooltip tells it) and a child
// for every node read out (the signal's name, and its level "0" or "1" as a
// value). A step sends a value change for each node whose level it changed.
//
// A timing diagram reads as a table: a row per signal (its caption), a
// column per step recorded, each cell the level "0" or "1".
namespace accessibility {

// The level a node or a cell reads while the lab hides it: its value "?".
constexpr int32_t kHiddenLevel = -1;

// A node read out on a schematic: the circuit's node (kNoNode for a chip that
// is not modelled, always 0), the indicator that shows it, the signal's name
// and the indicator's place on the canvas.
struct ReadNode {
    int node;
    int label;
    QString name;
    QRect rect;
};

// What a reader hears of a schematic's nodes: the nodes read out, in order
// (the screen's own list, fixed once the screen is made), and the level the
// circuit shows on a node now.
struct SchematicNodes {
    const std::vector<ReadNode> *nodes;
    std::function<int32_t(int node)> level;
};

// A circuit screen's canvas, read as above for as long as it lives.
void exposeSchematic(schematic::SchematicView *canvas, SchematicNodes nodes);
// A diagram screen's table, read as a table of what `content` gives now (a
// row the lab hides reads "?" in every cell); it is named by its window's
// title.
void exposeDiagram(QWidget *table, std::function<timing_diagram::Picture()> content);

// A box that shows one bit of a word: it reads as the bit's name ("a5") and
// its level "0" or "1" as a value; where the student can set it, it can be
// pressed (`press` empty: it cannot).
void exposeBit(QWidget *box, const QString &name, std::function<int32_t()> level, std::function<void()> press);

// A bit box now shows `level`: a reader on it hears the change.
void tellBitLevel(QWidget *box, int32_t level);

// The node read out at `index` of a screen's schematic now shows `level`:
// a screen reader following the canvas hears the change.
void tellNodeLevel(QWidget *canvas, int index, int32_t level);

// Says `text` to a screen reader now, wherever the focus is in `window`
// (news of a step, of a run). Orca 43 speaks no announcement event and
// takes Qt's name and description changes for objects, not text; what it
// does speak unasked is a notification that comes on view, and one inside a
// status bar without the word "notification" before it. So each piece of
// news is a fresh notification, named by the text, shown inside a status
// bar of the window that takes no room and no focus (fresh, so that no
// cached name of the last one is read). The watcher hears it as the
// notification's ObjectShow event.
void announce(QWidget *window, const QString &text);

// Every event this layer sends to the readers also goes to the watcher, if
// one is set (whether or not a reader listens): tests hear with it what a
// screen reader would be told. An empty watcher removes it.
using Watcher = std::function<void(QAccessibleEvent *)>;
void setWatcher(Watcher watcher);

} // namespace accessibility
