#include "draw/timing_diagram.h"
#include "fixture.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTextDocument>
#include <QToolTip>

#include <sstream>
#include <string>
#include <vector>

namespace {

using timing_diagram::Row;

// ---- The column under the pointer ------------------------------------------------

TEST(TimingDiagramReading, ColumnUnderThePointer)
{
    struct Case {
        QPoint at;
        int rowCount, stepCount, column;
        const char *what;
    };
    const Case cases[] = {
        {{14, 17}, 11, 72, 0, "left of the first box"},
        {{15, 17}, 11, 72, 1, "the first box's left border"},
        {{21, 17}, 11, 72, 1, "the pixel before the second box"},
        {{22, 17}, 11, 72, 2, "a shared border belongs to the box it opens"},
        {{22, 17}, 11, 1, 1, "the last drawn box keeps its right border"},
        {{23, 17}, 11, 1, 0, "right of the last drawn box"},
        {{519, 100}, 11, 72, 72, "the right border of a full word"},
        {{520, 100}, 11, 72, 0, "past a full word"},
        {{715, 100}, 11, 150, 100, "the right border of column 100"},
        {{716, 100}, 11, 150, 0, "no column past 100"},
        {{100, 9}, 11, 72, 0, "above row 1"},
        {{100, 10}, 11, 72, 13, "the top of row 1"},
        {{100, 27}, 11, 72, 13, "between two rows' bands"},
        {{100, 224}, 11, 72, 13, "the last row's baseline"},
        {{100, 225}, 11, 72, 0, "below the last baseline"},
        {{100, 324}, 16, 72, 13, "sixteen rows reach further down"},
        {{100, 50}, 11, 0, 0, "no step taken"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(timing_diagram::columnAt(c.at, c.rowCount, c.stepCount), c.column) << c.what;

    // The strips of a full word meet without a gap, from x = 15 to x = 519.
    EXPECT_EQ(timing_diagram::columnStrip(1, 11, 72).left(), 15);
    for (int n = 1; n < 72; ++n)
        EXPECT_EQ(timing_diagram::columnStrip(n, 11, 72).right() + 1, timing_diagram::columnStrip(n + 1, 11, 72).left());
    EXPECT_EQ(timing_diagram::columnStrip(72, 11, 72), QRect(QPoint(512, 10), QPoint(519, 224)));
}

// ---- Both screens after real runs ------------------------------------------------

class DiagramPicture : public ProgramTest, public ::testing::WithParamInterface<ScreenId> {
protected:
    DiagramScreen &screen()
    {
        return GetParam() == Form2 ? static_cast<DiagramScreen &>(program->form2()) : program->form5();
    }
    std::span<Row> rows()
    {
        if (GetParam() == Form2)
            return program->encoder().traces;
        return program->decoder().traces;
    }
    int32_t &stepCount() { return GetParam() == Form2 ? program->encoder().stepCount : program->decoder().stepCount; }

    // A whole word by the automatic run, then its diagram: the encoder with
    // only a7 ticked (54 steps), the decoder receiving 1 0 0 1 0 1 1 with a7
    // wrong (48 steps).
    void runWord()
    {
        if (GetParam() == Form2) {
            reach(Form1);
            click(program->form1().CheckBox2);
            choose(program->form1().N4);
            choose(program->form1().File1);
        } else {
            reach(Form6);
            program->words().clickCodeBit(1);
            program->form6().Button2Click();
            program->words().clickErrorBit(1);
            program->form7().Button1Click();
            choose(program->form3().N5);
            choose(program->form3().N1);
        }
        ASSERT_EQ(visible(), std::vector<ScreenId>{GetParam()});
        ASSERT_EQ(stepCount(), GetParam() == Form2 ? 54 : 48);
    }

    // The client as the screen shows it.
    QImage shot() { return screen().client()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// Pixels that differ between two images of one size, the first few listed.
std::string differences(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return "sizes differ";
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    std::ostringstream out;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != e.pixel(x, y) && ++count <= 6)
                out << " (" << x << "," << y << ")";
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ:" + out.str();
}

// The words of a reading, its markup and spacing left out: "Шаг", "17", then
// each caption followed by its level.
QStringList words(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Waits for the tooltip to go; it fades out on its own timer.
bool tooltipGone()
{
    for (int i = 0; i < 100 && QToolTip::isVisible(); ++i)
        QTest::qWait(10);
    return !QToolTip::isVisible();
}

// Over a drawn column the tooltip reads the step and every row's caption and
// level there; it follows the pointer from column to column, goes away off
// the columns, and nothing is drawn on the diagram meanwhile.
TEST_P(DiagramPicture, PointerOverAColumnReadsItsStepAndEveryLevel)
{
    runWord();
    QWidget *client = screen().client();
    const QImage before = shot();

    for (const int column : {17, 18, 1, stepCount()}) {
        // Between two rows' bands, a pixel inside the column's strip.
        QTest::mouseMove(client, QPoint(timing_diagram::columnStrip(column, 11, stepCount()).left() + 3, 107));
        ASSERT_TRUE(QToolTip::isVisible()) << "column " << column;
        QStringList expected = {QStringLiteral("Шаг"), QString::number(column)};
        int ones = 0;
        for (int k = 1; k <= static_cast<int>(rows().size()); ++k) {
            expected << screen().label(k)->text() << QString::number(rows()[k - 1][column] == 1 ? 1 : 0);
            ones += rows()[k - 1][column] == 1;
        }
        EXPECT_EQ(words(QToolTip::text()), expected) << "column " << column;
        // Levels in the schematic's colours: red ones, blue zeros.
        EXPECT_EQ(QToolTip::text().count(QStringLiteral("#ff0000")), ones);
        EXPECT_EQ(QToolTip::text().count(QStringLiteral("#0000ff")), static_cast<int>(rows().size()) - ones);
    }
    EXPECT_EQ(differences(shot(), before), "");

    // Right of the last drawn column.
    QTest::mouseMove(client, QPoint(timing_diagram::columnStrip(stepCount(), 11, stepCount()).right() + 1, 107));
    EXPECT_TRUE(tooltipGone());
    QTest::mouseMove(client, QPoint(100, 107));
    ASSERT_TRUE(QToolTip::isVisible());
    // Left of the first column.
    QTest::mouseMove(client, QPoint(10, 107));
    EXPECT_TRUE(tooltipGone());
}

INSTANTIATE_TEST_SUITE_P(BothCircuits, DiagramPicture, ::testing::Values(Form2, Form5),
                         [](const ::testing::TestParamInfo<ScreenId> &info) {
                             return std::string(info.param == Form2 ? "Encoder" : "Decoder");
                         });

} // namespace
