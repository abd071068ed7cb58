#include "wordsetup/bit_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A 3-D frame one pixel wide: the top and left edges in one colour, the right
// and bottom edges (corners included) in the other.
void frame3D(QPainter &p, QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    p.setPen(topLeft);
    p.drawLine(l, t, rt - 1, t);
    p.drawLine(l, t, l, b - 1);
    p.setPen(bottomRight);
    p.drawLine(rt, t, rt, b);
    p.drawLine(l, b, rt, b);
    r.adjust(1, 1, -1, -1);
}

} // namespace

QColor boxColours::buttonFace() { return QApplication::palette().color(QPalette::Button); }

BitBox::BitBox(QWidget *parent, const QRect &geometry, const QColor &face, const QString &caption,
               QPoint captionAt)
    : QWidget(parent), face_(face), caption_(caption), captionAt_(captionAt)
{
    setGeometry(geometry);
}

void BitBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, face_);
    const QPalette &pal = palette();
    frame3D(p, r, pal.color(QPalette::Light), pal.color(QPalette::Dark)); // raised
    frame3D(p, r, pal.color(QPalette::Dark), pal.color(QPalette::Light)); // lowered
    if (!caption_.isEmpty()) {
        p.setPen(pal.color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(QRect(captionAt_, size()), Qt::AlignLeft | Qt::AlignTop, caption_);
    }
    if (hasFocus()) {
        // Every other pixel, as focus frames are drawn on this desktop.
        QPen dotted(pal.color(QPalette::WindowText), 0);
        dotted.setDashPattern({1, 1});
        p.setPen(dotted);
        p.setBrush(Qt::NoBrush);
        const QRect f = focusFrame();
        p.drawRect(f.adjusted(0, 0, -1, -1));
    }
}

void BitBox::makeClickable()
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

QRect BitBox::focusFrame() const
{
    // The next box to the right lies over all but the first 32 pixels; the
    // frame keeps two pixels clear of the bevels and of that edge.
    const int shown = qMin(width(), 32);
    return QRect(4, 4, shown - 8, height() - 8);
}

void BitBox::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Space:
        e->accept();
        if (!e->isAutoRepeat())
            emit clicked();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        e->accept();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void BitBox::keyReleaseEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        e->accept();
    else
        QWidget::keyReleaseEvent(e);
}

void BitBox::mousePressEvent(QMouseEvent *e)
{
    click_.press(e);
    e->accept();
}

void BitBox::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (click_.release(this, e))
        emit clicked();
}

BitDigit::BitDigit(BitBox *box) : ClickableLabel(QStringLiteral("0"), box)
{
    setMargin(0);
    move(14, 10);
    adjustSize();
}

void BitDigit::showLevel(int level)
{
    setText(level == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    adjustSize();
}

