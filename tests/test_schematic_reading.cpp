#include "fixture.h"
#include "schematic_checks.h"

#include "draw/indicator.h"
#include "draw/schematic.h"
#include "draw/schematic_nets.h"
#include "draw/schematic_painter.h"
#include "draw/schematic_reading.h"
#include "screen/paced_play.h"
#include "draw/schematic_templates.h"
#include "model/decoder_circuit.h"
#include "decoder/decoder_schematic.h"
#include "model/encoder_circuit.h"
#include "encoder/encoder_schematic.h"
#include "screen/schematic_screen.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QPaintEvent>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace schematic;
using namespace schematic_checks;

namespace {

// ---- The kit, on small drawings of its own ------------------------------------

// An L-shaped bus: up from (10, 50) to the corner at (10, 10), then right to
// (60, 10).
TEST(BusStretch, RunsBetweenTheOutermostJointsRoundTheCorners)
{
    const BusLine bus{"A", route({{10, 50}, {10, 10}, {60, 10}}, 2)};
    const struct {
        const char *what;
        std::vector<QPoint> joints;
        std::vector<QRect> stretch;
    } cases[] = {
        {"both joints on the upright", {{10, 40}, {10, 20}}, {QRect(10, 20, 2, 22)}},
        {"round the corner", {{10, 30}, {40, 11}}, {QRect(10, 10, 2, 22), QRect(10, 10, 32, 2)}},
        {"joints in either order", {{40, 11}, {10, 30}}, {QRect(10, 10, 2, 22), QRect(10, 10, 32, 2)}},
        {"three joints: the outermost two", {{10, 45}, {30, 10}, {10, 30}},
         {QRect(10, 10, 2, 37), QRect(10, 10, 22, 2)}},
        {"end to end", {{10, 50}, {60, 10}}, {QRect(10, 10, 2, 41), QRect(10, 10, 51, 2)}},
        {"a joint a pixel from an end takes the end", {{10, 49}, {10, 30}}, {QRect(10, 30, 2, 21)}},
        {"one joint", {{30, 10}}, {}},
        {"a joint off the bus", {{30, 10}, {90, 90}}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(busStretch(bus, c.joints), c.stretch) << c.what;
}

// A wire into a chip, a wire crossing it plainly, and a tie bracket whose
// right part lies under the chip.
TEST(SchematicReading, PointerRestsOnTheWireThatShowsWithinTwoPixels)
{
    Schematic s;
    s.chips = {templates::andGateDecoder().place("Panel1", 5, {40, 0})}; // 40 ... 66, 0 ... 32
    s.wires = route({{0, 10}, {39, 10}});
    for (const Segment &w : route({{20, 0}, {20, 30}}))
        s.wires.push_back(w);
    s.brackets = {{QRect(30, 20, 17, 9)}};
    const Reading reading(s);
    const int wire = reading.nets().at({0, 10}), crossing = reading.nets().at({20, 0}),
              bracket = reading.nets().at({30, 24});
    ASSERT_EQ(reading.nets().count, 3);

    const struct {
        QPoint pixel;
        int net;
        const char *what;
    } cases[] = {
        {{10, 10}, wire, "on the wire"},
        {{10, 12}, wire, "two pixels below"},
        {{12, 8}, wire, "two pixels above"},
        {{10, 13}, -1, "three pixels below"},
        {{20, 10}, wire, "a plain crossing: the wire declared first"},
        {{22, 25}, crossing, "beside the crossing wire"},
        {{28, 24}, bracket, "beside the bracket's side"},
        {{41, 21}, bracket, "just inside the chip, two pixels from the bracket's end"},
        {{44, 21}, -1, "over the bracket's part that the chip hides"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reading.netNear(c.pixel), c.net) << c.what << " " << str(c.pixel);
    EXPECT_EQ(reading.chipAt({44, 21}), &reading.schematic().chips[0]);
    EXPECT_EQ(reading.chipAt({39, 21}), nullptr);
}

// A lit wire is two pixels wide over the wire it crosses, under the bubble
// and the chip at its end; the crossing wire and the rest stay as drawn.
TEST(SchematicPainter, LitNetRunsTwoPixelsWideOverCrossingsAndUnderChips)
{
    Schematic s;
    s.chips = {templates::andGateDecoder().place("Panel1", 5, {40, 0})};
    s.wires = route({{0, 10}, {39, 10}});
    for (const Segment &w : route({{20, 0}, {20, 30}}))
        s.wires.push_back(w);
    s.bubbles = {{{34, 8}}};
    const Nets n = nets(s);
    const int wire = n.at({0, 10});
    const NetPieces lit = pieces(s, n, wire);
    const QImage dark = render(s, {80, 40});
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(kFace);
    QPainter painter(&image);
    paint(painter, s, kFace, &lit);
    painter.end();

    for (int x : {0, 10, 19, 20, 21, 30})
        for (int y : {10, 11})
            EXPECT_EQ(image.pixelColor(x, y), kLitNet) << str({x, y});
    EXPECT_EQ(image.pixelColor(10, 12), kFace);
    EXPECT_EQ(image.pixelColor(10, 9), kFace);
    for (int y : {0, 8, 12, 30})
        EXPECT_EQ(image.pixelColor(20, y), kBlack) << "the crossing wire at " << str({20, y});
    EXPECT_EQ(image.pixelColor(34, 10), kBlack) << "the bubble's outline";
    EXPECT_EQ(image.pixelColor(36, 10), kLitNet) << "the lit wire through the bubble";
    for (int y = 0; y < 33; ++y)
        for (int x = 40; x < 67; ++x)
            ASSERT_EQ(image.pixel(x, y), dark.pixel(x, y)) << "the chip stands over the lit wire " << str({x, y});
    EXPECT_EQ(litArea(lit), QRegion(0, 10, 41, 2)) << "a pixel wider and longer than the wire";
}

// Two signals from free ends at rows 36 and 50 and an indicator placed in
// turn at each place of the table.
TEST(SchematicReading, IndicatorStandsBesideTheSourceOfItsSignal)
{
    const struct {
        QPoint at;
        const char *shows; // nullptr: neither
        const char *what;
    } cases[] = {
        {{2, 38}, "lower", "between the two, one row from each: the one below"},
        {{2, 24}, "upper", "above both"},
        {{2, 41}, "upper", "the lower one passes under the box"},
        {{10, 38}, "lower", "ten columns right of the sources"},
        {{11, 38}, nullptr, "eleven columns right"},
        {{2, 60}, nullptr, "nine rows below the lower one"},
    };
    for (const auto &c : cases) {
        Schematic s;
        s.wires = route({{0, 36}, {30, 36}});
        for (const Segment &w : route({{0, 50}, {30, 50}}))
            s.wires.push_back(w);
        s.connections = {{"upper", {Terminal{{0, 36}, 0, Role::Input, {}}, Terminal{{30, 36}, 0, Role::Input, {}}}},
                         {"lower", {Terminal{{0, 50}, 0, Role::Input, {}}, Terminal{{30, 50}, 0, Role::Input, {}}}}};
        s.indicators = {{7, c.at}};
        const Reading reading(s);
        for (const Connection &conn : s.connections) {
            const int net = reading.nets().at(conn.ends.front().pixel);
            const bool shown = c.shows && conn.what == c.shows;
            EXPECT_EQ(reading.indicator(net), shown ? 7 : 0) << c.what << ": " << conn.what.toStdString();
        }
    }
}

// ---- The declarations --------------------------------------------------------

struct Drawing {
    const char *name;
    const Schematic &(*schematic)();
};
const Drawing kDrawings[] = {{"encoder", &encoderSchematic}, {"decoder", &decoderSchematic}};

// Every chip has a role of one or two sentences, each its own, and the table
// names no chip that is not drawn.
TEST(ChipRoles, EveryChipHasOneOfItsOwnInOneOrTwoSentences)
{
    for (const Drawing &d : kDrawings) {
        const Schematic &s = d.schematic();
        std::set<QString> texts;
        for (const Chip &c : s.chips) {
            const std::string where = std::string(d.name) + " " + c.designation().toStdString();
            const ChipRole *role = s.role(c.number);
            ASSERT_NE(role, nullptr) << where;
            EXPECT_TRUE(role->text.endsWith('.')) << where;
            EXPECT_LE(role->text.count(QStringLiteral(". ")), 1) << where;
            EXPECT_TRUE(texts.insert(role->text).second) << where << " shares its role";
        }
        EXPECT_EQ(s.roles.size(), s.chips.size()) << d.name;
    }
}

// Every screen label's declared box is its text's box in its face (where the
// face is the designed one), and all of the text's ink lies within it: what a
// label hides and what the pointer finds there follow the box, not the fonts.
TEST(LabelBoxes, EveryLabelsTextFitsItsDeclaredBox)
{
    for (const Drawing &d : kDrawings)
        for (const Label &l : d.schematic().labels) {
            const std::string where = std::string(d.name) + " " + l.name.toStdString();
            const QFont font = fontOf(l.text.style);
            if (QFontInfo(font).family().startsWith(QLatin1String("Liberation"))) {
                const QFontMetrics m(font);
                EXPECT_EQ(l.size, QSize(m.horizontalAdvance(l.text.text), m.height())) << where;
            }
            Schematic alone;
            alone.labels = {l};
            const QImage image = render(alone, QSize(l.rect().right() + 20, l.rect().bottom() + 20));
            int ink = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y) != kFace) {
                        ++ink;
                        EXPECT_TRUE(l.rect().contains(QPoint(x, y))) << where << ": ink at " << str({x, y});
                    }
            EXPECT_GT(ink, 0) << where;
        }
}

// Each net's signal has a name: by its chip output, or by the table where no
// chip output drives it; the table names only connections that are drawn.
TEST(SignalNames, EveryNetIsNamedByItsSourceOrByTheTable)
{
    for (const Drawing &d : kDrawings) {
        const Schematic &s = d.schematic();
        const Reading reading(s);
        for (int net = 0; net < reading.nets().count; ++net) {
            const Connection *c = reading.connection(net);
            ASSERT_NE(c, nullptr) << d.name << " net " << net;
            const QString name = reading.signalName(net);
            EXPECT_FALSE(name.isEmpty()) << d.name << " " << c->what.toStdString();
            EXPECT_NE(name, c->what) << d.name << " " << c->what.toStdString() << " has no name of its own";
        }
        for (const SignalName &n : s.signalNames)
            EXPECT_NE(s.connection(n.connection), nullptr) << d.name << " " << n.connection.toStdString();
    }

    const struct {
        const Schematic &(*schematic)();
        const char *connection;
        const char *name;
    } cases[] = {
        {&encoderSchematic, "G", "DD10, прямой выход"},
        {&encoderSchematic, "inverted G", "DD10, инверсный выход"},
        {&encoderSchematic, "DD1 output 4", "DD1, выход 4"},
        {&encoderSchematic, "DD11", "DD11, выход"},
        {&encoderSchematic, "line", "Сигнал в линии ЛС (DD14, выход)"},
        {&encoderSchematic, "CheckBox1", "Флажок разряда a3"},
        {&decoderSchematic, "DD12", "DD12, прямой выход"},
        {&decoderSchematic, "DD12 inverted", "DD12, инверсный выход"},
        {&decoderSchematic, "inverted G", "DD20, инверсный выход"},
        {&decoderSchematic, "DD17 output 6", "DD17, выход 6"},
        {&decoderSchematic, "DD34", "DD34, выход"},
        {&decoderSchematic, "line", "Сигнал из линии"},
    };
    for (const auto &c : cases) {
        const Schematic &s = c.schematic();
        const Reading reading(s);
        const Connection *conn = s.connection(QString::fromUtf8(c.connection));
        ASSERT_NE(conn, nullptr) << c.connection;
        EXPECT_EQ(reading.signalName(reading.nets().at(conn->ends.front().pixel)), QString::fromUtf8(c.name))
            << c.connection;
    }
}

// ---- Both screens, with the pointer -------------------------------------------

// A pixel on one of the net's wires where the pointer meets the canvas and
// rests on that net alone.
QPoint pointOn(const SchematicView *canvas, int net)
{
    const Reading &reading = canvas->reading();
    for (const Segment &w : reading.nets().members(net))
        for (int k = 0; k < w.length; ++k) {
            const QPoint p = w.at + (w.vertical ? QPoint(0, k) : QPoint(k, 0));
            if (reading.netNear(p) == net && canvas->parentWidget()->childAt(p) == canvas)
                return p;
        }
    ADD_FAILURE() << "no pixel of net " << net << " to rest on";
    return {};
}

class ReadingScreen : public ProgramTest, public ::testing::WithParamInterface<ScreenId> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        reach(GetParam());
        dark = grab();
    }

