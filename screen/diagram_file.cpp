/*
 * Turns a timing diagram picture into a PNG image or an SVG drawing and stores it in a file. A
 * save passes the dialog's answer through target(), which settles name and format, and then
 * through write(), which renders in memory before it touches the disk. Both formats go through
 * timing_diagram::paintPicture, so they show the same drawing. lastSave() is the shared state:
 * callers read and assign it through the reference.
 */
#include "screen/diagram_file.h"

#include "screen/messages.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QCoreApplication>

namespace diagram_file {

namespace {
// Kept as source text and translated by text() at each call; the context "DiagramFile" has to
// match there or the lookup misses.
const char *const kPngFilter = QT_TRANSLATE_NOOP("DiagramFile", "Рисунок PNG (*.png)");
const char *const kSvgFilter = QT_TRANSLATE_NOOP("DiagramFile", "Рисунок SVG (*.svg)");

QString suffix(Format format) { return format == Format::Svg ? QStringLiteral("svg") : QStringLiteral("png"); }

void writeSvg(const timing_diagram::Picture &picture, QIODevice *device, const QString &title)
{
    QSvgGenerator svg;
    svg.setOutputDevice(device);
    svg.setSize(picture.size);
    svg.setViewBox(QRect(QPoint(0, 0), picture.size));
    // A client pixel is a CSS pixel: a document shows the drawing at the
    // screen's size.
    svg.setResolution(96);
    svg.setTitle(title);
    // Declared after the generator and so destroyed before it, which ends the drawing and
    // completes the document in the device.
    QPainter painter(&svg);
    timing_diagram::paintPicture(painter, picture);
}
} // namespace

QString text(const char *filter) { return QCoreApplication::translate("DiagramFile", filter); }

QStringList filters() { return {text(kPngFilter), text(kSvgFilter)}; }

QString filter(Format format) { return text(format == Format::Svg ? kSvgFilter : kPngFilter); }

Target target(const QString &path, const QString &filter)
{
    const QString name = savedFileName(path, filter, filters());
    // The final name decides: "a.SVG" gives Svg, and a suffix other than svg gives Png.
    const bool svg = QFileInfo(name).suffix().compare(suffix(Format::Svg), Qt::CaseInsensitive) == 0;
    return {name, svg ? Format::Svg : Format::Png};
}

LastSave &lastSave()
{
    static LastSave last;
    return last;
}

QImage image(const timing_diagram::Picture &picture, qreal scale)
{
    // A picture of 400 x 200 at scale 1.5 gets 600 x 300 pixels. The ratio is set before painting
    // starts, so paintPicture keeps to the picture's own coordinates.
    QImage image((QSizeF(picture.size) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    timing_diagram::paintPicture(painter, picture);
    return image;
}

QString write(const timing_diagram::Picture &picture, const Target &target, const QString &title, qreal scale)
{
    const QString shown = QDir::toNativeSeparators(target.path);
    const QString kept = QFileInfo::exists(target.path) ? QCoreApplication::translate("DiagramFile", " Прежний файл не изменён.") : QString();

    // The whole file is made in memory first, so that writing it is one
    // write whose length tells whether all of it reached the disk: a full
    // disk may take the first bytes and refuse the rest without an error.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (target.format == Format::Svg)
            writeSvg(picture, &buffer, title);
        else
            image(picture, scale).save(&buffer, "PNG");
    }

    QSaveFile file(target.path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QCoreApplication::translate("DiagramFile", "Не удалось сохранить диаграмму в файл «%1»: в эту папку нельзя записывать.").arg(shown) +
               kept;
    // After cancelWriting() commit() returns false, so an empty rendering or a short write ends in
    // the same message as a failed commit.
    if (bytes.isEmpty() || file.write(bytes) != bytes.size())
        file.cancelWriting();
    if (!file.commit())
        return QCoreApplication::translate("DiagramFile", "Не удалось сохранить диаграмму в файл «%1»: запись прервалась, возможно, на диске нет "
                              "места.")
                   .arg(shown) +
               kept;
    return {};
}

} // namespace diagram_file
