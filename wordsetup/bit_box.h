#pragma once

#include "draw/clickable_label.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

// One box of a word setup dialog: a panel with a raised outer and a lowered
// inner bevel, one pixel each, filled with its face colour; a header box
// carries the bit's name. A left click (press and release on the box)
// emits clicked().
//
// A box made clickable also takes the keyboard focus (by Tab or a click):
// Space then emits clicked() as a click does, and Enter and Return are taken
// and do nothing, so that they press no button either. While it has the
// focus the box shows a dotted frame (focusFrame()) around its digit, inside
// the part that its right neighbour, lying over its right edge, leaves in
// view; without the focus it looks as it did.
class BitBox : public QWidget {
    Q_OBJECT
public:
    BitBox(QWidget *parent, const QRect &geometry, const QColor &face,
           const QString &caption = {}, QPoint captionAt = {});

    QColor face() const { return face_; }
    QString caption() const { return caption_; }

    // Takes clicks from the keyboard as well: the box takes the focus.
    void makeClickable();

    // Where the focus frame stands, in the box's coordinates.
    QRect focusFrame() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    QColor face_;
    QString caption_;
    QPoint captionAt_;
    ClickTracker click_;
};

// The digit inside a value box; a left click on it emits clicked(), so that
// the box and its digit run the same handler.
class BitDigit : public ClickableLabel {
    Q_OBJECT
public:
    explicit BitDigit(BitBox *box);

    // "1" for level 1, "0" for anything else.
    void showLevel(int level);
};

// The colours of the boxes.
namespace boxColours {
inline const QColor grey{157, 157, 157};   // 0x9D9D9D, the check-bit columns
inline const QColor silver{192, 192, 192}; // 0xC0C0C0
QColor buttonFace();
} // namespace boxColours
