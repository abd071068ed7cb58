/*
 * Shows a prediction and takes it from the mouse or the keyboard. Input goes through
 * setByStudent(), which stores the value by setValue() and then speaks it; a value set by code
 * through setValue() is not spoken. redraw() derives the text, description, colour and size from
 * the state. reveal() ends the input: from then on the value stays as it is.
 */
#include "screen/prediction_mark.h"

#include "draw/fonts.h"
#include "screen/accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QCoreApplication>

namespace {
const QColor kInk(0, 128, 0);
const QColor kPaper(255, 255, 176);
} // namespace

PredictionMark::PredictionMark(QWidget *parent, QPoint at) : QLabel(parent)
{
    setFont(fonts::small(9));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QCoreApplication::translate("PredictionMark", "Предсказание: щелчок, пробел, 0 или 1"));
    QPalette p = palette();
    p.setColor(QPalette::Window, kPaper);
    p.setColor(QPalette::WindowText, kInk);
    setPalette(p);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    move(at.x() - 2, at.y() - 1);
    redraw();
}

void PredictionMark::setValue(std::optional<int32_t> value)
{
    if (revealed_)
        return;
    // An empty value brings back the "?"; changed() is emitted even when the value is the same as
    // before.
    value_ = value;
    redraw();
    emit changed();
}

void PredictionMark::reveal(int32_t level)
{
    revealed_ = true;
    // A level other than 1 counts as 0, and a mark left unset is wrong.
    right_ = value_ && *value_ == (level == 1 ? 1 : 0);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    // Drawn before the move, which needs the height of the new text. The move starts from the
    // present place, so a second reveal() would raise the mark again.
    redraw();
    // The level itself shows on the indicator again: the verdict stands just
    // above it.
    move(x(), y() - height() + 1);
}

void PredictionMark::toggle()
{
    // From "?" the first press gives 0, the next 1, then 0 again.
    setByStudent(value_ ? 1 - *value_ : 0);
}

void PredictionMark::setByStudent(int32_t value)
{
    // Comes first: it renews the description that spokenText() reads.
    setValue(value);
    // A focused label's description change is not spoken by every reader:
    // the node and the value just set are told as news.
    accessibility::announce(window(), spokenText() + QLatin1Char('.'));
}

QString PredictionMark::spokenText() const
{
    // Without a name the description stands alone, with no comma before it.
    return accessibleName().isEmpty() ? accessibleDescription()
                                      : QStringLiteral("%1, %2").arg(accessibleName(), accessibleDescription());
}

void PredictionMark::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !revealed_)
        toggle();
}

void PredictionMark::keyPressEvent(QKeyEvent *event)
{
    // Once revealed, 0, 1 and Space are handled like other keys.
    if (revealed_)
        return QLabel::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Space: toggle(); return;
    case Qt::Key_0: setByStudent(0); return;
    case Qt::Key_1: setByStudent(1); return;
    default: QLabel::keyPressEvent(event);
    }
}

void PredictionMark::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    // drawRect() with a pen of one pixel reaches one pixel past the rectangle's size, hence the
    // -1; the second frame lies one pixel further in.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void PredictionMark::redraw()
{
    QString text = value_ ? QString::number(*value_) : QStringLiteral("?");
    if (revealed_)
        text += right_ ? QStringLiteral("✓") : QStringLiteral("×");
    setText(text);
    // A screen reader reads the node by the name the screen gives the mark,
    // and then what it holds.
    setAccessibleDescription(!value_ ? QCoreApplication::translate("PredictionMark", "не задано: пробел, 0 или 1")
                             : !revealed_ ? QCoreApplication::translate("PredictionMark", "предсказано %1").arg(*value_)
                             : QCoreApplication::translate("PredictionMark", "предсказано %1, %2").arg(*value_).arg(right_ ? QCoreApplication::translate("PredictionMark", "верно")
                                                                                            : QCoreApplication::translate("PredictionMark", "неверно")));
    QPalette p = palette();
    // Only a revealed wrong prediction leaves the green.
    p.setColor(QPalette::WindowText, revealed_ && !right_ ? QColor(128, 0, 128) : kInk);
    setPalette(p);
    // Starts from the label's own size each time, so the 4 extra pixels do not add up over
    // redraws.
    adjustSize();
    resize(width() + 4, height());
}
