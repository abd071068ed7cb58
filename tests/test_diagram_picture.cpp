#include "draw/timing_diagram.h"
#include "file_trouble.h"
#include "fixture.h"
#include "screen/diagram_file.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <QXmlStreamReader>

#include <deque>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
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
        {{526, 100}, 11, 100, 73, "the right border of the last column the screen shows"},
        {{527, 100}, 11, 100, 0, "no column past the screen's last"},
        {{715, 100}, 11, 150, 0, "nor under the captions"},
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
            return program->encoder().stateForTesting().traces;
        return program->decoder().stateForTesting().traces;
    }
    int32_t &stepCount()
    {
        return GetParam() == Form2 ? program->encoder().stateForTesting().stepCount
                                   : program->decoder().stateForTesting().stepCount;
    }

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

    // Makes the screen the active window, where its keys work.
    void activate()
    {
        QApplication::setActiveWindow(&screen());
        ASSERT_EQ(QApplication::activeWindow(), &screen());
    }

    // Answers the save dialogs to come, one answer each in order and then
    // cancel, recording what each started with.
    void answerSaveDialogs(std::vector<SaveFileChoice> answers)
    {
        auto queue = std::make_shared<std::deque<SaveFileChoice>>(answers.begin(), answers.end());
        setSaveFileHandler([this, queue](QWidget *, const QString &, const QString &suggested,
                                         const QStringList &filters, const QString &filter) {
            suggestedNames.push_back(suggested);
            offeredFilters = filters;
            startFilters.push_back(filter);
            if (queue->empty())
                return SaveFileChoice{};
            const SaveFileChoice answer = queue->front();
            queue->pop_front();
            return answer;
        });
    }
    void answerSaveDialog(const QString &path, const QString &filter)
    {
        std::vector<SaveFileChoice> answers;
        answers.push_back({path, filter});
        answerSaveDialogs(std::move(answers));
    }

    void TearDown() override
    {
        setSaveFileHandler({});
        ProgramTest::TearDown();
    }

    std::vector<QString> suggestedNames;
    QStringList offeredFilters;
    std::vector<QString> startFilters;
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

// The picture that leaves the program is the client exactly as the screen
// draws it: after a real word, and with no step at all. With more steps than
// the screen shows, the picture is wider: the columns the screen shows are
// the screen's, and the captions stand right of the last column as they stand
// on the screen.
TEST_P(DiagramPicture, PictureIsTheClientAsDrawn)
{
    runWord();
    EXPECT_EQ(screen().picture().size(), screen().client()->size());
    EXPECT_EQ(differences(screen().picture(), shot()), "") << "a real word";

    for (size_t k = 0; k < rows().size(); ++k)
        for (int n = 1; n <= timing_diagram::kColumns; ++n)
            rows()[k][n] = (n / (1 + static_cast<int>(k % 3))) % 2;
    stepCount() = 100;
    screen().client()->update();
    const QImage wide = screen().picture().convertToFormat(QImage::Format_RGB32);
    const QImage screenShot = shot();
    const int shift = timing_diagram::cellAt(1, 100).levelOne.right() + 11 - timing_diagram::kCaptionsLeft;
    EXPECT_EQ(wide.size(), screenShot.size() + QSize(shift, 0));
    const int bottom = timing_diagram::baselineY(static_cast<int>(rows().size()));
    // Up to the last column's right border, which the next column's box
    // shares in the picture.
    const QRect columns(0, 0, timing_diagram::cellAt(1, timing_diagram::kScreenColumns).levelOne.right(), bottom);
    EXPECT_EQ(differences(wide.copy(columns), screenShot.copy(columns)), "") << "the columns the screen shows";
    const QRect captions(timing_diagram::kCaptionsLeft, 0, screenShot.width() - timing_diagram::kCaptionsLeft,
                         bottom + 1);
    EXPECT_EQ(differences(wide.copy(captions.translated(shift, 0)), screenShot.copy(captions)), "")
        << "the captions";

    stepCount() = 0;
    screen().client()->update();
    EXPECT_EQ(differences(screen().picture(), shot()), "") << "no step";
}

