#include "fixture.h"

#include "help/contact_label.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabWidget>
#include <QUrl>

#include <functional>

namespace {

// Stands in for the desktop's mail program: records every address it is
// asked to open.
class MailRecorder : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.push_back(url); }
};

class HelpTest : public ProgramTest {
protected:
    HelpScreen &help(ScreenId id) { return id == Form8 ? static_cast<HelpScreen &>(program->form8()) : program->form9(); }
    int page(ScreenId id) { return help(id).PageControl1->currentIndex(); }
};

constexpr int kEncoderPage = 0, kDecoderPage = 1, kAboutPage = 2;

QStringList lines(const QPlainTextEdit *box) { return box->toPlainText().split(QLatin1Char('\n')); }

// Each opening from a circuit, by "Справка" or by F1, shows that circuit's
// description, whatever page the student turned to before and whichever way
// the help was left; while the help stays open, the page chosen holds, also
// when the desktop brings the window back from its icon.
TEST_F(HelpTest, EachOpeningShowsTheDescriptionOfItsCircuit)
{
    struct Circuit {
        ScreenId circuit, help;
        int page;
        std::function<QAction *()> menuItem;
    };
    const Circuit circuits[] = {
        {Form1, Form8, kEncoderPage, [this] { return program->form1().N2; }},
        {Form3, Form9, kDecoderPage, [this] { return program->form3().N3; }},
    };
    for (const Circuit &c : circuits) {
        SCOPED_TRACE(c.help == Form8 ? "TForm8" : "TForm9");
        if (c.circuit == Form1) {
            reach(Form1);
        } else {
            // From the encoder over to the decoder.
            program->form1().N3->trigger();
            program->form4().Button2Click();
            program->form6().Button1Click();
        }
        ASSERT_EQ(visible(), std::vector<ScreenId>{c.circuit});
        HelpScreen &h = help(c.help);
        ASSERT_EQ(page(c.help), kAboutPage) << "made with the about page in front";
        const std::function<void()> openings[] = {
            [&] { c.menuItem()->trigger(); },
            [&] {
                ASSERT_TRUE(activate(nav().screen(c.circuit)));
                QTest::keyClick(nav().screen(c.circuit)->windowHandle(), Qt::Key_F1);
            },
        };
        const std::function<void()> leavings[] = {[&] { h.N1->trigger(); }, [&] { h.close(); }};
        for (int way = 0; way < 2; ++way) {
            SCOPED_TRACE(way == 0 ? "\"Справка\", \"Убрать справку\"" : "F1, close box");
            openings[way]();
            ASSERT_EQ(visible(), std::vector<ScreenId>{c.help});
            EXPECT_EQ(page(c.help), c.page);
            // The student turns to the other pages; the help keeps them.
            for (const int chosen : {kAboutPage, kEncoderPage + kDecoderPage - c.page}) {
                h.PageControl1->setCurrentIndex(chosen);
                QShowEvent fromIcon;
                QSpontaneKeyEvent::setSpontaneous(&fromIcon);
                qApp->notify(&h, &fromIcon);
                EXPECT_EQ(page(c.help), chosen);
            }
            leavings[way]();
            ASSERT_EQ(visible(), std::vector<ScreenId>{c.circuit});
        }
    }
    EXPECT_EQ(program->form8().PageControl1->tabText(0), QStringLiteral("Кодер "));
    EXPECT_EQ(page(Form8), kDecoderPage) << "each screen keeps its own page while hidden";
    EXPECT_EQ(page(Form9), kEncoderPage);
}

// The description boxes can be scrolled, selected and copied, but take no
// typed input, no deletion and no paste, also while they have the focus.
TEST_F(HelpTest, DescriptionsRefuseInputButAllowSelectionAndCopy)
{
    reach(Form8);
    HelpScreen &h = help(Form8);
    for (int index : {kEncoderPage, kDecoderPage}) {
        SCOPED_TRACE(index);
        h.PageControl1->setCurrentIndex(index);
        QPlainTextEdit *box = index == kEncoderPage ? h.RichEdit1 : h.RichEdit2;
        const QString before = box->toPlainText();
        ASSERT_FALSE(before.isEmpty());
        box->setFocus();

        QGuiApplication::clipboard()->setText(QStringLiteral("вставка"));
        QTest::keyClicks(box, QStringLiteral("abc 1"));
        QKeyEvent cyrillic(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("Я"));
        QCoreApplication::sendEvent(box, &cyrillic);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(box->toPlainText(), before);
        EXPECT_FALSE(box->document()->isModified());

        // Select the first line from the keyboard and copy it.
        box->moveCursor(QTextCursor::Start);
        QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
        ASSERT_TRUE(box->textCursor().hasSelection());
        const QString firstLine = lines(box).front();
        EXPECT_EQ(box->textCursor().selectedText(), firstLine);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), firstLine);
        EXPECT_EQ(box->toPlainText(), before);

        // A drag with the mouse selects too.
        box->moveCursor(QTextCursor::Start);
        QWidget *view = box->viewport();
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(10, 8));
        QTest::mouseMove(view, QPoint(200, 40));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(200, 40));
        EXPECT_TRUE(box->textCursor().hasSelection());
        EXPECT_EQ(box->toPlainText(), before);
    }
}

