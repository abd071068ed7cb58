/*
 * Tests the two help screens, Form8 for the encoder and Form9 for the decoder, and the guide that
 * opens from the start screen and both circuit screens. The tests act as a student would, with
 * menu items, keys, clicks and the close box, and then check which screen is visible, which page
 * it shows and what its text boxes hold. Clicks on contact labels end in MailRecorder, which is
 * registered as the handler for mailto links, so no mail program is started. The last test pins
 * the positions, sizes, fonts and texts of the controls.
 */
#include "fixture.h"

#include "help/contact_label.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QUrl>

#include <functional>
#include <map>
#include <set>

namespace {

// Stands in for the desktop's mail program: records every address it is
// asked to open.
class MailRecorder : public QObject {
    Q_OBJECT
public:
    // Kept in the order of the requests with repeats included, so a click that opens two messages
    // shows up as an extra entry.
    std::vector<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.push_back(url); }
};

class HelpTest : public ProgramTest {
protected:
    // Any id other than Form8 gives the decoder's help. The cast gives both branches the common
    // base type, which the conditional needs to yield a reference.
    HelpScreen &help(ScreenId id) { return id == Form8 ? static_cast<HelpScreen &>(program->form8()) : program->form9(); }
    int page(ScreenId id) { return help(id).PageControl1->currentIndex(); }
};

constexpr int kEncoderPage = 0, kDecoderPage = 1, kAboutPage = 2;

// Splits at the line breaks of the text itself; a line that is merely wrapped on the screen stays
// one entry.
QStringList lines(const QPlainTextEdit *box) { return box->toPlainText().split(QLatin1Char('\n')); }