    SchematicScreen &screen()
    {
        return GetParam() == Form1 ? static_cast<SchematicScreen &>(program->form1()) : program->form3();
    }
    SchematicView *canvas() { return screen().canvas(); }
    const Reading &reading() { return canvas()->reading(); }
    const Nets &nets() { return reading().nets(); }
    QImage grab() { return screen().client()->grab().toImage(); }

    void step() { GetParam() == Form1 ? program->form1().Button1Click() : program->form3().Button1Click(); }
    void runToTheEnd() { GetParam() == Form1 ? program->form1().N4Click() : program->form3().N5Click(); }
    void openDiagram() { choose(GetParam() == Form1 ? program->form1().File1 : program->form3().N1); }
    QPushButton *stepButton() { return GetParam() == Form1 ? program->form1().Button1 : program->form3().Button1; }

    QPoint on(int net) { return pointOn(canvas(), net); }
    // A pixel of the canvas on no wire and no chip.
    QPoint off()
    {
        for (int y = canvas()->height() - 1; y >= 0; --y)
            for (int x = 0; x < canvas()->width(); ++x)
                if (reading().netNear({x, y}) < 0 && !reading().chipAt({x, y}) &&
                    screen().client()->childAt({x, y}) == canvas())
                    return {x, y};
        return {};
    }
    void hover(QPoint p) { QTest::mouseMove(canvas(), p); }