// Every heading is a line of its own, exactly as written, in its order.
TEST_F(HelpTest, HeadingsStandOnTheirOwnLinesInOrder)
{
    const std::vector<QString> encoderHeadings = {
        QStringLiteral("Распределитель"),
        QStringLiteral("Блок образования импульсного признака."),
        QStringLiteral("Описание работы схемы."),
        QStringLiteral("В линию связи выдаётся длинный импульс."),
        QStringLiteral("В линию связи выдаётся короткий импульс. "),
        QStringLiteral("В линию связи выдаётся сверхдлинный импульс."),
    };
    const std::vector<QString> decoderHeadings = {
        QStringLiteral("Распределитель. "),
        QStringLiteral("Блок индикации  импульсного признака. "),
        QStringLiteral("Блок исправления ошибок."),
        QStringLiteral("Схемы памяти."),
    };
    for (ScreenId id : {Form8, Form9}) {
        const struct {
            const QPlainTextEdit *box;
            const std::vector<QString> &headings;
        } pages[] = {{help(id).RichEdit1, encoderHeadings}, {help(id).RichEdit2, decoderHeadings}};
        for (const auto &p : pages) {
            const QStringList text = lines(p.box);
            // The introduction comes first, without a heading.
            EXPECT_FALSE(text.front().trimmed().isEmpty());
            qsizetype previous = 0;
            for (const QString &heading : p.headings) {
                const qsizetype at = text.indexOf(heading);
                EXPECT_GT(at, previous) << heading.toStdString();
                EXPECT_EQ(text.count(heading), 1) << heading.toStdString();
                previous = at;
            }
        }
    }
}

// Each click on a contact label asks the desktop once to open a new message
// to the label's address; the help screen stays as it was.
TEST_F(HelpTest, EachContactClickOpensOneMessage)
{
    reach(Form9);
    help(Form9).PageControl1->setCurrentIndex(kAboutPage);
    MailRecorder mail;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "open");
    HelpScreen &h = help(Form9);
    std::vector<QUrl> expected;
    for (ContactLabel *label : {h.Label8, h.Label9, h.Label10}) {
        ASSERT_TRUE(label->text().contains(QLatin1Char('@')));
        const QUrl url(QStringLiteral("mailto:") + label->text());
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(label, Qt::LeftButton);
            expected.push_back(url);
        }
        EXPECT_EQ(mail.opened, expected);
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));

    EXPECT_EQ(visible(), std::vector<ScreenId>{Form9});
    EXPECT_EQ(page(Form9), kAboutPage);
    EXPECT_TRUE(messages.empty());
}

// The controls stand where the screen declares them.
TEST_F(HelpTest, ElementsStandAtTheirPositions)
{
    for (ScreenId id : {Form8, Form9}) {
        SCOPED_TRACE(id == Form8 ? "TForm8" : "TForm9");
        HelpScreen &h = help(id);
        EXPECT_EQ(h.client()->size(), QSize(497, 321));
        EXPECT_EQ(h.PageControl1->geometry(), QRect(0, 0, 497, 321));
        for (QPlainTextEdit *box : {h.RichEdit1, h.RichEdit2}) {
            EXPECT_EQ(box->geometry(), QRect(8, 8, 473, 265));
            EXPECT_TRUE(box->isReadOnly());
            EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            EXPECT_EQ(box->font().pixelSize(), 11);
        }

        const struct {
            QLabel *image;
            QRect area;
            QSize picture;
        } images[] = {
            {h.Image5, {-16, -24, 169, 177}, {170, 180}},
            {h.Image1, {320, 0, 177, 65}, {345, 70}},
            {h.Image6, {88, 216, 41, 50}, {40, 50}},
            {h.Image7, {312, 216, 41, 41}, {32, 32}},
        };
        for (const auto &i : images) {
            EXPECT_EQ(i.image->parentWidget(), h.TabSheet3);
            EXPECT_EQ(i.image->geometry(), i.area);
            EXPECT_EQ(i.image->pixmap().size(), i.picture);
        }

        const struct {
            QLabel *label;
            QPoint at;
            int pixels;
        } labels[] = {
            {h.Label1, {128, 64}, 15}, {h.Label2, {168, 96}, 11},   {h.Label3, {184, 112}, 11},
            {h.Label4, {96, 144}, 11}, {h.Label5, {96, 160}, 11},   {h.Label6, {192, 184}, 11},
            {h.Label8, {144, 216}, 12}, {h.Label9, {144, 232}, 12}, {h.Label10, {144, 248}, 12},
            {h.Label11, {352, 224}, 12},
        };
        for (const auto &l : labels) {
            SCOPED_TRACE(l.label->text().toStdString());
            EXPECT_EQ(l.label->parentWidget(), h.TabSheet3);
            EXPECT_EQ(l.label->pos(), l.at);
            EXPECT_EQ(l.label->font().pixelSize(), l.pixels);
            EXPECT_FALSE(l.label->text().isEmpty());
            // Texts size themselves to their content and stay on the page.
            EXPECT_GE(l.label->width(), l.label->sizeHint().width());
            EXPECT_LT(l.label->geometry().right(), 489);
        }
        EXPECT_EQ(h.Label1->text(), QStringLiteral("Кодер и декодер кода  Хэмминга "));
        EXPECT_TRUE(h.Label1->font().bold());
        EXPECT_EQ(h.Label6->text(), QStringLiteral("Contact points are:"));
        for (ContactLabel *c : {h.Label8, h.Label9, h.Label10}) {
            EXPECT_EQ(c->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            EXPECT_EQ(c->cursor().shape(), Qt::PointingHandCursor);
        }
        EXPECT_EQ(h.Label11->cursor().shape(), Qt::ArrowCursor);
    }
    EXPECT_EQ(program->form8().Label2->text(), QStringLiteral("Version  1.24  (Build 12.09.99)"));
    EXPECT_EQ(program->form9().Label2->text(), QStringLiteral("Version 1.24  (Build 12.09.99)"));
}

} // namespace

#include "test_help.moc"
