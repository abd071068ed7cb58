#include "draw/timing_diagram.h"
#include "fixture.h"

#include <QApplication>
#include <QImage>
#include <QToolTip>
#include <QPainter>

#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

using timing_diagram::Row;

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// An expected picture, built pixel by pixel from literal coordinates.
struct Expected {
    QImage image;

    // Inclusive corners.
    void fill(int x0, int y0, int x1, int y1, const QColor &c)
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (image.rect().contains(x, y))
                    image.setPixelColor(x, y, c);
    }
    // A level-1 box: black border on the given corners, white inside.
    void box(int x0, int y0, int x1, int y1)
    {
        fill(x0, y0, x1, y1, kBlack);
        fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, kWhite);
    }
};

// Pixels that differ between two images inside a region, the first few listed.
std::string differences(const QImage &actual, const QImage &expected, const QRect &region)
{
    std::ostringstream out;
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (actual.pixelColor(x, y) != expected.pixelColor(x, y)) {
                if (++count <= 8)
                    out << " (" << x << "," << y << ") is " << actual.pixelColor(x, y).name().toStdString()
                        << " not " << expected.pixelColor(x, y).name().toStdString() << ";";
            }
    if (count == 0)
        return {};
    return std::to_string(count) + " pixels differ:" + out.str();
}

// ---- The renderer on its own -------------------------------------------------

TEST(TimingDiagramGeometry, ColumnsAdvanceBySevenAndRowsOneAndTwoLoseAPixel)
{
    struct Case {
        int row, column;
        QRect levelOne, levelZero; // from inclusive corners
    };
    const Case cases[] = {
        {1, 1, QRect(QPoint(15, 10), QPoint(22, 24)), QRect(QPoint(16, 11), QPoint(20, 23))},
        {2, 1, QRect(QPoint(15, 30), QPoint(22, 44)), QRect(QPoint(16, 30), QPoint(20, 42))},
        {3, 1, QRect(QPoint(15, 50), QPoint(22, 64)), QRect(QPoint(16, 50), QPoint(20, 63))},
        {3, 2, QRect(QPoint(22, 50), QPoint(29, 64)), QRect(QPoint(23, 50), QPoint(27, 63))},
        {11, 72, QRect(QPoint(512, 210), QPoint(519, 224)), QRect(QPoint(513, 210), QPoint(517, 223))},
        {16, 30, QRect(QPoint(218, 310), QPoint(225, 324)), QRect(QPoint(219, 310), QPoint(223, 323))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(c.column));
        const timing_diagram::Cell cell = timing_diagram::cellAt(c.row, c.column);
        EXPECT_EQ(cell.levelOne, c.levelOne);
        EXPECT_EQ(cell.levelZero, c.levelZero);
        EXPECT_EQ(cell.levelOne.bottom(), timing_diagram::baselineY(c.row));
    }
}

TEST(TimingDiagramGeometry, DrawsColumnsOneToStepCountAndNeverPastTheLastRecorded)
{
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {1, 1}, {72, 72}, {100, 100}, {101, 100}, {150, 100}};
    for (const auto &[stepCount, columns] : cases)
        EXPECT_EQ(timing_diagram::drawnColumns(stepCount), columns) << "stepCount " << stepCount;
}

// Painting into an image wide enough for all hundred columns: with every
// level at 1 and 150 steps, exactly columns 1 ... 100 are drawn and nothing
// right of the hundredth box is touched.
TEST(TimingDiagramPaint, StopsAtTheHundredthColumn)
{
    std::vector<Row> rows(2);
    for (Row &r : rows)
        r.fill(1);
    const QColor untouched(10, 200, 30);
    QImage image(760, 60, QImage::Format_RGB32);
    image.fill(untouched);
    {
        QPainter p(&image);
        timing_diagram::paintColumns(p, rows, 150, QColor(1, 2, 3));
    }
    Expected expected{QImage(image.size(), QImage::Format_RGB32)};
    expected.image.fill(untouched);
    for (int n = 1; n <= 100; ++n) {
        expected.box(15 + 7 * (n - 1), 10, 22 + 7 * (n - 1), 24);
        expected.box(15 + 7 * (n - 1), 30, 22 + 7 * (n - 1), 44);
    }
    EXPECT_EQ(differences(image, expected.image, image.rect()), "");
    EXPECT_EQ(image.pixelColor(715, 17), kBlack); // right border of column 100
    EXPECT_EQ(image.pixelColor(716, 17), untouched);
}