// Ctrl+C, and "Копировать" of the context menu that a right click opens (on
// a caption as anywhere on the client), put the picture on the clipboard.
TEST_P(DiagramPicture, CtrlCAndTheContextMenuCopyThePicture)
{
    runWord();
    activate();
    QClipboard *clipboard = QGuiApplication::clipboard();

    clipboard->clear();
    QTest::keyClick(&screen(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(differences(clipboard->image(), shot()), "") << "Ctrl+C";

    clipboard->clear();
    ASSERT_FALSE(screen().pictureMenu->isVisible());
    // Through the window, as the window system delivers a click.
    QTest::mouseClick(screen().windowHandle(), Qt::RightButton, {},
                      screen().client()->mapTo(&screen(), screen().label(2)->geometry().center()));
    ASSERT_TRUE(screen().pictureMenu->isVisible());
    const QList<QAction *> items = screen().pictureMenu->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Копировать"));
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Сохранить как…"));
    EXPECT_EQ(items[2]->text(), QStringLiteral("Печать…"));
    EXPECT_EQ(items[2]->shortcut(), QKeySequence(QKeySequence::Print));
    items[0]->trigger();
    screen().pictureMenu->hide();
    EXPECT_EQ(differences(clipboard->image(), shot()), "") << "Копировать";
    EXPECT_TRUE(messages.empty());
}

// The shapes of an SVG file, in document order: each element's name, its
// rectangle when it is a rect, and the fill and stroke it inherits.
struct SvgShape {
    QString element;
    QRectF rect;
    QString fill, stroke;
};

std::vector<SvgShape> svgShapes(QIODevice *file, QString *error)
{
    static const QStringList kShapes = {"rect", "path", "polygon", "polyline", "line", "circle", "ellipse", "image"};
    std::vector<SvgShape> shapes;
    std::vector<std::pair<QString, QString>> paint = {{"black", "none"}};
    QXmlStreamReader xml(file);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes a = xml.attributes();
            auto [fill, stroke] = paint.back();
            if (a.hasAttribute("fill"))
                fill = a.value("fill").toString();
            if (a.hasAttribute("stroke"))
                stroke = a.value("stroke").toString();
            paint.push_back({fill, stroke});
            const QString name = xml.name().toString();
            if (kShapes.contains(name)) {
                const QRectF r(a.value("x").toDouble(), a.value("y").toDouble(), a.value("width").toDouble(),
                               a.value("height").toDouble());
                shapes.push_back({name, r, fill, stroke});
            }
        } else if (token == QXmlStreamReader::EndElement) {
            paint.pop_back();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return shapes;
}

// "Сохранить как…" offers PNG and SVG and writes what the chosen filter says.
// The PNG holds the picture; the SVG parses and holds one shape per drawn
// cell (a white box with a black outline for level 1, a filled rectangle in
// the menu colour for level 0), besides the face, the baselines and the
// captions' backgrounds; a cancelled dialog writes nothing.
TEST_P(DiagramPicture, SaveAsWritesPngOrSvgByTheChosenFilter)
{
    runWord();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    answerSaveDialog(dir.filePath("diagram"), QStringLiteral("Рисунок PNG (*.png)"));
    screen().saveItem->trigger();
    ASSERT_EQ(suggestedNames.size(), 1u);
    EXPECT_EQ(QFileInfo(suggestedNames[0]).fileName(), screen().windowTitle() + ".png");
    EXPECT_EQ(offeredFilters, QStringList({"Рисунок PNG (*.png)", "Рисунок SVG (*.svg)"}));
    QImage png;
    ASSERT_TRUE(png.load(dir.filePath("diagram.png"), "PNG"));
    EXPECT_EQ(differences(png, shot()), "");

    answerSaveDialog(dir.filePath("diagram"), QStringLiteral("Рисунок SVG (*.svg)"));
    screen().saveItem->trigger();
    // The next dialog starts in the folder saved into.
    ASSERT_EQ(suggestedNames.size(), 2u);
    EXPECT_EQ(QFileInfo(suggestedNames[1]).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    QFile svg(dir.filePath("diagram.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QString error;
    const std::vector<SvgShape> shapes = svgShapes(&svg, &error);
    EXPECT_EQ(error, "");

    // Every drawn cell's own shape, looked up by its rectangle.
    std::map<std::tuple<qreal, qreal, qreal, qreal>, std::vector<const SvgShape *>> byRect;
    for (const SvgShape &s : shapes)
        byRect[{s.rect.x(), s.rect.y(), s.rect.width(), s.rect.height()}].push_back(&s);
    const QString menu = screen().client()->palette().color(QPalette::Button).name();
    const int rowCount = static_cast<int>(rows().size());
    int cells = 0;
    for (int n = 1; n <= stepCount(); ++n)
        for (int k = 1; k <= rowCount; ++k) {
            const bool one = rows()[k - 1][n] == 1;
            const timing_diagram::Cell cell = timing_diagram::cellAt(k, n);
            const QRectF r = one ? QRectF(cell.levelOne).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(cell.levelZero);
            const auto found = byRect.find({r.x(), r.y(), r.width(), r.height()});
            ASSERT_NE(found, byRect.end()) << "row " << k << " column " << n;
            ASSERT_EQ(found->second.size(), 1u) << "row " << k << " column " << n;
            const SvgShape &s = *found->second[0];
            EXPECT_EQ(s.element, "rect");
            EXPECT_EQ(s.fill, one ? "#ffffff" : menu) << "row " << k << " column " << n;
            EXPECT_EQ(s.stroke, one ? "#000000" : "none") << "row " << k << " column " << n;
            ++cells;
        }
    EXPECT_EQ(cells, rowCount * stepCount());
    // The face, a baseline and a caption background per row, the ruler's
    // ticks, and the cells.
    EXPECT_EQ(shapes.size(), static_cast<size_t>(1 + 2 * rowCount + timing_diagram::kRulerColumns + cells));

    // Cancelled: nothing more is written.
    answerSaveDialog(QString(), QString());
    screen().saveItem->trigger();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"diagram.png", "diagram.svg"}));
    EXPECT_TRUE(messages.empty());
}

// A file that cannot be written, in a read-only folder or on a full disk, is
// reported by name; a file of that name stays as it was and nothing else is
// left in the folder.
TEST_P(DiagramPicture, AFileThatCannotBeWrittenIsReportedByNameAndNothingIsLost)
{
    runWord();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const QString locked = lockedFolder(dir.path());
    for (const char *filter : {"Рисунок PNG (*.png)", "Рисунок SVG (*.svg)"}) {
        const QString path = locked + (QString(filter).contains("png") ? "/diagram.png" : "/diagram.svg");
        messages.clear();
        answerSaveDialog(path, QString::fromUtf8(filter));
        screen().saveItem->trigger();
        ASSERT_EQ(messages.size(), 1u) << filter;
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(path))) << messages[0].toStdString();
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    if (locked != QStringLiteral("/proc")) {
        EXPECT_TRUE(QDir(locked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // A disk that fills up during the write.
    const QString previous = dir.filePath("previous.png");
    const QByteArray content = "the picture saved before";
    ASSERT_TRUE(writeFile(previous, content));
    for (const char *filter : {"Рисунок PNG (*.png)", "Рисунок SVG (*.svg)"}) {
        const QString path = QString(filter).contains("png") ? previous : dir.filePath("fresh.svg");
        messages.clear();
        answerSaveDialog(path, QString::fromUtf8(filter));
        {
            const FullDisk full;
            ASSERT_TRUE(full.holds());
            screen().saveItem->trigger();
        }

        ASSERT_EQ(messages.size(), 1u) << filter;
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(path))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains("нет места")) << messages[0].toStdString();
        EXPECT_EQ(messages[0].contains("Прежний файл не изменён"), path == previous) << messages[0].toStdString();
    }
    QFile f(previous);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), content);
    QDir(dir.path()).rmdir("locked");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"previous.png"});
}

