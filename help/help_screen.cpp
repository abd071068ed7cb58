#include "help/help_screen.h"

#include "draw/fonts.h"
#include "help/about_pictures.h"
#include "help/contact_label.h"
#include "help/help_texts.h"
#include "help/shell_open.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QCoreApplication>

namespace {
// A description page's text box: plain read-only text in the screen's font,
// wrapped at the box width, with the vertical scroll bar always there. It
// can be scrolled, selected (by mouse and keyboard) and copied.
QPlainTextEdit *descriptionBox(QWidget *page, const QString &text)
{
    auto *box = new QPlainTextEdit(page);
    box->setGeometry(8, 8, 473, 265);
    box->setFont(fonts::sans(11));
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setPlainText(text);
    return box;
}

// A picture shown unscaled from the top-left corner of its area, cut at the
// area's edges.
QLabel *image(QWidget *page, const QRect &area, const DrawnPicture &picture)
{
    auto *l = new PictureLabel(picture, page);
    l->setGeometry(area);
    return l;
}

// A text that sizes itself to its content.
QLabel *text(QWidget *page, QPoint at, const QString &caption, const QFont &font)
{
    auto *l = new QLabel(caption, page);
    l->setFont(font);
    l->move(at);
    l->adjustSize();
    return l;
}
} // namespace

HelpScreen::HelpScreen(Navigation &nav, ScreenId id, ScreenId circuit, const QString &version)
    : Screen(nav, id, {QCoreApplication::translate("HelpScreen", "Справка"), {497, 321}, {57, 68}, true}), circuit_(circuit)
{
    N1 = menuBar()->addAction(QCoreApplication::translate("HelpScreen", "Убрать справку"));
    connect(N1, &QAction::triggered, this, &HelpScreen::N1Click);
    // Escape anywhere in the window, the text boxes included, is the same item.
    N1->setShortcut(Qt::Key_Escape);
    N1->setShortcutContext(Qt::WindowShortcut);

    PageControl1 = new QTabWidget(client());
    PageControl1->setGeometry(0, 0, 497, 321);
    PageControl1->setAccessibleName(QCoreApplication::translate("HelpScreen", "Разделы справки"));
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    TabSheet3 = new QWidget;
    PageControl1->addTab(TabSheet1, QCoreApplication::translate("HelpScreen", "Кодер "));
    PageControl1->addTab(TabSheet2, QCoreApplication::translate("HelpScreen", "Декодер"));
    PageControl1->addTab(TabSheet3, QCoreApplication::translate("HelpScreen", "О программе"));

    RichEdit1 = descriptionBox(TabSheet1, helpTexts::encoder());
    RichEdit1->setAccessibleName(QCoreApplication::translate("HelpScreen", "Описание кодера"));
    RichEdit2 = descriptionBox(TabSheet2, helpTexts::decoder());
    RichEdit2->setAccessibleName(QCoreApplication::translate("HelpScreen", "Описание декодера"));
    buildAboutPage(version);

    // Made with the about page in front. Only the student turns the page
    // after that: hidden and shown again, each help screen keeps the page
    // last chosen on it.
    PageControl1->setCurrentWidget(TabSheet3);
}

void HelpScreen::buildAboutPage(const QString &version)
{
    QWidget *page = TabSheet3;
    const QFont plain = fonts::sans(11);

    Image5 = image(page, {-16, -24, 169, 177}, aboutPictures::emblem());
    Image1 = image(page, {320, 0, 177, 65}, aboutPictures::banner());
    // What a screen reader reads of the pictures.
    Image5->setAccessibleName(QCoreApplication::translate("HelpScreen", "Эмблема"));
    Image1->setAccessibleName(QCoreApplication::translate("HelpScreen", "Учебная лаборатория телемеханики"));

    QFont title = fonts::serif(15);
    title.setBold(true);
    Label1 = text(page, {128, 64}, QCoreApplication::translate("HelpScreen", "Кодер и декодер кода  Хэмминга "), title);
    Label2 = text(page, {168, 96}, version, plain);
    Label3 = text(page, {184, 112}, QCoreApplication::translate("HelpScreen", "© Учебная лаборатория телемеханики, 1999"), plain);
    Label4 = text(page, {96, 144}, QCoreApplication::translate("HelpScreen", "Автор: И. П. Петров, кафедра автоматики и телемеханики"), plain);
    Label5 = text(page, {96, 160}, QCoreApplication::translate("HelpScreen", "Тестирование: А. С. Сидорова, Н. В. Кузнецов"), plain);
    Label6 = text(page, {192, 184}, QStringLiteral("Contact points are:"), plain);

    Image6 = image(page, {88, 216, 41, 50}, aboutPictures::mail());
    Image6->setAccessibleName(QCoreApplication::translate("HelpScreen", "Почта"));
    Label8 = new ContactLabel(QStringLiteral("kafedra@example.org"), page);
    Label8->move(144, 216);
    Label9 = new ContactLabel(QStringLiteral("telemech.lab@example.org"), page);
    Label9->move(144, 232);
    Label10 = new ContactLabel(QStringLiteral("i.petrov@example.com"), page);
    Label10->move(144, 248);
    connect(Label8, &ContactLabel::clicked, this, &HelpScreen::Label8Click);
    connect(Label9, &ContactLabel::clicked, this, &HelpScreen::Label9Click);
    connect(Label10, &ContactLabel::clicked, this, &HelpScreen::Label10Click);

    Image7 = image(page, {312, 216, 41, 41}, aboutPictures::flower());
    Image7->setAccessibleName(QCoreApplication::translate("HelpScreen", "Цветок"));
    Label11 = text(page, {352, 224}, QCoreApplication::translate("HelpScreen", "тел. (000) 123-45-67"), fonts::sans(12));
}

void HelpScreen::N1Click()
{
    nav.go(helpOffMove(circuit_));
}

void HelpScreen::FormClose() { nav.go(closeMove(id())); }

void HelpScreen::Label8Click() { openMailTo(Label8); }
void HelpScreen::Label9Click() { openMailTo(Label9); }
void HelpScreen::Label10Click() { openMailTo(Label10); }

void HelpScreen::openMailTo(const ContactLabel *label) { shellOpen(QStringLiteral("mailto:") + label->text()); }
