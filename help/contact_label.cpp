/*
 * Styles the label once in its constructor, setting the font before adjustSize() so the measured
 * size fits the address.
 */
#include "help/contact_label.h"

#include "draw/fonts.h"

#include <QPalette>

ContactLabel::ContactLabel(const QString &address, QWidget *parent) : ClickableLabel(address, parent)
{
    setFont(fonts::sans(12));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(p);
    setCursor(Qt::PointingHandCursor);
    adjustSize();
}