// A typed ".svg" or ".png" decides the format whatever filter is chosen;
// the next dialog, of this diagram or the other, starts in the folder and
// with the filter of the picture last saved.
TEST_P(DiagramPicture, ATypedSuffixDecidesAndTheNextDialogStartsWhereTheLastPictureWent)
{
    runWord();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = QStringLiteral("Рисунок PNG (*.png)"), svg = QStringLiteral("Рисунок SVG (*.svg)");
    DiagramScreen &other = GetParam() == Form2 ? static_cast<DiagramScreen &>(program->form5()) : program->form2();

    // The first dialog starts at home with PNG.
    answerSaveDialog(dir.filePath("typed.svg"), png);
    screen().saveItem->trigger();
    ASSERT_EQ(suggestedNames.size(), 1u);
    EXPECT_EQ(suggestedNames[0], QDir::home().filePath(screen().windowTitle() + ".png"));
    EXPECT_EQ(startFilters[0], png);
    QFile written(dir.filePath("typed.svg"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "<?xml") << "an SVG drawing";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"typed.svg"});

    // Where the SVG went, as an SVG, from either diagram.
    for (DiagramScreen *s : {&screen(), &other}) {
        answerSaveDialogs({});
        s->saveItem->trigger();
        EXPECT_EQ(suggestedNames.back(), QDir(dir.path()).filePath(s->windowTitle() + ".svg"));
        EXPECT_EQ(startFilters.back(), svg);
    }

    // A typed ".png" with the SVG filter writes a PNG, remembered in turn.
    QDir(dir.path()).mkdir("next");
    answerSaveDialog(dir.filePath("next/typed.PNG"), svg);
    other.saveItem->trigger();
    QImage image;
    EXPECT_TRUE(image.load(dir.filePath("next/typed.PNG"), "PNG"));
    answerSaveDialogs({});
    screen().saveItem->trigger();
    EXPECT_EQ(suggestedNames.back(), QDir(dir.filePath("next")).filePath(screen().windowTitle() + ".png"));
    EXPECT_EQ(startFilters.back(), png);
    EXPECT_TRUE(messages.empty());
}