// Level 0 is only the column's own rectangle; the gaps between columns are
// left as they were.
TEST(TimingDiagramPaint, LevelZeroFillsOnlyItsRectangle)
{
    std::vector<Row> rows(3); // all 0
    const QColor untouched(10, 200, 30), menu(90, 80, 70);
    QImage image(40, 70, QImage::Format_RGB32);
    image.fill(untouched);
    {
        QPainter p(&image);
        timing_diagram::paintColumns(p, rows, 2, menu);
    }
    Expected expected{QImage(image.size(), QImage::Format_RGB32)};
    expected.image.fill(untouched);
    for (int x0 : {16, 23}) {
        expected.fill(x0, 11, x0 + 4, 23, menu);
        expected.fill(x0, 30, x0 + 4, 42, menu);
        expected.fill(x0, 50, x0 + 4, 63, menu);
    }
    EXPECT_EQ(differences(image, expected.image, image.rect()), "");
}

// ---- Both screens -------------------------------------------------------------

// One diagram screen with direct access to the data it draws.
struct DiagramUnderTest {
    QWidget *client;
    std::span<Row> rows;
    int32_t *stepCount;
    std::vector<QLabel *> labels;
    std::vector<QWidget *> shapes;
};

class DiagramScreen : public ProgramTest, public ::testing::WithParamInterface<ScreenId> {
protected:
    DiagramUnderTest screen()
    {
        DiagramUnderTest s{};
        if (GetParam() == Form2) {
            EncoderCircuit &e = program->encoder();
            s = {program->form2().client(), e.stateForTesting().traces, &e.stateForTesting().stepCount, {}, {}};
            for (int k = 1; k <= EncoderCircuit::kTraceCount; ++k) {
                s.labels.push_back(program->form2().label(k));
                s.shapes.push_back(program->form2().shape(k));
            }
        } else {
            DecoderCircuit &d = program->decoder();
            s = {program->form5().client(), d.stateForTesting().traces, &d.stateForTesting().stepCount, {}, {}};
            for (int k = 1; k <= DecoderCircuit::kTraceCount; ++k) {
                s.labels.push_back(program->form5().label(k));
                s.shapes.push_back(program->form5().shape(k));
            }
        }
        return s;
    }