    // Where a lit net may change the drawing, read from its declaration: its
    // wires and bracket sides a pixel wider and longer, its junction dots,
    // and the bus lines that it joins.
    QRegion mayLight(int net)
    {
        const Schematic &s = reading().schematic();
        QRegion r;
        for (const Segment &w : nets().members(net))
            r += w.rect().adjusted(0, 0, 1, 1);
        for (const Dot &d : dotsOf(net))
            r += d.rect();
        for (const BusJoint &j : s.joints)
            if (nets().at(j.pixel) == net)
                for (const Segment &w : s.bus(j.bus)->segments)
                    r += w.rect();
        return r;
    }
    // The junction dots that stand on the net's junctions.
    std::vector<Dot> dotsOf(int net)
    {
        std::vector<Dot> out;
        for (const Dot &d : reading().schematic().dots) {
            const QRect r = d.rect();
            for (const QPoint p : {QPoint(r.x() + 2, r.y() + 1), QPoint(r.x() + 2, r.y() + 2)})
                if (marks(d, p) && nets().at(p) == net) {
                    out.push_back(d);
                    break;
                }
        }
        return out;
    }

    QImage dark;
};

// For every net: the pointer on one of its wires lights it, and the grab
// differs from the dark drawing only in the highlight colour and only on the
// net's own wires, dots and bus lines, where every pixel that showed black
// now shows lit.
TEST_P(ReadingScreen, EveryNetLightsItsOwnPiecesAndNothingElse)
{
    const Schematic &s = reading().schematic();
    for (int net = 0; net < nets().count; ++net) {
        const std::string what = reading().signalName(net).toStdString();
        hover(on(net));
        ASSERT_EQ(canvas()->litNet(), net) << what;
        const QImage lit = grab();
        const QRegion allowed = mayLight(net);

        int strays = 0;
        QPoint firstStray;
        for (int y = 0; y < lit.height(); ++y)
            for (int x = 0; x < lit.width(); ++x)
                if (lit.pixel(x, y) != dark.pixel(x, y) &&
                    (lit.pixelColor(x, y) != kLitNet || !allowed.contains(QPoint(x, y))) && strays++ == 0)
                    firstStray = {x, y};
        EXPECT_EQ(strays, 0) << what << ": changed off the net, first at " << str(firstStray);

        // Chips and labels stand over a lit wire as over any wire, and bubbles
        // keep their black outline.
        QRegion over;
        for (const Bubble &b : s.bubbles)
            over += b.rect();
        for (const Chip &c : s.chips)
            over += c.rect();
        for (const Label &l : s.labels)
            over += l.rect();
        const auto expectLitWhereBlack = [&](const QRect &r, const std::string &piece) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (dark.pixelColor(x, y) == kBlack && !over.contains(QPoint(x, y))) {
                        EXPECT_EQ(lit.pixelColor(x, y), kLitNet) << what << ": " << piece << " at " << str({x, y});
                    }
        };
        for (const Segment &w : nets().members(net))
            expectLitWhereBlack(w.rect(), "wire " + str(w));
        for (const Dot &d : dotsOf(net))
            expectLitWhereBlack(d.rect(), "dot " + str(d.at));
        // The bus across each joint where the net meets it.
        for (const BusJoint &j : s.joints)
            if (nets().at(j.pixel) == net)
                for (const Segment &w : s.bus(j.bus)->segments)
                    if (w.rect().contains(j.pixel))
                        expectLitWhereBlack(w.vertical ? QRect(w.at.x(), j.pixel.y(), w.thickness, 1)
                                                       : QRect(j.pixel.x(), w.at.y(), 1, w.thickness),
                                            "bus " + j.bus.toStdString());
    }
    hover(off());
    EXPECT_EQ(canvas()->litNet(), -1);
    EXPECT_EQ(grab(), dark);
}

