#include "help/contact_label.h"

#include "app/fonts.h"

#include <QMouseEvent>
#include <QPalette>

ContactLabel::ContactLabel(const QString &address, QWidget *parent) : QLabel(address, parent)
{
    setFont(fonts::sans(12));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(p);
    setCursor(Qt::PointingHandCursor);
    adjustSize();
}

void ContactLabel::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        pressed_ = true;
    e->accept();
}

void ContactLabel::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (e->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    if (rect().contains(e->position().toPoint()))
        emit clicked();
}
