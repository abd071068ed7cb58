/*
 * Turns a circuit level into a label's text, colour and size, starting from level 0 at
 * construction.
 */
#include "app/indicator.h"

#include "app/fonts.h"

Indicator::Indicator(QWidget *parent, int x, int y) : QLabel(parent)
{
    setFont(fonts::small(9));
    setAutoFillBackground(true);
    setMargin(0);
    move(x, y);
    setLevel(0);
}

void Indicator::setLevel(int32_t level)
{
    const bool one = level == 1;
    setText(one ? QStringLiteral("1") : QStringLiteral("0"));
    // The palette is copied, changed and set back, so its other colours stay.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, one ? QColor(255, 0, 0) : QColor(0, 0, 255));
    setPalette(p);
    adjustSize();
}
