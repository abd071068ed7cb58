#include "app/pictures.h"

#include "draw/drawn_picture.h"
#include "draw/fonts.h"
#include "version/version.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QCoreApplication>

namespace {

void paintIcon(QPainter &p)
{
    // a green circuit board with copper tracks
    // (tracks and outlines are filled pixel rows and columns, which keep
    // their place at every scale)
    p.fillRect(1, 3, 20, 16, QColor(0, 128, 0));
    const QColor copper(255, 255, 0);
    p.fillRect(3, 6, 16, 1, copper);
    p.fillRect(3, 10, 10, 1, copper);
    p.fillRect(12, 10, 1, 7, copper);
    p.fillRect(15, 9, 1, 8, copper);
    // the device box with a row of lamps
    p.fillRect(8, 18, 23, 12, QColor(128, 128, 128));
    p.fillRect(8, 18, 23, 1, Qt::black);
    p.fillRect(8, 29, 23, 1, Qt::black);
    p.fillRect(8, 18, 1, 12, Qt::black);
    p.fillRect(30, 18, 1, 12, Qt::black);
    const QColor lamps[] = {Qt::red, Qt::yellow, Qt::green, Qt::red};
    for (int i = 0; i < 4; ++i)
        p.fillRect(11 + 5 * i, 21, 3, 3, lamps[i]);
    p.fillRect(11, 26, 17, 1, Qt::black);
    // a compact disc
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(192, 192, 220));
    p.setPen(QColor(0, 0, 128));
    p.drawEllipse(QPointF(24.5, 8.5), 7, 7);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24.5, 8.5), 2, 2);
}

void paintStartPicture(QPainter &p)
{
    const QRect all(0, 0, 393, 284);
    p.setRenderHint(QPainter::Antialiasing);
    // sunset sky over hills
    QLinearGradient sky(0, 0, 0, 284);
    sky.setColorAt(0.0, QColor(20, 24, 70));
    sky.setColorAt(0.45, QColor(200, 90, 60));
    sky.setColorAt(0.6, QColor(250, 190, 90));
    sky.setColorAt(1.0, QColor(60, 40, 40));
    p.fillRect(all, sky);
    p.setBrush(QColor(250, 230, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(300, 160), 22, 22);
    QPainterPath hills;
    hills.moveTo(0, 200);
    hills.cubicTo(90, 150, 160, 215, 240, 180);
    hills.cubicTo(300, 160, 350, 190, 393, 175);
    hills.lineTo(393, 284);
    hills.lineTo(0, 284);
    p.fillPath(hills, QColor(45, 35, 40));
    // the Earth seen from orbit, with an astronaut
    QRadialGradient earth(60, 60, 70);
    earth.setColorAt(0.0, QColor(90, 150, 230));
    earth.setColorAt(1.0, QColor(10, 40, 120));
    p.setBrush(earth);
    p.drawEllipse(QPointF(40, 40), 70, 70);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(95, 38), 7, 7);
    p.drawRoundedRect(QRectF(89, 44, 12, 16), 3, 3);
    // an airliner
    p.setBrush(QColor(235, 235, 240));
    p.drawPolygon(QPolygonF({{230, 40}, {330, 34}, {338, 38}, {330, 42}, {230, 44}}));
    p.drawPolygon(QPolygonF({{275, 40}, {262, 62}, {270, 62}, {295, 40}}));
    p.drawPolygon(QPolygonF({{236, 40}, {228, 28}, {234, 28}, {246, 40}}));
    // a ship at sea
    p.fillRect(QRect(0, 250, 393, 34), QColor(30, 60, 100));
    p.setBrush(QColor(70, 70, 80));
    p.drawPolygon(QPolygonF({{250, 250}, {340, 250}, {330, 262}, {258, 262}}));
    p.fillRect(QRect(280, 238, 24, 12), QColor(220, 220, 220));
    // a welding robot arm with its spark
    p.setPen(QPen(QColor(240, 140, 0), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(20, 250, 40, 205);
    p.drawLine(40, 205, 78, 214);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 200));
    p.drawEllipse(QPointF(82, 216), 4, 4);
    // the title and the version line in red
    QFont title = fonts::serif(30);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(QRect(2, 82, 393, 40), Qt::AlignCenter, QCoreApplication::translate("Pictures", "Кодер и декодер"));
    p.drawText(QRect(2, 117, 393, 40), Qt::AlignCenter, QCoreApplication::translate("Pictures", "кода Хэмминга"));
    p.setPen(QColor(230, 0, 0));
    p.drawText(QRect(0, 80, 393, 40), Qt::AlignCenter, QCoreApplication::translate("Pictures", "Кодер и декодер"));
    p.drawText(QRect(0, 115, 393, 40), Qt::AlignCenter, QCoreApplication::translate("Pictures", "кода Хэмминга"));
    p.setFont(fonts::sans(13));
    p.drawText(QRect(0, 158, 393, 20), Qt::AlignCenter, QCoreApplication::translate("Pictures", "Версия %1").arg(QLatin1String(programVersion::number)));
}

void paintArrow(QPainter &p, bool up, bool enabled)
{
    QPolygon arrow({{5, 1}, {10, 1}, {10, 8}, {14, 8}, {7, 15}, {1, 8}, {5, 8}});
    if (up) {
        for (int i = 0; i < arrow.size(); ++i)
            arrow[i].setY(16 - arrow[i].y());
    }
    // An outline drawn without smoothing covers, at its own size, the pixels
    // right of and below its corner points; drawn larger, the pen is centred
    // on them. Half a pixel of shift keeps the larger arrow on the same area.
    if (p.transform().isScaling())
        p.translate(0.5, 0.5);
    if (enabled) {
        p.setBrush(QColor(255, 0, 0));
        p.setPen(Qt::black);
        p.drawPolygon(arrow);
    } else {
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::white);
        p.drawPolygon(arrow.translated(1, 1));
        p.setPen(QColor(128, 128, 128));
        p.drawPolygon(arrow);
    }
}

QIcon glyph(bool up)
{
    const auto look = [up](bool enabled) {
        return DrawnPicture({16, 16}, Qt::transparent, [=](QPainter &p) { paintArrow(p, up, enabled); });
    };
    return DrawnPicture::icon(look(true), look(false));
}

} // namespace

namespace pictures {
QIcon mainIcon()
{
    static const QIcon icon = DrawnPicture({32, 32}, Qt::transparent, paintIcon).icon();
    return icon;
}
DrawnPicture startPicture()
{
    static const DrawnPicture picture({393, 284}, Qt::black, paintStartPicture);
    return picture;
}
QIcon exitGlyph()
{
    static const QIcon icon = glyph(false);
    return icon;
}
QIcon enterGlyph()
{
    static const QIcon icon = glyph(true);
    return icon;
}
} // namespace pictures
