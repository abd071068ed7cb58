#include "draw/indicator.h"

#include "draw/fonts.h"
#include "draw/schematic.h"

#include <QPainter>

Indicator::Indicator(QWidget *parent, int x, int y) : QLabel(parent)
{
    setFont(fonts::small(9));
    setAutoFillBackground(true);
    setMargin(0);
    move(x, y);
    face_ = palette().brush(QPalette::Window);
    setLevel(0);
}

void Indicator::setLevel(int32_t level)
{
    level_ = level == 1 ? 1 : 0;
    redraw();
}

void Indicator::setConcealed(bool concealed)
{
    concealed_ = concealed;
    redraw();
}

void Indicator::redraw()
{
    // The circuit reports a level only when it changes; the label's text and
    // palette ask for no repaint when they are set to what they are.
    const bool one = level_ == 1 && !concealed_;
    setText(concealed_ ? QStringLiteral("?") : one ? QStringLiteral("1") : QStringLiteral("0"));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, concealed_ ? schematic::kConcealedInk : one ? schematic::kRed : schematic::kBlue);
    p.setBrush(QPalette::Window, concealed_ ? QBrush(schematic::kConcealedPaper) : face_);
    setPalette(p);
    adjustSize();
}

QSize Indicator::sizeHint() const { return schematic::indicatorSize(text() == QLatin1String("1") ? 1 : 0); }


void Indicator::paintEvent(QPaintEvent *)
{
    // The digit's ink starts at the label's left edge and its baseline sits
    // where the face puts it in an 11 px line.
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics m(font());
    const int left = -m.leftBearing(text().isEmpty() ? QChar('0') : text().at(0));
    p.drawText(QPoint(left, m.ascent()), text());
}