// A folder that is not there is named in its own message and the dialog
// opens again, in the nearest folder that is there, with the name and the
// filter given; the next answer is written, or a cancel writes nothing.
TEST_P(DiagramPicture, AMissingFolderIsNamedAndTheDialogOpensAgain)
{
    runWord();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString svg = QStringLiteral("Рисунок SVG (*.svg)");
    {
        QFile plain(dir.filePath("plain"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    struct Case {
        QString missing; // the folder typed
        QString reopenedIn;
        bool thenSaved;
    };
    const Case cases[] = {
        {dir.filePath("gone"), dir.path(), true},
        {dir.filePath("gone/deeper"), dir.path(), false},
        {dir.filePath("plain"), dir.path(), true}, // a file, not a folder
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.missing.toStdString());
        messages.clear();
        suggestedNames.clear();
        startFilters.clear();
        std::vector<SaveFileChoice> answers;
        answers.push_back({c.missing + "/diagram.svg", svg});
        if (c.thenSaved)
            answers.push_back({dir.filePath("saved.svg"), svg});
        answerSaveDialogs(answers);
        screen().saveItem->trigger();

        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], QStringLiteral("Папка «%1» не найдена. Выберите другую папку.")
                                   .arg(QDir::toNativeSeparators(c.missing)));
        ASSERT_EQ(suggestedNames.size(), 2u) << "the dialog opens again";
        EXPECT_EQ(suggestedNames[1], QDir(c.reopenedIn).filePath("diagram.svg"));
        EXPECT_EQ(startFilters[1], svg);
        EXPECT_EQ(QFileInfo::exists(dir.filePath("saved.svg")), c.thenSaved);
        QFile::remove(dir.filePath("saved.svg"));
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("gone")));
}

INSTANTIATE_TEST_SUITE_P(BothCircuits, DiagramPicture, ::testing::Values(Form2, Form5),
                         [](const ::testing::TestParamInfo<ScreenId> &info) {
                             return std::string(info.param == Form2 ? "Encoder" : "Decoder");
                         });

// ---- Where a saved picture goes ---------------------------------------------------

// A name ending in ".png" or ".svg" (in any case) keeps it and is written in
// that format whatever the filter; any other name gets the chosen filter's
// suffix (the PNG's when no filter came) and its format.
TEST(DiagramFile, ATypedSuffixDecidesElseTheFilterAddsItsOwn)
{
    using diagram_file::Format;
    const QString png = QStringLiteral("Рисунок PNG (*.png)"), svg = QStringLiteral("Рисунок SVG (*.svg)");
    struct Case {
        QString path, filter, written;
        Format format;
    };
    const Case cases[] = {
        {"/d/a", png, "/d/a.png", Format::Png},
        {"/d/a", svg, "/d/a.svg", Format::Svg},
        {"/d/a.png", png, "/d/a.png", Format::Png},
        {"/d/a.svg", svg, "/d/a.svg", Format::Svg},
        {"/d/typed.svg", png, "/d/typed.svg", Format::Svg},
        {"/d/typed.png", svg, "/d/typed.png", Format::Png},
        {"/d/a.PNG", svg, "/d/a.PNG", Format::Png},
        {"/d/a.SVG", png, "/d/a.SVG", Format::Svg},
        {"/d/a.txt", png, "/d/a.txt.png", Format::Png},
        {"/d/a.txt", svg, "/d/a.txt.svg", Format::Svg},
        {"/d/v1.2", png, "/d/v1.2.png", Format::Png},
        {"/d/a.svg.bak", png, "/d/a.svg.bak.png", Format::Png},
        {"/d/a.", svg, "/d/a.svg", Format::Svg},
        {"/d.svg/a", png, "/d.svg/a.png", Format::Png},
        {"/d/a.SVG", "", "/d/a.SVG", Format::Svg},
        {"/d/a", "", "/d/a.png", Format::Png},
    };
    for (const Case &c : cases) {
        const diagram_file::Target t = diagram_file::target(c.path, c.filter);
        EXPECT_EQ(t.path, c.written) << c.path.toStdString() << " / " << c.filter.toStdString();
        EXPECT_EQ(t.format, c.format) << c.path.toStdString() << " / " << c.filter.toStdString();
    }
}

} // namespace
