#include "fixture.h"

#include "app/pictures.h"
#include "decoder/decoder_schematic.h"
#include "draw/drawn_picture.h"
#include "draw/indicator.h"
#include "draw/schematic.h"
#include "encoder/encoder_schematic.h"
#include "help/about_pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

namespace {

// This suite runs on a screen of device-pixel ratio 2, as on a high-density
// display: the scale factor is in place before main() creates the
// application object.
const bool kDoubleDensity = qputenv("QT_SCALE_FACTOR", "2");

using schematic::Chip;
using schematic::IndicatorPlace;
using schematic::Schematic;

const QColor kFace(212, 208, 200);
const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);

// A widget as a 1x screen shows it...
QImage at1x(QWidget *w)
{
    QImage image(w->size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    image.fill(Qt::magenta);
    w->render(&image);
    return image;
}

// ...and as this 2x screen shows it.
QImage at2x(QWidget *w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QImage opaque(const QPixmap &pm) { return pm.toImage().convertToFormat(QImage::Format_RGB32); }

QRect doubled(const QRect &r) { return {r.topLeft() * 2, r.size() * 2}; }

std::string str(QPoint p)
{
    std::ostringstream os;
    os << "(" << p.x() << ", " << p.y() << ")";
    return os.str();
}

int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The share of pixels in which two images of one size clearly differ.
double differing(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += distance(a.pixel(x, y), b.pixel(x, y)) > 24;
    return double(n) / (a.width() * a.height());
}

// How far, on average, a 2x image averaged down 2 x 2 to one lies from a 1x
// image: small when both show the same picture at the same places.
double distanceOfHalved(const QImage &two, const QImage &one)
{
    long sum = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb c = two.pixel(QPoint(x, y) * 2 + d);
                r += qRed(c), g += qGreen(c), b += qBlue(c);
            }
            sum += distance(qRgb(r / 4, g / 4, b / 4), one.pixel(x, y));
        }
    return double(sum) / (one.width() * one.height());
}

// `two` is the picture of `one` drawn anew at twice the size: the same
// picture at the same places, yet neither the 1x pixels enlarged block by
// block nor a smooth enlargement of them, which is what a 1x bitmap shown on
// a 2x screen becomes.
void expectDrawnAtFullResolution(const std::string &what, const QImage &one, const QImage &two)
{
    SCOPED_TRACE(what);
    ASSERT_EQ(two.size(), one.size() * 2);
    EXPECT_LT(distanceOfHalved(two, one), 16.0);
    const QImage blocks = one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage smooth = one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(differing(two, blocks.convertToFormat(QImage::Format_RGB32)), 0.005);
    EXPECT_GT(differing(two, smooth.convertToFormat(QImage::Format_RGB32)), 0.01);
}

class HighDensity : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "the suite needs QT_SCALE_FACTOR=2";
    }

    // Every indicator shows its level's colour, and only it, over twice its
    // 1x place and with more ink than at 1x; every chip bevel pixel of the 1x
    // drawing is a 2 x 2 block of the same colour at twice its place, two
    // device pixels thick and no thicker.
    void expectIndicatorsAndBevelsAtTwiceTheirPlaces(SchematicScreen &screen, const Schematic &s)
    {
        const QImage one = at1x(screen.client());
        const QImage two = at2x(screen.client());
        ASSERT_EQ(two.size(), one.size() * 2);

        std::set<QRgb> shown;
        for (const IndicatorPlace &p : s.indicators) {
            const Indicator *i = screen.indicator(p.label);
            ASSERT_NE(i, nullptr) << p.label;
            const QRgb colour = i->palette().color(QPalette::WindowText).rgb();
            shown.insert(colour);
            const auto ink = [](const QImage &image, const QRect &r, int &count) {
                std::set<QRgb> colours;
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        if (image.pixel(x, y) != kFace.rgb()) {
                            colours.insert(image.pixel(x, y));
                            ++count;
                        }
                return colours;
            };
            int count1 = 0, count2 = 0;
            EXPECT_EQ(ink(one, i->geometry(), count1), std::set<QRgb>{colour}) << "Label" << p.label;
            EXPECT_EQ(ink(two, doubled(i->geometry()), count2), std::set<QRgb>{colour}) << "Label" << p.label;
            EXPECT_GT(count2, 2 * count1) << "Label" << p.label;
        }
        EXPECT_EQ(shown, (std::set<QRgb>{schematic::kRed.rgb(), schematic::kBlue.rgb()}));

        const auto block = [&](QPoint p, const QColor &c) {
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                if (two.pixel(p * 2 + d) != c.rgb())
                    return false;
            return true;
        };
        for (const Chip &c : s.chips) {
            const QRect r = c.rect();
            struct Edge {
                QPoint from, step, inward;
                int length;
                QColor colour;
            };
            const Edge edges[] = {
                {{r.left(), r.top() + 1}, {0, 1}, {1, 0}, r.height() - 2, kHighlight},
                {{r.left() + 1, r.top()}, {1, 0}, {0, 1}, r.width() - 2, kHighlight},
                {{r.right(), r.top() + 1}, {0, 1}, {-1, 0}, r.height() - 2, kShadow},
                {{r.left() + 1, r.bottom()}, {1, 0}, {0, -1}, r.width() - 2, kShadow},
            };
            for (const Edge &e : edges) {
                int bevelled = 0;
                for (int k = 0; k < e.length; ++k) {
                    const QPoint p = e.from + e.step * k;
                    if (one.pixelColor(p) != e.colour)
                        continue;
                    ++bevelled;
                    EXPECT_TRUE(block(p, e.colour)) << c.designation().toStdString() << " at " << str(p);
                    if (one.pixelColor(p + e.inward) == e.colour)
                        continue;
                    // The device pixels just inside the block.
                    const QPoint inside = p * 2 + (e.inward.x() + e.inward.y() > 0 ? e.inward * 2 : e.inward);
                    for (const QPoint along : {QPoint(0, 0), e.step})
                        EXPECT_NE(two.pixelColor(inside + along), e.colour)
                            << c.designation().toStdString() << " thicker at " << str(p);
                }
                // Only an indicator beside the chip may cover part of an edge.
                EXPECT_GT(bevelled, e.length / 2) << c.designation().toStdString();
            }
        }

        expectDrawnAtFullResolution("schematic", one, two);
    }
};

