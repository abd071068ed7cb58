#include "screen/paced_play.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <iterator>

namespace {

bool isPlus(const QKeyEvent *e) { return e->key() == Qt::Key_Plus || e->key() == Qt::Key_Equal; }
bool isMinus(const QKeyEvent *e) { return e->key() == Qt::Key_Minus || e->key() == Qt::Key_Underscore; }

} // namespace

PacedPlay::PacedPlay(std::function<bool()> step, QObject *parent) : QObject(parent), step_(std::move(step))
{
    timer_.setInterval(kStart);
    connect(&timer_, &QTimer::timeout, this, &PacedPlay::tick);
}

// Ends a play without telling anyone: the screen that listens is already
// being taken down.
PacedPlay::~PacedPlay()
{
    if (playing())
        qApp->removeEventFilter(this);
}

void PacedPlay::start()
{
    if (playing())
        return;
    // Every play starts at the usual pace; "+" and "-" change this play only.
    timer_.setInterval(kStart);
    qApp->installEventFilter(this);
    timer_.start();
    emit paceChanged();
}

void PacedPlay::stop()
{
    if (!playing())
        return;
    timer_.stop();
    qApp->removeEventFilter(this);
    emit stopped();
}

void PacedPlay::faster()
{
    auto it = std::lower_bound(std::begin(kPaces), std::end(kPaces), interval());
    if (it != std::begin(kPaces)) {
        timer_.setInterval(*std::prev(it));
        emit paceChanged();
    }
}

void PacedPlay::slower()
{
    auto it = std::upper_bound(std::begin(kPaces), std::end(kPaces), interval());
    if (it != std::end(kPaces)) {
        timer_.setInterval(*it);
        emit paceChanged();
    }
}

void PacedPlay::tick()
{
    if (!step_())
        stop();
}

bool PacedPlay::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // No shortcut fires while playing: the key comes as a plain key press.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Taken here: an ignored key would travel on to the parent of the
        // widget it was sent to, through this filter again, and one press
        // would count twice.
        key->accept();
        // A key held down repeats; the pace moves by the presses alone.
        if (key->isAutoRepeat())
            return true;
        if (isPlus(key))
            faster();
        else if (isMinus(key))
            slower();
        else if (key->key() != Qt::Key_Shift && key->key() != Qt::Key_Control && key->key() != Qt::Key_Alt &&
                 key->key() != Qt::Key_Meta)
            stop();
        return true;
    }
    case QEvent::KeyRelease:
        event->accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        stop();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
