#pragma once

#include <QLabel>
#include <cstdint>

// A node's level beside its chip output: "0" in blue (5 x 11) or "1" in red
// (3 x 11), opaque, sized to its text with its top-left corner fixed, so that
// a "1" uncovers the strip of the drawing that a "0" hid.
class Indicator : public QLabel {
    Q_OBJECT
public:
    Indicator(QWidget *parent, int x, int y);

    // showLevel: "1" in red for level 1, anything else "0" in blue.
    void setLevel(int32_t level);
    // A concealed indicator shows a green "?" on pale yellow, as the lab's
    // prediction marks do, whatever its level, at the size of a "0"; it shows
    // its level again once it is no longer concealed.
    void setConcealed(bool concealed);
    bool concealed() const { return concealed_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void redraw();
    int32_t level_ = 0;
    bool concealed_ = false;
    QBrush face_;
};
