#include "fixture.h"

#include "app/command_line.h"
#include "draw/fonts.h"
#include "draw/indicator.h"

#include <QGuiApplication>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>

#include <cmath>

namespace {

// This suite runs as "hamming --scale 1.5" does: the scale is applied
// before main() creates the application object.
const bool kProjectorScale = (applyScale(1.5), true);

constexpr double kScale = 1.5;

// A designed length in device pixels: the factor times it, rounded.
int scaled(int length) { return static_cast<int>(std::lround(length * kScale)); }

class Scale : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_EQ(qApp->devicePixelRatio(), kScale) << "the suite needs the scale in place before the application";
    }
};

// Every screen keeps its designed layout in logical pixels, which the scale
// turns into 1.5 times the client size and position on the display.
TEST_F(Scale, EveryScreenIsTheFactorTimesItsDesignedSizeAndPosition)
{
    const struct {
        ScreenId id;
        QSize client;
        QPoint position;
    } designed[] = {
        {Form1, {573, 268}, {42, 79}},   {Form2, {576, 254}, {36, 94}},  {Form3, {550, 343}, {50, 39}},
        {Form4, {281, 113}, {186, 136}}, {Form5, {575, 343}, {33, 39}},  {Form6, {314, 136}, {191, 118}},
        {Form7, {274, 131}, {190, 118}}, {Form8, {497, 321}, {57, 68}},  {Form9, {497, 321}, {57, 68}},
        {Form10, {389, 263}, {120, 71}},
    };
    for (const auto &d : designed) {
        Screen *s = nav().screen(d.id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->client()->size(), d.client) << d.id;
        EXPECT_EQ(s->pos(), d.position) << d.id;
        EXPECT_EQ(s->devicePixelRatioF(), kScale) << d.id;
        const QImage grab = s->client()->grab().toImage();
        EXPECT_EQ(grab.size(), QSize(scaled(d.client.width()), scaled(d.client.height()))) << d.id;
    }
}

// The indicators show their colours where the 1x screen has them, at 1.5
// times their places.
TEST_F(Scale, IndicatorsShowTheirColoursAtTheScaledPlaces)
{
    reach(Form1);
    click(program->form1().Button1);
    const QImage image = program->form1().client()->grab().toImage();
    for (const schematic::IndicatorPlace &p : encoderSchematic().indicators) {
        const QColor colour = program->form1().indicator(p.label)->palette().color(QPalette::WindowText);
        int ink = 0;
        for (int y = scaled(p.at.y()); y < scaled(p.at.y() + 11); ++y)
            for (int x = scaled(p.at.x()); x < scaled(p.at.x() + 3); ++x)
                ink += image.pixelColor(x, y) == colour;
        EXPECT_GT(ink, 0) << "Label" << p.label;
    }
}

// Text keeps its words whole at the scale: a line drawn at 1.5 is as wide as
// 1.5 times the same line at 1, on every screen's faces, so no letter drifts
// away from its neighbours ("Lab w ork"). Measured on the ink drawn.
TEST_F(Scale, TextAtTheScaleIsTheFactorTimesItsWidth)
{
    const auto inkWidth = [](const QFont &font, const QString &text, double ratio) {
        QImage image(QSize(900, 60) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(QPointF(4, 40), text);
        }
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right - left + 1;
    };
    const QString lines[] = {
        QStringLiteral("Лабораторная работа: вычислите синдром по принятому слову"),
        QStringLiteral("Lab work: the system takes from the line the word written"),
        QStringLiteral("Новое слово будет принято после «Выход»"),
    };
    // The faces as the screens make them here, at 1.5.
    const QFont faces[] = {fonts::small(9), fonts::sans(11), fonts::sans(12), fonts::serif(11), QApplication::font()};
    for (const QFont &face : faces) {
        for (const QString &line : lines) {
            SCOPED_TRACE(face.toString().toStdString() + " " + line.toStdString());
            const int at1 = inkWidth(face, line, 1.0);
            const int atScale = inkWidth(face, line, kScale);
            EXPECT_NEAR(atScale, at1 * kScale, at1 * kScale * 0.02 + 2);
        }
    }
}

// The word panel comes up wholly on the desktop at the scale, where the
// designed place beside the screen would run off it.
TEST_F(Scale, WordPanelStaysOnTheDesktop)
{
    reach(Form3);
    TForm3 &d = program->form3();
    choose(d.panelItem);
    ASSERT_TRUE(d.panel->isVisible());
    QTest::qWait(50); // the frame known, the panel placed again
    const QRect available = d.screen()->availableGeometry();
    // (The offscreen platform draws a one-pixel frame it does not report, so
    // the panel's own area is what is checked here; wordPanelPlace's test
    // covers frames.)
    EXPECT_TRUE(available.contains(d.panel->geometry()))
        << d.panel->geometry().x() << "," << d.panel->geometry().y() << " on " << available.width() << "x"
        << available.height();
}

} // namespace
