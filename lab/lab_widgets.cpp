/*
 * Creates a label or button, places it within its parent and returns it; a non-null parent owns
 * the widget and deletes it.
 */
#include "lab/lab_widgets.h"

#include <QLabel>
#include <QPushButton>

namespace lab {

QLabel *label(QWidget *parent, const QRect &geometry, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(geometry);
    return l;
}

QPushButton *button(QWidget *parent, const QRect &geometry, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setGeometry(geometry);
    return b;
}

} // namespace lab
