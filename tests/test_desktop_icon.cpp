#include "app/pictures.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The picture as it looks on a plain ground.
QImage onGround(const QImage &image)
{
    QImage ground(image.size(), QImage::Format_RGB32);
    ground.fill(QColor(212, 208, 200));
    QPainter p(&ground);
    p.drawImage(0, 0, image);
    return ground;
}

// The icon the desktop's menus show is drawn from the SVG in packaging/ and
// rendered to PNGs at build time; the window icon is drawn by the program.
// Both must be the same picture: pixel for pixel on the board, the tracks,
// the box and its lamps, and within antialiasing on the disc.
TEST(DesktopIcon, RenderedSvgIsTheProgramsMainIcon)
{
    for (const int size : {32, 64}) {
        SCOPED_TRACE(size);
        const QString path = QStringLiteral(HAMMING_ICONS "/%1x%1/" HAMMING_APP_ID ".png").arg(size);
        const QImage file(path);
        ASSERT_FALSE(file.isNull()) << path.toStdString();
        const QImage desktop = onGround(file);
        QImage drawn = pictures::mainIcon().pixmap(QSize(32, 32), size / 32.0).toImage();
        drawn.setDevicePixelRatio(1);
        const QImage program = onGround(drawn);
        ASSERT_EQ(desktop.size(), program.size());

        const int scale = size / 32;
        // The disc's square, 17..31 by 1..16 on the 32 px grid.
        const QRect disc(17 * scale, 1 * scale, 15 * scale, 16 * scale);
        long discDistance = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb d = desktop.pixel(x, y), p = program.pixel(x, y);
                const int distance = std::max(
                    {std::abs(qRed(d) - qRed(p)), std::abs(qGreen(d) - qGreen(p)), std::abs(qBlue(d) - qBlue(p))});
                if (disc.contains(x, y))
                    discDistance += distance;
                else
                    EXPECT_LE(distance, 1) << "at (" << x << ", " << y << ")";
            }
        // Two renderers smooth a one-pixel circle differently (about 11 at
        // 32 px, 2 at 64 px); a disc half a pixel larger or a pixel aside
        // stands near 30 and more.
        EXPECT_LT(double(discDistance) / (disc.width() * disc.height()), 20.0);
    }
}

} // namespace
