#pragma once

#include <QLabel>

// A mail address on the about page: blue 12 px text with the hand cursor.
// A left click (press and release on the label) emits clicked().
class ContactLabel : public QLabel {
    Q_OBJECT
public:
    ContactLabel(const QString &address, QWidget *parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};