// The pointer on an indicator, "0" or "1", lights the net whose level it
// shows, and the tooltip tells the same level.
TEST_P(ReadingScreen, IndicatorLightsTheNetItShows)
{
    step();
    for (const IndicatorPlace &i : reading().schematic().indicators) {
        const QPoint p = i.at + QPoint(1, 5);
        hover(p);
        const int net = canvas()->litNet();
        ASSERT_GE(net, 0) << "Label" << i.label;
        EXPECT_EQ(reading().indicator(net), i.label);
        EXPECT_TRUE(canvas()->toolTipAt(p).endsWith(" = " + screen().indicator(i.label)->text())) << "Label" << i.label;
    }
}

// On a plain crossing the pointer lights one of the two nets; every pixel of
// the other stays as it was.
TEST_P(ReadingScreen, PlainCrossingLightsOneOfItsTwoNets)
{
    int tried = 0;
    for (const QPoint &c : crossings(conductors(reading().schematic()))) {
        if (reading().netNear(c) < 0 || screen().client()->childAt(c) != canvas())
            continue; // hidden under a chip or a control
        ++tried;
        std::set<int> two;
        for (size_t i = 0; i < nets().segments.size(); ++i)
            if (nets().segments[i].rect().contains(c))
                two.insert(nets().netOf[i]);
        ASSERT_EQ(two.size(), 2u) << str(c);
        hover(c);
        const int lit = canvas()->litNet();
        ASSERT_TRUE(two.count(lit)) << str(c);
        two.erase(lit);
        const int other = *two.begin();
        const QImage image = grab();
        const QRegion litArea = mayLight(lit);
        for (const Segment &w : nets().members(other))
            for (int k = 0; k < w.length; ++k) {
                const QPoint p = w.at + (w.vertical ? QPoint(0, k) : QPoint(k, 0));
                if (!litArea.contains(p)) {
                    EXPECT_EQ(image.pixel(p), dark.pixel(p)) << "crossing " << str(c) << ": other net at " << str(p);
                }
            }
    }
    EXPECT_GT(tried, 0);
}

