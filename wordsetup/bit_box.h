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
class BitBox : public QWidget {
    Q_OBJECT
public:
    BitBox(QWidget *parent, const QRect &geometry, const QColor &face,
           const QString &caption = {}, QPoint captionAt = {});

    QColor face() const { return face_; }
    QString caption() const { return caption_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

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
