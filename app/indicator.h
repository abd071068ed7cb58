#pragma once

#include <QLabel>
#include <cstdint>

// A node's level beside its chip output: "0" in blue or "1" in red, opaque,
// sized to its text with its top-left corner fixed.
class Indicator : public QLabel {
    Q_OBJECT
public:
    Indicator(QWidget *parent, int x, int y);

    // showLevel: "1" in red for level 1, anything else "0" in blue.
    void setLevel(int32_t level);
};