// The pointer resting on a chip tells its designation and role; on a wire
// near the chip's edge, the wire's signal. A real tooltip event shows the
// same text.
TEST_P(ReadingScreen, ChipTellsItsRoleAndTheTooltipShowsIt)
{
    for (const Chip &c : reading().schematic().chips) {
        const QString text = QTextDocumentFragment::fromHtml(canvas()->toolTipAt(c.rect().center()))
                                 .toPlainText()
                                 .replace(QChar::Nbsp, QLatin1Char(' '));
        EXPECT_EQ(text, c.designation() + "\n" + reading().schematic().role(c.number)->text)
            << c.designation().toStdString();
    }
    const Chip &chip = reading().schematic().chips.front();
    for (const QPoint p : {chip.rect().center(), on(nets().count - 1)}) {
        QHelpEvent help(QEvent::ToolTip, p, canvas()->mapToGlobal(p));
        QApplication::sendEvent(canvas(), &help);
        EXPECT_TRUE(QToolTip::isVisible()) << str(p);
        EXPECT_EQ(QToolTip::text(), canvas()->toolTipAt(p)) << str(p);
        QToolTip::hideText();
    }
}

// The lit net goes when the pointer leaves it (for the background or for a
// control) and when the screen hides; what it lit shows as before.
TEST_P(ReadingScreen, LightGoesWhenThePointerLeavesAndWhenTheScreenHides)
{
    const QImage darkCanvas = canvas()->grab().toImage();
    const QPoint p = on(0);
    const struct {
        const char *what;
        std::function<void()> act;
    } cases[] = {
        {"pointer onto the background", [&] { hover(off()); }},
        {"pointer onto the step button", [&] { QTest::mouseMove(stepButton()); }},
        {"screen hidden", [&] { openDiagram(); }},
    };
    for (const auto &c : cases) {
        hover(off());
        hover(p);
        ASSERT_EQ(canvas()->litNet(), 0) << c.what;
        c.act();
        EXPECT_EQ(canvas()->litNet(), -1) << c.what;
        EXPECT_EQ(canvas()->grab().toImage(), darkCanvas) << c.what;
    }
}

