#pragma once

#include <QLabel>

#include <cstdint>
#include <optional>

// A prediction of a node's level, standing over its indicator: "?" until the
// student sets it to 0 or 1 (a click, Space, or the keys 0 and 1), drawn in
// green on pale yellow so that it cannot be taken for a level (red 1, blue
// 0). Once the step is taken it moves just above the indicator, which shows
// the level again, and tells whether it was right: the digit predicted and a
// tick or a cross.
class PredictionMark : public QLabel {
    Q_OBJECT
public:
    PredictionMark(QWidget *parent, QPoint at);

    std::optional<int32_t> value() const { return value_; }
    void setValue(std::optional<int32_t> value);
    // After the step: right or wrong against the level the step left.
    void reveal(int32_t level);
    bool revealed() const { return revealed_; }
    // What a reader hears of the mark: its node (the accessible name the
    // screen gives it) and what it holds, e.g. "Предсказание: G, предсказано 1".
    QString spokenText() const;

signals:
    void changed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // The mark that has the focus is framed twice over, in its ink, inside
    // its own box: it keeps its size.
    void paintEvent(QPaintEvent *event) override;

private:
    void toggle();
    void setByStudent(int32_t value);
    void redraw();

    std::optional<int32_t> value_;
    bool revealed_ = false;
    bool right_ = false;
};