    // The client as the screen shows it.
    static QImage shot(QWidget *client) { return client->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The client left of the captions with nothing drawn: the face colour and
    // the black baselines from x = 8 to 547 at y = 24, 44, ...
    static Expected blank(const DiagramUnderTest &s)
    {
        Expected e{QImage(s.client->size(), QImage::Format_RGB32)};
        e.image.fill(QApplication::palette().color(QPalette::Window));
        for (int k = 1; k <= static_cast<int>(s.rows.size()); ++k)
            e.fill(8, 20 * k + 4, 547, 20 * k + 4, kBlack);
        return e;
    }

    // The rows left of the captions, down to the last baseline; the step
    // ruler below it has a test of its own.
    static QRect leftOfCaptions(const DiagramUnderTest &s)
    {
        return QRect(0, 0, 530, timing_diagram::baselineY(static_cast<int>(s.rows.size())) + 1);
    }
};

// The one-pixel rules of the first three rows, read off the screen: a box in
// column 1 and a level-0 rectangle in column 2 of rows 1 to 3 (rows 2 and 3
// the other way round in column 3), and nothing else.
TEST_P(DiagramScreen, ExactPixelsOfBothLevelsInTheFirstThreeRows)
{
    reach(GetParam());
    DiagramUnderTest s = screen();
    // A level-0 colour unlike the face, so that its rectangles show.
    const QColor menu(0, 160, 0);
    QPalette p = s.client->palette();
    p.setColor(QPalette::Button, menu);
    s.client->setPalette(p);

    for (Row &r : s.rows)
        r.fill(0);
    for (int k = 0; k < 3; ++k)
        s.rows[k][1] = 1;
    s.rows[1][3] = 1;
    s.rows[2][3] = 1;
    // Rows 4 and further are 0 in columns 1 to 3 and show their rectangles too.
    *s.stepCount = 3;

    Expected e = blank(s);
    e.box(15, 10, 22, 24);
    e.box(15, 30, 22, 44);
    e.box(15, 50, 22, 64);
    e.fill(23, 11, 27, 23, menu); // row 1 starts a pixel lower
    e.fill(23, 30, 27, 42, menu); // row 2 ends a pixel higher
    e.fill(23, 50, 27, 63, menu);
    e.fill(30, 11, 34, 23, menu);
    e.box(29, 30, 36, 44);
    e.box(29, 50, 36, 64);
    for (int k = 4; k <= static_cast<int>(s.rows.size()); ++k)
        for (int x0 : {16, 23, 30})
            e.fill(x0, 20 * k - 10, x0 + 4, 20 * k + 3, menu);

    EXPECT_EQ(differences(shot(s.client), e.image, leftOfCaptions(s)), "");
}

// A run of ones is a band of boxes sharing their vertical borders; a full
// word of 72 steps ends with the last border at x = 519, left of the captions.
TEST_P(DiagramScreen, RunsOfOnesShareBordersAndAFullWordEndsAtX519)
{
    reach(GetParam());
    DiagramUnderTest s = screen();
    for (Row &r : s.rows)
        r.fill(1);
    *s.stepCount = 72;

    Expected e = blank(s);
    for (int k = 1; k <= static_cast<int>(s.rows.size()); ++k) {
        e.box(15, 20 * k - 10, 519, 20 * k + 4);
        for (int x = 22; x < 519; x += 7)
            e.fill(x, 20 * k - 10, x, 20 * k + 4, kBlack);
    }
    const QImage image = shot(s.client);
    EXPECT_EQ(differences(image, e.image, leftOfCaptions(s)), "");
    for (QLabel *label : s.labels)
        EXPECT_GT(label->x(), 519);
}

// Under the last row, left of the captions: a tick under the middle of every
// column, longer under every tenth, and the step number centred under it;
// the same in the picture that leaves the program.
TEST_P(DiagramScreen, StepRulerStandsUnderTheColumns)
{
    reach(GetParam());
    DiagramUnderTest s = screen();
    const QImage picture = GetParam() == Form2 ? program->form2().picture() : program->form5().picture();
    const int top = timing_diagram::baselineY(static_cast<int>(s.rows.size())) + 1;
    const QColor face = QApplication::palette().color(QPalette::Window);
    for (const QImage &image : {shot(s.client), picture.convertToFormat(QImage::Format_RGB32)}) {
        for (int n = 1; n <= timing_diagram::kRulerColumns + 1; ++n) {
            const int x = timing_diagram::columnMiddle(n);
            const bool tick = n <= timing_diagram::kRulerColumns, tenth = tick && n % 10 == 0;
            EXPECT_EQ(image.pixelColor(x, top) == kBlack, tick) << "column " << n;
            EXPECT_EQ(image.pixelColor(x, top + 1) == kBlack, tick) << "column " << n;
            EXPECT_EQ(image.pixelColor(x, top + 3) == kBlack, tenth) << "column " << n;
            EXPECT_EQ(image.pixelColor(x - 1, top), face) << "column " << n;
            EXPECT_EQ(image.pixelColor(x + 1, top), face) << "column " << n;
            if (!tenth)
                continue;
            // The number's ink, between the tick's end and the client's bottom,
            // centred on the tick.
            int left = image.width(), right = -1;
            for (int y = top + 4; y < image.height(); ++y)
                for (int dx = -9; dx <= 9; ++dx)
                    if (image.pixelColor(x + dx, y) == kBlack) {
                        left = std::min(left, x + dx);
                        right = std::max(right, x + dx);
                    }
            ASSERT_GE(right, left) << "no number under column " << n;
            EXPECT_LE(std::abs((left + right) / 2 - x), 1) << "column " << n;
            EXPECT_GE(right - left, 5) << "two digits under column " << n;
        }
    }
}

// With no step since the reset the traces are not drawn at all, whatever they
// hold: the client shows only the baselines (and the captions).
TEST_P(DiagramScreen, NothingIsDrawnWithoutSteps)
{
    reach(GetParam());
    DiagramUnderTest s = screen();
    for (Row &r : s.rows)
        r.fill(1);
    for (int32_t steps : {0, -1}) {
        *s.stepCount = steps;
        EXPECT_EQ(differences(shot(s.client), blank(s).image, leftOfCaptions(s)), "") << "stepCount " << steps;
    }
}

// Past the longest word the screen shows the columns that fit left of the
// captions and no more: not a pixel of a caption or of the band right of the
// columns changes, and the ruler ends with the count of all the steps. The
// picture that leaves the program holds every recorded column, the captions
// moved right of them.
TEST_P(DiagramScreen, MoreStepsThanFitLeaveTheCaptionsAloneAndGoWholeIntoThePicture)
{
    using namespace timing_diagram;
    reach(GetParam());
    DiagramUnderTest s = screen();
    const QImage before = shot(s.client);
    for (Row &r : s.rows)
        r.fill(1);
    *s.stepCount = 100;
    const QImage image = shot(s.client);
    const int lastRight = cellAt(1, kScreenColumns).levelOne.right();
    EXPECT_EQ(kScreenColumns, 73);
    EXPECT_EQ(differences(image, before, QRect(lastRight + 1, 0, s.client->width() - lastRight - 1,
                                               baselineY(static_cast<int>(s.rows.size())) + 1)),
              "");
    for (QLabel *label : s.labels)
        EXPECT_EQ(differences(image, before, label->geometry()), "") << label->text().toStdString();
    EXPECT_EQ(image.pixelColor(lastRight, 17), kBlack);
    EXPECT_EQ(image.pixelColor(lastRight - 3, 17), kWhite);

    const Ruler ruler = rulerUnder(static_cast<int>(s.rows.size()), kCaptionsLeft, 100);
    ASSERT_FALSE(ruler.numbers.empty());
    EXPECT_EQ(ruler.numbers.front().text, QStringLiteral("всего 100"));
    EXPECT_LT(ruler.numbers.front().rect.right(), kCaptionsLeft);
    for (size_t i = 1; i < ruler.numbers.size(); ++i)
        EXPECT_FALSE(ruler.numbers[i].rect.intersects(ruler.numbers.front().rect.adjusted(-2, 0, 0, 0)))
            << ruler.numbers[i].text.toStdString();

    const QImage picture = (GetParam() == Form2 ? program->form2().picture() : program->form5().picture())
                               .convertToFormat(QImage::Format_RGB32);
    const int shift = cellAt(1, 100).levelOne.right() + 11 - kCaptionsLeft;
    EXPECT_EQ(picture.size(), s.client->size() + QSize(shift, 0));
    for (int k = 1; k <= static_cast<int>(s.rows.size()); ++k)
        for (int n = 1; n <= 100; ++n)
            ASSERT_EQ(picture.pixelColor(cellAt(k, n).levelZero.center()), kWhite) << "row " << k << " column " << n;
    for (QLabel *label : s.labels)
        EXPECT_EQ(differences(picture.copy(label->geometry().translated(shift, 0)), before.copy(label->geometry()),
                              QRect(QPoint(0, 0), label->size())),
                  "")
            << label->text().toStdString();
}

// The diagram is part of the screen's own painting: it is there as soon as
// the screen opens. A mouse move over a drawn column reads it in a tooltip
// and leaves the cells as drawn.
TEST_P(DiagramScreen, ShowsOnOpeningAndMouseMovesReadTheColumn)
{
    DiagramUnderTest s = screen();
    s.rows[0][1] = 1;
    *s.stepCount = 1;
    reach(GetParam());
    const QImage opened = shot(s.client);
    EXPECT_EQ(opened.pixelColor(18, 17), kWhite);

    QTest::mouseMove(s.client, QPoint(300, 150));
    EXPECT_FALSE(QToolTip::isVisible()) << "no column under the pointer";
    QTest::mouseMove(s.client, QPoint(18, 30));
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Шаг 1")));
    QApplication::processEvents();
    EXPECT_EQ(shot(s.client), opened);
    QToolTip::hideText();
}

// Baselines on the bottom of every row's band, captions beside them in the
// order of the rows.
TEST_P(DiagramScreen, BaselinesAndCaptionsStandBesideTheirRows)
{
    DiagramUnderTest s = screen();
    const std::vector<QString> encoder = {"G", "DD11", "ЛС", "DD1(4)", "DD1(2)", "DD1(1)",
                                          "DD15(4)", "DD15(8)", "DD6", "DD7", "DD8"};
    const std::vector<QString> decoder = {"G",   "DD14(1)", "DD14(2)", "DD14(4)", "DD17(2)", "DD17(4)",
                                          "DD17(5)", "DD17(6)", "ЛС", "DD1", "DD2", "DD3",
                                          "DD8", "DD9", "DD10", "DD11"};
    const std::vector<QString> &captions = GetParam() == Form2 ? encoder : decoder;
    ASSERT_EQ(s.labels.size(), captions.size());
    for (size_t i = 0; i < captions.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        EXPECT_EQ(s.labels[i]->text(), captions[i]);
        EXPECT_EQ(s.labels[i]->objectName(), QStringLiteral("Label%1").arg(k));
        EXPECT_EQ(s.labels[i]->pos(), QPoint(530, k == 1 ? 8 : k == 3 ? 51 : 20 * k - 8));
        EXPECT_EQ(s.shapes[i]->geometry(), QRect(8, 20 * k + 4, 540, 1));
        EXPECT_EQ(s.shapes[i]->objectName(), QStringLiteral("Shape%1").arg(k));
    }
}

INSTANTIATE_TEST_SUITE_P(BothCircuits, DiagramScreen, ::testing::Values(Form2, Form5),
                         [](const ::testing::TestParamInfo<ScreenId> &info) {
                             return std::string(info.param == Form2 ? "Encoder" : "Decoder");
                         });

// ---- Against real runs --------------------------------------------------------

// Every drawn cell of a screen against its trace: the inside of a level-1 box
// is white, a level-0 cell shows the face colour there.
std::string cellsAgainstTraces(const QImage &image, std::span<const Row> rows, int stepCount)
{
    std::ostringstream out;
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (int k = 1; k <= static_cast<int>(rows.size()); ++k)
        for (int n = 1; n <= stepCount; ++n) {
            const QColor inside = image.pixelColor(18 + 7 * (n - 1), 20 * k - 3);
            const QColor border = image.pixelColor(15 + 7 * (n - 1), 20 * k - 3);
            const bool one = rows[k - 1][n] == 1;
            if (inside != (one ? kWhite : face) || (one && border != kBlack))
                out << " row " << k << " column " << n << ";";
        }
    return out.str();
}

// Columns of row k that show a box.
std::vector<int> boxes(const QImage &image, int row, int stepCount)
{
    std::vector<int> columns;
    for (int n = 1; n <= stepCount; ++n)
        if (image.pixelColor(18 + 7 * (n - 1), 20 * row - 3) == kWhite)
            columns.push_back(n);
    return columns;
}

std::vector<int> range(int from, int to, int by = 1)
{
    std::vector<int> r;
    for (int n = from; n <= to; n += by)
        r.push_back(n);
    return r;
}

// Only a7 ticked, the whole word: G is 1 in the odd columns, the phase
// counter's output 8 in the last column only.
TEST_F(ProgramTest, EncoderDiagramShowsTheTracesOfARealRun)
{
    reach(Form1);
    click(program->form1().CheckBox2);
    choose(program->form1().N4);
    choose(program->form1().File1);
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form2});
    const EncoderCircuit &e = program->encoder();
    ASSERT_EQ(e.state().stepCount, 54);

    const QImage image = program->form2().client()->grab().toImage();
    EXPECT_EQ(cellsAgainstTraces(image, e.state().traces, e.state().stepCount), "");
    EXPECT_EQ(boxes(image, 1, 54), range(1, 53, 2));
    EXPECT_EQ(boxes(image, 8, 54), std::vector<int>{54});
}

// Word 1 0 0 1 0 1 1 received with a7 wrong: main memory's a7 (DD11) is 1
// from column 42 to the end, and the syndrome triggers DD1 to DD3 end at 1.
TEST_F(ProgramTest, DecoderDiagramShowsTheTracesOfARealRun)
{
    reach(Form6);
    program->words().clickCodeBit(1);
    program->form6().Button2Click();
    program->words().clickErrorBit(1);
    program->form7().Button1Click();
    choose(program->form3().N5);
    choose(program->form3().N1);
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form5});
    const DecoderCircuit &d = program->decoder();
    ASSERT_EQ(d.state().stepCount, 48);

    const QImage image = program->form5().client()->grab().toImage();
    EXPECT_EQ(cellsAgainstTraces(image, d.state().traces, d.state().stepCount), "");
    EXPECT_EQ(boxes(image, 16, 48), range(42, 48));
    for (int row : {10, 11, 12})
        EXPECT_EQ(boxes(image, row, 48).back(), 48) << "row " << row;
}

} // namespace