// Under a pointer that has not moved, the lit net stays lit through every
// kind of step, and its tooltip tells the level the step left: the
// generator's output, which every step turns over.
TEST_P(ReadingScreen, LitNetFollowsEveryKindOfStep)
{
    SchematicScreen &s = screen();
    ASSERT_TRUE(activate(&s));
    int net = -1;
    for (int n = 0; n < nets().count && net < 0; ++n)
        if (reading().signalName(n).startsWith(GetParam() == Form1 ? "DD10, прямой" : "DD20, прямой"))
            net = n;
    ASSERT_GE(net, 0);
    const QPoint p = on(net);
    const struct {
        const char *what;
        bool turnsOver;
        std::function<void()> act;
    } cases[] = {
        {"F5", false, [&] { QTest::keyClick(&s, Qt::Key_F5); }},
        {"Left", true, [&] { QTest::keyClick(&s, Qt::Key_Left); }},
        {"Backspace", true, [&] { QTest::keyClick(&s, Qt::Key_Backspace); }},
        {"Ctrl+Z", true, [&] { QTest::keyClick(&s, Qt::Key_Z, Qt::ControlModifier); }},
        {"Enter", true, [&] { QTest::keyClick(&s, Qt::Key_Return); }},
        {"Шаг", true, [&] { stepButton()->click(); }},
        {"Right", true, [&] { QTest::keyClick(&s, Qt::Key_Right); }},
        {"Left again", true, [&] { QTest::keyClick(&s, Qt::Key_Left); }},
        {"a played step", true, [&] {
             s.play->start();
             QTest::qWait(s.play->interval() + 150);
             s.play->stop();
         }},
    };
    hover(p);
    ASSERT_EQ(canvas()->litNet(), net);
    QString before = canvas()->toolTipAt(p);
    for (const auto &c : cases) {
        c.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(canvas()->litNet(), net) << c.what;
        ASSERT_TRUE(QToolTip::isVisible()) << c.what;
        EXPECT_EQ(QToolTip::text(), canvas()->toolTipAt(p)) << c.what;
        if (c.turnsOver) {
            EXPECT_NE(QToolTip::text(), before) << c.what;
        }
        before = QToolTip::text();
    }
    EXPECT_TRUE(messages.empty());
    QToolTip::hideText();
}

// Counts a widget's paint events and joins the regions they repaint.
class PaintWatch : public QObject {
public:
    int events = 0;
    QRegion region;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++events;
            region += static_cast<QPaintEvent *>(event)->region();
        }
        return false;
    }
};

// Moving from net to net, each hover repaints once, only what the net put
// out and the net lit cover; painting just that area over the drawing before
// gives the drawing after.
TEST_P(ReadingScreen, HoverRepaintsOnlyWhatTheNetsCover)
{
    hover(off());
    QApplication::processEvents();
    PaintWatch watch;
    canvas()->installEventFilter(&watch);
    QImage before = canvas()->grab().toImage();
    QRegion putOut;
    for (int net = 0; net < nets().count; ++net) {
        const std::string what = reading().signalName(net).toStdString();
        const QRegion lit = litArea(reading().pieces(net));
        watch.events = 0;
        watch.region = {};
        hover(on(net));
        QApplication::processEvents();
        EXPECT_EQ(watch.events, 1) << what;
        EXPECT_TRUE(watch.region.intersects(lit)) << what;
        EXPECT_TRUE((watch.region - lit - putOut).isEmpty()) << what << ": repainted off the two nets";

        // render() puts the area's top-left corner at the offset given.
        const QRegion area = lit + putOut;
        canvas()->render(&before, area.boundingRect().topLeft(), area);
        const QImage after = canvas()->grab().toImage();
        EXPECT_EQ(before, after) << what;
        before = after;
        putOut = lit;
    }
    canvas()->removeEventFilter(&watch);
}

INSTANTIATE_TEST_SUITE_P(BothScreens, ReadingScreen, ::testing::Values(Form1, Form3),
                         [](const ::testing::TestParamInfo<ScreenId> &info) {
                             return std::string(info.param == Form1 ? "Encoder" : "Decoder");
                         });

// ---- Levels in the tooltips ---------------------------------------------------

// One row of the node table: the connection and the level the model holds
// on it.
struct Node {
    const char *connection;
    std::function<int32_t()> level;
};

// After each number of steps in `after`, the tooltip of every node's net
// names its signal and the level that the model holds.
void expectTooltipsFollowTheModel(SchematicScreen &screen, const std::vector<Node> &nodes,
                                  const std::vector<int> &after, const std::function<int()> &stepCount,
                                  const std::function<void()> &step)
{
    SchematicView *canvas = screen.canvas();
    const Reading &reading = canvas->reading();
    ASSERT_EQ(nodes.size(), reading.schematic().connections.size());
    for (int n : after) {
        for (int guard = 0; stepCount() < n && guard < 100; ++guard)
            step();
        ASSERT_EQ(stepCount(), n);
        for (const Node &node : nodes) {
            const Connection *c = reading.schematic().connection(QString::fromUtf8(node.connection));
            ASSERT_NE(c, nullptr) << node.connection;
            const int net = reading.nets().at(c->ends.front().pixel);
            EXPECT_EQ(canvas->toolTipAt(pointOn(canvas, net)),
                      QStringLiteral("%1 = %2").arg(reading.signalName(net)).arg(node.level()))
                << node.connection << " after step " << n;
        }
    }
}

