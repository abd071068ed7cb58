#include "help/about_pictures.h"

#include "draw/fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <QCoreApplication>

namespace {

// The emblem is drawn on a transparent ground, so that the page's own face
// colour shows through it and round it.

const QColor kLight(255, 255, 255);
const QColor kShadow(120, 118, 112);
const QColor kTint(0, 0, 0, 14);

// Strokes a path as a raised ridge: a light edge up and left, a dark edge
// down and right, the ground between them.
void ridge(QPainter &p, const QPainterPath &path, qreal width)
{
    const auto stroke = [&](const QColor &colour, qreal dx, qreal dy) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path.translated(dx, dy));
    };
    stroke(kLight, -1, -1);
    stroke(kShadow, 1, 1);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    stroke(Qt::black, 0, 0);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    stroke(kTint, 0, 0);
}

// Fills a shape as a raised plate with the same lighting.
void plate(QPainter &p, const QPainterPath &path)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kLight);
    p.drawPath(path.translated(-1, -1));
    p.setBrush(kShadow);
    p.drawPath(path.translated(1, 1));
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setBrush(Qt::black);
    p.drawPath(path);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setBrush(kTint);
    p.drawPath(path);
}

void paintEmblem(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The page shows the bitmap from column 16 and row 24 on: the emblem is
    // centred in the part that shows.
    const QPointF c(82, 94);

    // gear rim with sixteen teeth
    QPainterPath gear;
    const int teeth = 16;
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal a = 2 * M_PI * i / (teeth * 4);
        const qreal r = (i % 4 == 0 || i % 4 == 1) ? 57 : 51;
        const QPointF pt(c.x() + r * qCos(a), c.y() + r * qSin(a));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    plate(p, gear);
    QPainterPath inner;
    inner.addEllipse(c, 44, 44);
    ridge(p, inner, 2);

    // the line code: short, long, short and the extra-long phasing pulse
    QPainterPath pulses;
    const qreal low = c.y() + 12, high = c.y() - 12;
    qreal x = c.x() - 38;
    pulses.moveTo(x, low);
    const qreal widths[] = {5, 16, 5, 30};
    for (qreal w : widths) {
        pulses.lineTo(x, high);
        pulses.lineTo(x + w, high);
        pulses.lineTo(x + w, low);
        x += w + 5;
        pulses.lineTo(x, low);
    }
    ridge(p, pulses, 2.5);

    // the seven code symbols as dots above, the phasing mark below
    for (int i = 0; i < 7; ++i) {
        QPainterPath dot;
        dot.addEllipse(QPointF(c.x() - 27 + 9 * i, c.y() - 26), 2.5, 2.5);
        plate(p, dot);
    }
    QPainterPath bar;
    bar.addRoundedRect(QRectF(c.x() - 22, c.y() + 22, 44, 6), 3, 3);
    plate(p, bar);
}

void paintBanner(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // the house outline
    p.setPen(QPen(QColor(40, 40, 40), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{6, 32}, {31, 9}, {56, 32}}));
    p.drawRect(QRectF(12, 30, 38, 28));
    p.drawRect(QRectF(26, 42, 10, 16));
    p.drawLine(QPointF(44, 14), QPointF(44, 22));
    // the name, underlined in red
    QFont name = fonts::serif(17);
    name.setBold(true);
    p.setFont(name);
    p.setPen(QColor(20, 20, 90));
    p.drawText(QPointF(64, 31), QCoreApplication::translate("AboutPictures", "Учебная"));
    p.drawText(QPointF(64, 50), QCoreApplication::translate("AboutPictures", "лаборатория"));
    p.fillRect(QRectF(64, 55, 106, 3), QColor(210, 0, 0));
    p.setFont(fonts::sans(11));
    p.setPen(QColor(60, 60, 60));
    p.drawText(QPointF(180, 52), QCoreApplication::translate("AboutPictures", "телемеханики и связи"));
}

void paintMail(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QFont e = fonts::serif(44);
    e.setBold(true);
    p.setFont(e);
    p.setPen(QColor(170, 80, 230));
    p.drawText(QRect(0, -6, 40, 42), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("e"));
    QFont word = fonts::sans(11);
    word.setBold(true);
    word.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(word);
    p.setPen(QColor(235, 235, 255));
    p.drawText(QRect(0, 36, 40, 13), Qt::AlignCenter, QStringLiteral("MAIL"));
}

void paintFlower(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // stem and leaf
    p.setPen(QPen(QColor(0, 120, 0), 2));
    p.drawLine(QPointF(16, 18), QPointF(16, 31));
    p.setBrush(QColor(0, 160, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(17, 24, 8, 4));
    // six petals of different colours round a yellow heart
    const QColor petals[] = {{230, 0, 0}, {255, 140, 0}, {240, 220, 0}, {0, 170, 0}, {0, 90, 230}, {170, 0, 200}};
    const QPointF c(16, 12);
    for (int i = 0; i < 6; ++i) {
        const qreal a = 2 * M_PI * i / 6 - M_PI / 2;
        p.setBrush(petals[i]);
        p.setPen(QPen(QColor(0, 0, 0, 110), 1));
        p.drawEllipse(QPointF(c.x() + 6.5 * qCos(a), c.y() + 6.5 * qSin(a)), 4.6, 4.6);
    }
    p.setBrush(QColor(255, 230, 60));
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.drawEllipse(c, 3.2, 3.2);
}

} // namespace

namespace aboutPictures {
DrawnPicture emblem()
{
    static const DrawnPicture picture({170, 180}, Qt::transparent, paintEmblem);
    return picture;
}
DrawnPicture banner()
{
    static const DrawnPicture picture({345, 70}, QColor(192, 192, 192), paintBanner);
    return picture;
}
DrawnPicture mail()
{
    static const DrawnPicture picture({40, 50}, QColor(16, 16, 40), paintMail);
    return picture;
}
DrawnPicture flower()
{
    static const DrawnPicture picture({32, 32}, Qt::transparent, paintFlower);
    return picture;
}
} // namespace aboutPictures