// Each help screen is made on its about page and afterwards only the student
// turns its pages: "Справка" and F1 show it on the page it keeps, across
// hiding by "Убрать справку" or the close box, and each of the two keeps its
// own. One row an action, in order, with the page the help shows after it.
TEST_F(HelpTest, EachHelpScreenKeepsThePageTheStudentChose)
{
    MailRecorder mail;
    // The slot is found by its name at run time, which is why MailRecorder needs Q_OBJECT and the
    // moc include at the end.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "open");
    // Leaves the encoder for the choice screen Form4 and goes on through Form6 to the decoder,
    // Form3.
    const auto toDecoder = [this] {
        program->form1().N3->trigger();
        program->form4().Button2Click();
        program->form6().Button1Click();
    };
    // A shortcut fires only in the active window, so the circuit screen is activated first. The
    // key goes to the native window and so takes the same way as a key from the desktop.
    const auto f1 = [this](ScreenId circuit) {
        ASSERT_TRUE(activate(nav().screen(circuit)));
        QTest::keyClick(nav().screen(circuit)->windowHandle(), Qt::Key_F1);
    };
    // `shown` is the one screen that must be visible after the action, `helpScreen` the one whose
    // page is read. They differ when the help has just been hidden: its page is still checked
    // then.
    const struct Row {
        const char *what;
        std::function<void()> act;
        ScreenId shown;
        ScreenId helpScreen;
        int page;
    } rows[] = {
        {"encoder's \"Справка\" the first time", [this] { program->form1().N2->trigger(); }, Form8, Form8, kAboutPage},
        {"tab \"Кодер \" chosen", [this] { help(Form8).PageControl1->setCurrentIndex(kEncoderPage); }, Form8,
         Form8, kEncoderPage},
        {"\"Убрать справку\"", [this] { help(Form8).N1->trigger(); }, Form1, Form8, kEncoderPage},
        {"\"Справка\" again", [this] { program->form1().N2->trigger(); }, Form8, Form8, kEncoderPage},
        {"close box", [this] { help(Form8).close(); }, Form1, Form8, kEncoderPage},
        {"F1 on the encoder", [&] { f1(Form1); }, Form8, Form8, kEncoderPage},
        {"tab \"Декодер\" chosen, help left", [this] {
             help(Form8).PageControl1->setCurrentIndex(kDecoderPage);
             help(Form8).N1->trigger();
         }, Form1, Form8, kDecoderPage},
        {"over to the decoder", toDecoder, Form3, Form9, kAboutPage},
        {"decoder's \"Справка\" the first time", [this] { program->form3().N3->trigger(); }, Form9, Form9, kAboutPage},
        {"a contact clicked", [this] { QTest::mouseClick(help(Form9).Label8, Qt::LeftButton); }, Form9, Form9, kAboutPage},
        {"tab \"Кодер \" chosen, help closed", [this] {
             help(Form9).PageControl1->setCurrentIndex(kEncoderPage);
             help(Form9).close();
         }, Form3, Form9, kEncoderPage},
        {"F1 on the decoder", [&] { f1(Form3); }, Form9, Form9, kEncoderPage},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        row.act();
        // Each row starts from the screen the row before it left, so a wrong screen ends the test
        // instead of making the later rows fail as well.
        ASSERT_EQ(visible(), std::vector<ScreenId>{row.shown});
        EXPECT_EQ(page(row.helpScreen), row.page);
    }
    EXPECT_EQ(page(Form8), kDecoderPage) << "the encoder's help keeps its own page";
    // One contact was clicked in the whole sequence, so exactly one address may have been
    // recorded.
    EXPECT_EQ(mail.opened, std::vector<QUrl>{QUrl(QStringLiteral("mailto:kafedra@example.org"))});
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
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

        // Gives the paste below something to insert; with an empty clipboard it would leave the
        // text alone even in an editable box.
        QGuiApplication::clipboard()->setText(QStringLiteral("вставка"));
        QTest::keyClicks(box, QStringLiteral("abc 1"));
        // The letter is sent as a key event built by hand, with key code 0 and only its text,
        // because an editor inserts the event's text and not its key code.
        QKeyEvent cyrillic(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("Я"));
        QCoreApplication::sendEvent(box, &cyrillic);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(box->toPlainText(), before);
        // Catches an edit that was made and then reversed, which comparing the texts would miss.
        EXPECT_FALSE(box->document()->isModified());

        // Select the first line from the keyboard and copy it.
        box->moveCursor(QTextCursor::Start);
        // End goes to the end of the line as displayed, and these boxes wrap at their width. The
        // comparison with the first line of the text therefore also needs that line to fit into
        // the box unwrapped.
        QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
        ASSERT_TRUE(box->textCursor().hasSelection());
        const QString firstLine = lines(box).front();
        EXPECT_EQ(box->textCursor().selectedText(), firstLine);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        // The clipboard held "вставка" until now, so the first line can only have come from the
        // copy.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), firstLine);
        EXPECT_EQ(box->toPlainText(), before);

        // A drag with the mouse selects too.
        box->moveCursor(QTextCursor::Start);
        // Moving the cursor to the start has dropped the keyboard selection, so a selection found
        // below comes from the drag. The mouse events go to the viewport, the child widget in
        // which a scroll area receives them.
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
    // The entries are compared with whole lines, so trailing and double spaces in them count and
    // must not be tidied up.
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
        // Both help screens carry both descriptions, the encoder's in RichEdit1 and the decoder's
        // in RichEdit2, so each is checked against the same two lists.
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
    // The whole record is compared after each label, at 2, 4 and then 6 entries, so a lost,
    // doubled or misdirected message is reported at the label that caused it.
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
// "Как работать с программой": F1 on the start screen, the menu "Урок" on
// both circuit screens; each goes back where it came from, by its menu item,
// Escape or the close box, in the help screens' font and text box.
TEST_F(HelpTest, TheGuideOpensFromItsThreeScreensAndGoesBack)
{
    const struct {
        ScreenId from;
        std::function<void()> open;
    } ways[] = {
        {Form10, [this] { QTest::keyClick(&program->form10(), Qt::Key_F1); }},
        {Form1, [this] { choose(program->form1().guideItem); }},
        {Form3, [this] { choose(program->form3().guideItem); }},
    };
    for (const auto &w : ways) {
        SCOPED_TRACE(w.from);
        // The ways back are 0 for the menu item, 1 for Escape and 2 for the close box; with three
        // starting screens that makes nine rounds.
        for (int leave = 0; leave < 3; ++leave) {
            reach(w.from);
            ASSERT_TRUE(activate(nav().screen(w.from)));
            w.open();
            const ScreenId guide = guideOf(w.from);
            ASSERT_EQ(visible(), std::vector<ScreenId>{guide});
            GuideScreen &g = program->guide(w.from);
            EXPECT_EQ(g.windowTitle(), QStringLiteral("Как работать с программой"));
            EXPECT_EQ(g.RichEdit1->font(), help(Form8).RichEdit1->font());
            EXPECT_TRUE(g.RichEdit1->isReadOnly());
            // Empties the log after the way to the guide, so that it holds only what the return
            // adds.
            nav().clearCloseLog();
            if (leave == 0) {
                choose(g.N1);
            } else if (leave == 1) {
                ASSERT_TRUE(activate(&g));
                // The key is sent to the read-only text box, where the reader's focus may be, so
                // Escape must work from inside the text as well.
                QTest::keyClick(g.RichEdit1, Qt::Key_Escape);
            } else {
                g.close();
            }
            EXPECT_EQ(visible(), std::vector<ScreenId>{w.from});
            // Whichever way is taken, the guide's close handler must run exactly once and no other
            // screen's may run.
            EXPECT_EQ(nav().closeHandlersRun(), std::vector<ScreenId>{guide});
            nav().clearCloseLog();
            // Puts the start screen back by hand, so each round's reach() begins from the same
            // place.
            nav().Hide(w.from);
            nav().Show(Form10);
        }
    }
    // F1 on the start screen was free before the guide took it.
    int f1 = 0;
    // Two actions with the same shortcut in one window make it ambiguous and Qt then triggers
    // neither, so exactly one may hold F1.
    for (QAction *a : program->form10().findChildren<QAction *>())
        f1 += a->shortcuts().contains(QKeySequence(Qt::Key_F1)) ? 1 : 0;
    EXPECT_EQ(f1, 1);
}

// Every key a screen binds is told in the guide: the circuit screens', the
// diagrams', the help's and the start screen's.
TEST_F(HelpTest, TheGuideTellsEveryKeyTheScreensBind)
{
    const QString text = program->guide(Form10).RichEdit1->toPlainText();
    // Maps Qt's portable key names to the way the guide writes them. Only a complete name is
    // replaced: "Right" becomes the arrow, while a combination containing it would be looked up as
    // it is.
    const std::map<QString, QString> written{{"Right", "→"}, {"Left", "←"}, {"Return", "Enter"}};
    // Gathers the absent keys first, so one failure lists them all; the set drops a key that
    // several screens bind.
    std::set<QString> missing;
    for (ScreenId id : {Form1, Form3, Form2, Form5, Form8, Form10}) {
        for (QAction *a : nav().screen(id)->findChildren<QAction *>())
            for (const QKeySequence &k : a->shortcuts()) {
                if (k[0].keyboardModifiers() & Qt::KeypadModifier)
                    continue; // the screen reader's own keys, bound to nothing
                QString name = k.toString(QKeySequence::PortableText);
                if (const auto w = written.find(name); w != written.end())
                    name = w->second;
                if (!text.contains(name))
                    missing.insert(name);
            }
    }
    std::string names;
    for (const QString &m : missing)
        names += " " + m.toStdString();
    EXPECT_TRUE(missing.empty()) << "keys not in the guide:" << names;
    // These are looked for by their spelling, whether or not one of the screens above binds them
    // through an action.
    for (const char *told : {"Shift+F5", "Ctrl+D", "Ctrl+E", "Ctrl+S", "Ctrl+O", "+ и -", ".hamming"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(told))) << told;
}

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

        // The area is the label's rectangle and the picture its pixmap's size; the two need not
        // agree. Image1, for example, holds a 345 x 70 picture in an area of 177 x 65, and Image5
        // begins outside the page at (-16, -24).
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
            // QRect's right() is left + width - 1, so Label11, which starts at 352, may be at most
            // 137 pixels wide: 352 + 137 - 1 = 488.
            EXPECT_LT(l.label->geometry().right(), 489);
        }
        EXPECT_EQ(h.Label1->text(), QStringLiteral("Кодер и декодер кода  Хэмминга "));
        EXPECT_TRUE(h.Label1->font().bold());
        EXPECT_EQ(h.Label6->text(), QStringLiteral("Contact points are:"));
        for (ContactLabel *c : {h.Label8, h.Label9, h.Label10}) {
            EXPECT_EQ(c->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            EXPECT_EQ(c->cursor().shape(), Qt::PointingHandCursor);
        }
        // Label11 stands on the same page but is no contact, so it must not show the hand.
        EXPECT_EQ(h.Label11->cursor().shape(), Qt::ArrowCursor);
    }
    // Checked outside the loop because the screens differ here: Form8 has two spaces after
    // "Version", Form9 one.
    EXPECT_EQ(program->form8().Label2->text(), QStringLiteral("Version  1.24  (Build 12.09.99)"));
    EXPECT_EQ(program->form9().Label2->text(), QStringLiteral("Version 1.24  (Build 12.09.99)"));
}

} // namespace

#include "test_help.moc"
