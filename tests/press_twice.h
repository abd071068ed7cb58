#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// The same control pressed twice before the program gets to the first press:
// both clicks wait in the queue and are handled in one turn of the event loop.
inline void pressTwiceInOneTurn(QWidget *w)
{
    const QPointF at = QPointF(w->rect().center());
    const QPointF global = QPointF(w->mapToGlobal(w->rect().center()));
    for (int press = 0; press < 2; ++press) {
        QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                       Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                       Qt::NoButton, Qt::NoModifier));
    }
    QApplication::processEvents();
}