TEST_F(HighDensity, EveryScreenKeepsItsLayoutAtTwiceTheSize)
{
    for (ScreenId id : {Form10, Form4, Form1, Form2, Form3, Form5, Form6, Form7, Form8, Form9}) {
        Screen *s = nav().screen(id);
        SCOPED_TRACE(s->windowTitle().toStdString());
        const QSize client = s->client()->size();
        EXPECT_EQ(s->client()->grab().size(), client * 2);
        EXPECT_EQ(s->client()->geometry().size(), client);
    }
    EXPECT_EQ(program->form10().BitBtn2->geometry(), QRect(264, 216, 89, 25));
}

TEST_F(HighDensity, EncoderIndicatorsAndChipBevelsStandAtTwiceTheirPlaces)
{
    reach(Form1);
    for (int i = 0; i < 3; ++i)
        click(program->form1().Button1);
    expectIndicatorsAndBevelsAtTwiceTheirPlaces(program->form1(), encoderSchematic());
}

TEST_F(HighDensity, DecoderIndicatorsAndChipBevelsStandAtTwiceTheirPlaces)
{
    reach(Form3);
    for (int i = 0; i < 3; ++i)
        click(program->form3().Button1);
    expectIndicatorsAndBevelsAtTwiceTheirPlaces(program->form3(), decoderSchematic());
}

TEST_F(HighDensity, PicturesAreDrawnAtFullResolution)
{
    struct Shown {
        const char *what;
        QLabel *label;
        DrawnPicture picture;
    };
    const HelpScreen &help = program->form8();
    const Shown shown[] = {
        {"start picture", program->form10().Image1, pictures::startPicture()},
        {"emblem", help.Image5, aboutPictures::emblem()},
        {"banner", help.Image1, aboutPictures::banner()},
        {"mail", help.Image6, aboutPictures::mail()},
        {"flower", help.Image7, aboutPictures::flower()},
    };
    for (const Shown &s : shown) {
        // The part of the picture inside its image area.
        const QRect part = QRect(QPoint(), s.picture.size()) & s.label->rect();
        expectDrawnAtFullResolution(s.what, at1x(s.label).copy(part), at2x(s.label).copy(doubled(part)));
    }

    struct Icon {
        const char *what;
        QIcon icon;
        QSize size;
        QIcon::Mode mode;
    };
    const Icon icons[] = {
        {"main icon", pictures::mainIcon(), {32, 32}, QIcon::Normal},
        {"exit glyph", pictures::exitGlyph(), {16, 16}, QIcon::Normal},
        {"exit glyph, disabled", pictures::exitGlyph(), {16, 16}, QIcon::Disabled},
        {"enter glyph", pictures::enterGlyph(), {16, 16}, QIcon::Normal},
        {"enter glyph, disabled", pictures::enterGlyph(), {16, 16}, QIcon::Disabled},
    };
    for (const Icon &i : icons)
        expectDrawnAtFullResolution(i.what, opaque(i.icon.pixmap(i.size, 1.0, i.mode)),
                                    opaque(i.icon.pixmap(i.size, 2.0, i.mode)));
}

// A click reaches the window as the window system delivers it, in device
// pixels, and lands on the control it lands on at 1x.
TEST_F(HighDensity, ClicksLandOnTheControlsTheyHitAt1x)
{
    const auto press = [](QWidget *control) {
        QWindow *window = control->window()->windowHandle();
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(window, Qt::LeftButton, {}, control->mapTo(control->window(), control->rect().center()));
    };
    press(program->form10().BitBtn2); // "Вход"
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form4});
    press(program->form4().Button1); // "Кодер кода Хэмминга"
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form1});
    press(program->form1().Button1); // "Шаг"
    EXPECT_EQ(program->encoder().steps(), 1);
}

} // namespace
