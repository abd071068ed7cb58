/*
 * Recognises a left click from separate press and release events, with ClickTracker holding the
 * state between them.
 */
#include "draw/clickable_label.h"

#include <QMouseEvent>

void ClickTracker::press(const QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        pressed_ = true;
}

bool ClickTracker::release(const QWidget *w, const QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return false;
    const bool click = pressed_ && w->rect().contains(e->position().toPoint());
    // Dropped even when the release fell outside, so an abandoned press cannot complete a later
    // click.
    pressed_ = false;
    return click;
}

ClickableLabel::ClickableLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent *e)
{
    click_.press(e);
    e->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (click_.release(this, e))
        emit clicked();
}
