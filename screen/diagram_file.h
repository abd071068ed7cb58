#pragma once

#include "draw/timing_diagram.h"

#include <QImage>
#include <QString>
#include <QStringList>

// A timing diagram leaving the program: as an image (the clipboard, a PNG
// file) or as an SVG drawing, both painted by the diagram's one picture
// routine.
namespace diagram_file {

enum class Format { Png, Svg };

struct Target {
    QString path;
    Format format = Format::Png;
};

// What a save dialog offers, the PNG image first, and the filter of a format.
QStringList filters();
QString filter(Format format);

// Where an answer of the save dialog writes: a name ending in ".png" or
// ".svg" is written in that format whatever the filter; any other name gets
// the chosen filter's suffix and is written in its format (PNG when no
// filter came with the answer).
Target target(const QString &path, const QString &filter);

// The folder and the format of the last picture saved, where the next save
// dialog of either diagram starts; empty folder: none saved yet. Kept while
// the program runs.
struct LastSave {
    QString folder;
    Format format = Format::Png;
};
LastSave &lastSave();

// The picture as an image of its size times scale, the screen's device pixel
// ratio.
QImage image(const timing_diagram::Picture &picture, qreal scale);

// Writes the picture to the target file, a PNG at the given scale or an SVG.
// The file is written beside its place and put there only once all of it is
// written, so a failed write leaves a file of that name as it was. Returns an
// empty text on success, otherwise the message for the user, naming the file.
QString write(const timing_diagram::Picture &picture, const Target &target, const QString &title, qreal scale);

} // namespace diagram_file
