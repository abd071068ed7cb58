#pragma once

#include <QLabel>

class QMouseEvent;

// What makes a click on a widget: the left button pressed on it and released
// while still over it. Widgets that answer clicks feed it their press and
// release events.
class ClickTracker {
public:
    void press(const QMouseEvent *event);
    // Whether this release completes a click on the widget.
    bool release(const QWidget *widget, const QMouseEvent *event);

private:
    bool pressed_ = false;
};

// A text that answers a left click: press and release of the left button on
// the label emit clicked().
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString &text, QWidget *parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ClickTracker click_;
};
