/*
 * Builds the start screen, a picture with two buttons over it and an F1 shortcut. Both buttons and
 * the shortcut end in nav.go(), each with its own move, and the navigation takes it from there.
 */
#include "app/start_screen.h"

#include "app/pictures.h"

#include <QAction>
#include <QPushButton>
#include <QCoreApplication>

namespace {
QPushButton *glyphButton(QWidget *parent, const QString &caption, const QIcon &glyph, int x, int y)
{
    auto *b = new QPushButton(glyph, caption, parent);
    b->setIconSize(QSize(16, 16));
    b->setGeometry(x, y, 89, 25);
    return b;
}
} // namespace

TForm10::TForm10(Navigation &nav)
    : Screen(nav, Form10, {QCoreApplication::translate("TForm10", "Кодер и декодер кода Хэмминга"), {389, 263}, {120, 71}})
{
    // Made before the buttons: later siblings stack on top, and the picture spans the area where
    // they lie.
    Image1 = new PictureLabel(pictures::startPicture(), client());
    Image1->setGeometry(0, 0, 393, 289);
    // The collage carries the title; a screen reader reads it by that.
    Image1->setAccessibleName(QCoreApplication::translate("TForm10", "Кодер и декодер кода Хэмминга"));

    BitBtn1 = glyphButton(client(), QCoreApplication::translate("TForm10", "Выход"), pictures::exitGlyph(), 40, 216);
    BitBtn2 = glyphButton(client(), QCoreApplication::translate("TForm10", "Вход"), pictures::enterGlyph(), 264, 216);
    setTabOrder(BitBtn1, BitBtn2);
    BitBtn1->setFocus();

    connect(BitBtn1, &QPushButton::clicked, this, &TForm10::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm10::BitBtn2Click);

    // F1: "Как работать с программой", in place of the start screen.
    guideKey = new QAction(this);
    guideKey->setShortcut(Qt::Key_F1);
    guideKey->setShortcutContext(Qt::WindowShortcut);
    // The shortcut works only once the action belongs to a widget; with the window context it
    // fires whichever child has the focus.
    addAction(guideKey);
    // The lambda captures only this, so the member is named explicitly: plain nav would mean the
    // constructor's parameter.
    connect(guideKey, &QAction::triggered, this, [this] { this->nav.go(Move::StartGuide); });
}

void TForm10::BitBtn1Click() { nav.go(Move::End); }

void TForm10::BitBtn2Click()
{
    nav.go(Move::Enter);
}
