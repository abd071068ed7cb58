#pragma once

#include <cstdint>
#include <functional>

#include <QString>

class DiagramScreen;
class QAccessibleEvent;
class SchematicScreen;
class QWidget;

// What a screen reader reads of the parts of the screens that are drawn
// rather than made of controls.
//
// A circuit screen's canvas reads as the schematic: a child for every chip
// (its designation, and its role as the chip's tooltip tells it) and a child
// for every node read out (SchematicScreen::readNodes(): the signal's name,
// and its level "0" or "1" as a value). A step sends a value change for each
// node whose level it changed.
//
// A timing diagram reads as a table: a row per signal (its caption), a
// column per step recorded, each cell the level "0" or "1".
namespace accessibility {

// The schematic of a circuit screen, its canvas read as above.
void exposeSchematic(SchematicScreen *screen);
// The diagram of a diagram screen, read as a table.
void exposeDiagram(DiagramScreen *screen);

// A box that shows one bit of a word: it reads as the bit's name ("a5") and
// its level "0" or "1" as a value; where the student can set it, it can be
// pressed (`press` empty: it cannot).
void exposeBit(QWidget *box, const QString &name, std::function<int32_t()> level, std::function<void()> press);

// The node read out at `index` of a screen's schematic now shows `level`:
// a screen reader following the canvas hears the change.
void tellNodeLevel(QWidget *canvas, int index, int32_t level);

// Every event this layer sends to the readers also goes to the watcher, if
// one is set (whether or not a reader listens): tests hear with it what a
// screen reader would be told. An empty watcher removes it.
using Watcher = std::function<void(QAccessibleEvent *)>;
void setWatcher(Watcher watcher);

} // namespace accessibility