TEST_F(ProgramTest, EncoderTooltipsTellTheLevelsOfTheModelStepByStep)
{
    reach(Form1);
    TForm1 &form = program->form1();
    click(form.CheckBox2); // a7
    click(form.CheckBox4); // a5
    const EncoderCircuit &e = program->encoder();
    const auto of = [&](const int32_t EncoderState::*v) { return [&e, v] { return e.state().*v; }; };
    const std::vector<Node> nodes{
        {"G", of(&EncoderState::gOut)},
        {"inverted G", of(&EncoderState::gOutInverted)},
        {"line", of(&EncoderState::dd14Out)},
        {"DD1 output 1", of(&EncoderState::dd1Out1)},
        {"DD1 output 2", of(&EncoderState::dd1Out2)},
        {"DD1 output 4", of(&EncoderState::dd1Out4)},
        {"DD17 output 0", of(&EncoderState::dd17Out0)},
        {"DD17 output 1", of(&EncoderState::dd17Out1)},
        {"DD17 output 2", of(&EncoderState::dd17Out2)},
        {"DD17 output 3", of(&EncoderState::dd17Out3)},
        {"DD6", of(&EncoderState::dd6Out)},
        {"DD7", of(&EncoderState::dd7Out)},
        {"DD8", of(&EncoderState::dd8Out)},
        {"supply of D0", [] { return 1; }},
        {"supply of DD1 clock", [] { return 1; }},
        {"DD9", of(&EncoderState::dd9Out)},
        {"DD18", of(&EncoderState::dd18Out)},
        {"DD11", of(&EncoderState::dd11Out)},
        {"DD13", of(&EncoderState::dd13Out)},
        {"DD5", of(&EncoderState::dd5Out)},
        {"DD15 output 4", of(&EncoderState::dd15Out4)},
        {"DD15 output 8", of(&EncoderState::dd15Out8)},
        {"DD16", of(&EncoderState::dd16Out)},
        {"CheckBox1", [&e] { return int32_t{e.checkBox1}; }},
        {"CheckBox4", [&e] { return int32_t{e.checkBox4}; }},
        {"CheckBox3", [&e] { return int32_t{e.checkBox3}; }},
        {"CheckBox2", [&e] { return int32_t{e.checkBox2}; }},
    };
    // Before the first step DD16's indicator shows the "1" that choosing the
    // encoder set, and its tooltip tells the same.
    const Connection *dd16 = encoderSchematic().connection("DD16");
    EXPECT_EQ(form.canvas()->toolTipAt(pointOn(form.canvas(), form.canvas()->reading().nets().at(dd16->ends[0].pixel))),
              "DD16, выход = 1");
    expectTooltipsFollowTheModel(
        form, nodes, {1, 2, 3, 5, 8, 13, 21, 34, 42}, [&e] { return e.steps(); }, [&form] { form.Button1Click(); });
}

TEST_F(ProgramTest, DecoderTooltipsTellTheLevelsOfTheModelStepByStep)
{
    reach(Form3);
    // 1 0 0 1 0 1 1 received with a7 wrong: the syndrome 7 corrects it.
    const int32_t word[] = {0, 0, 0, 1, 0, 1, 1};
    for (int i = 0; i < 7; ++i)
        receive(program->words(), i + 1, word[i]);
    TForm3 &form = program->form3();
    const DecoderCircuit &d = program->decoder();
    const auto of = [&](const int32_t DecoderState::*v) { return [&d, v] { return d.state().*v; }; };
    std::vector<Node> nodes{
        {"line", of(&DecoderState::dd12Out)},
        {"DD12", of(&DecoderState::dd12Out)},
        {"DD12 inverted", of(&DecoderState::dd12OutInverted)},
        {"G", of(&DecoderState::gOut)},
        {"inverted G", of(&DecoderState::gOutInverted)},
        {"DD35", of(&DecoderState::dd35Out)},
        {"DD18 output 1", of(&DecoderState::dd18Out1)},
        {"DD18 output 2", of(&DecoderState::dd18Out2)},
        {"DD18 output 4", of(&DecoderState::dd18Out4)},
        {"DD17 output 2", of(&DecoderState::dd17Out2)},
        {"DD17 output 4", of(&DecoderState::dd17Out4)},
        {"DD17 output 5", of(&DecoderState::dd17Out5)},
        {"DD17 output 6", of(&DecoderState::dd17Out6)},
        {"DD34", [] { return 0; }}, // not modelled: its indicator stays "0"
        {"supply", [] { return 1; }},
        {"DD14 output 1", of(&DecoderState::dd14Out1)},
        {"DD14 output 2", of(&DecoderState::dd14Out2)},
        {"DD14 output 4", of(&DecoderState::dd14Out4)},
        {"DD15 output 0", of(&DecoderState::dd15Out0)},
        {"DD15 output 3", of(&DecoderState::dd15Out3)},
        {"DD15 output 5", of(&DecoderState::dd15Out5)},
        {"DD15 output 6", of(&DecoderState::dd15Out6)},
        {"DD15 output 7", of(&DecoderState::dd15Out7)},
        {"DD25", of(&DecoderState::dd25Out)},
        {"DD27", of(&DecoderState::dd27Out)},
        {"DD29", of(&DecoderState::dd29Out)},
        {"DD1", of(&DecoderState::dd1Out)},
        {"DD2", of(&DecoderState::dd2Out)},
        {"DD3", of(&DecoderState::dd3Out)},
        {"DD13 output 3", of(&DecoderState::dd13Out3)},
        {"DD13 output 5", of(&DecoderState::dd13Out5)},
        {"DD13 output 6", of(&DecoderState::dd13Out6)},
        {"DD13 output 7", of(&DecoderState::dd13Out7)},
        {"DD31", of(&DecoderState::dd31Out)},
        {"DD32", of(&DecoderState::dd32Out)},
        {"DD16", of(&DecoderState::dd16Out)},
        {"DD33", of(&DecoderState::dd33Out)},
    };
    const int32_t DecoderState::*const orGates[] = {&DecoderState::dd21Out, &DecoderState::dd22Out,
                                                       &DecoderState::dd23Out, &DecoderState::dd24Out};
    const int32_t DecoderState::*const buffer[] = {&DecoderState::dd4Out, &DecoderState::dd5Out,
                                                      &DecoderState::dd6Out, &DecoderState::dd7Out};
    const int32_t DecoderState::*const memory[] = {&DecoderState::dd8Out, &DecoderState::dd9Out,
                                                      &DecoderState::dd10Out, &DecoderState::dd11Out};
    static const char *const names[] = {"DD21", "DD22", "DD23", "DD24", "DD4", "DD5",
                                        "DD6",  "DD7",  "DD8",  "DD9",  "DD10", "DD11"};
    for (int i = 0; i < 4; ++i) {
        nodes.push_back({names[i], of(orGates[i])});
        nodes.push_back({names[4 + i], of(buffer[i])});
        nodes.push_back({names[8 + i], of(memory[i])});
    }
    // Through a whole word: the long pulses, the syndrome, the correction and
    // the write at the phasing symbol.
    std::vector<int> after{0, 1, 2, 3, 5, 8, 13, 21, 34};
    for (int n = 40; n <= 48; ++n)
        after.push_back(n);
    expectTooltipsFollowTheModel(
        form, nodes, after, [&d] { return d.steps(); }, [&form] { form.Button1Click(); });
    EXPECT_EQ(d.state().dd11Out, 1) << "a7 corrected into main memory";
}

// The bus lines light where they carry the signal under the pointer: from
// the joint where it comes onto the bus to the joint where it leaves.
TEST_F(ProgramTest, DecoderBusLinesLightBetweenTheJointsOfTheSignal)
{
    reach(Form3);
    SchematicView *canvas = program->form3().canvas();
    const Reading &reading = canvas->reading();
    const struct {
        const char *connection;
        std::vector<QPoint> lit, dark;
    } cases[] = {
        {"DD14 output 1", {{296, 100}, {200, 81}, {24, 50}, {30, 16}}, {{296, 130}, {100, 17}}},
        {"DD14 output 4", {{296, 150}, {140, 17}}, {}},
        {"DD1", {{200, 72}, {80, 100}}, {{300, 72}, {80, 120}}},
        {"DD2", {{300, 72}, {81, 130}}, {{340, 72}, {80, 150}}},
        {"DD13 output 7", {{152, 200}, {200, 288}, {384, 250}}, {{152, 150}, {384, 200}}},
        {"DD13 output 3", {{152, 140}, {300, 289}, {385, 60}}, {}},
    };
    for (const auto &c : cases) {
        const Connection *conn = reading.schematic().connection(QString::fromUtf8(c.connection));
        ASSERT_NE(conn, nullptr) << c.connection;
        canvas->light(reading.nets().at(conn->ends.front().pixel));
        const QImage image = canvas->grab().toImage();
        for (const QPoint &p : c.lit)
            EXPECT_EQ(image.pixelColor(p), kLitNet) << c.connection << " " << str(p);
        for (const QPoint &p : c.dark)
            EXPECT_EQ(image.pixelColor(p), kBlack) << c.connection << " " << str(p);
    }
}

} // namespace
