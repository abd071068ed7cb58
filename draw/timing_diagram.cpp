#include "draw/timing_diagram.h"

#include "draw/fonts.h"

#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

namespace timing_diagram {

Cell cellAt(int row, int column)
{
    const int left = 16 + 7 * (column - 1);
    const int right = 21 + 7 * (column - 1);
    const int top = 20 * row - 10;
    const int bottom = baselineY(row);
    // The rectangle excludes its right and bottom edges; it starts a pixel
    // lower in the top row and ends a pixel higher in the second.
    const int zeroTop = row == 1 ? top + 1 : top;
    const int zeroBottom = row == 2 ? bottom - 1 : bottom;
    return {QRect(QPoint(left - 1, top), QPoint(right + 1, bottom)),
            QRect(left, zeroTop, right - left, zeroBottom - zeroTop)};
}

void paintColumns(QPainter &painter, std::span<const Row> rows, int stepCount,
                  const QColor &levelZeroColour)
{
    // Level-0 rectangles first, then the boxes. Nothing overlaps but the
    // border column that neighbouring boxes share, black from either side, so
    // the order does not show; it keeps one brush per kind of cell.
    const int columns = drawnColumns(stepCount);
    const int rowCount = static_cast<int>(rows.size());
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(levelZeroColour);
    for (int n = 1; n <= columns; ++n)
        for (int k = 1; k <= rowCount; ++k)
            if (rows[k - 1][n] != 1)
                painter.drawRect(cellAt(k, n).levelZero);

    // A box's one-pixel outline is stroked along the middle of its border
    // pixels, square-cornered, so that it covers exactly those pixels.
    QPen border(Qt::black, 1);
    border.setJoinStyle(Qt::MiterJoin);
    painter.setPen(border);
    painter.setBrush(Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int n = 1; n <= columns; ++n)
        for (int k = 1; k <= rowCount; ++k)
            if (rows[k - 1][n] == 1)
                painter.drawRect(QRectF(cellAt(k, n).levelOne).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

namespace {

// The layer that carries the columns: it covers the whole client above the
// baselines and captions, paints nothing but the columns and lets the mouse
// through to the client.
class ColumnLayer : public QWidget {
public:
    ColumnLayer(QWidget *client, std::function<Data()> data)
        : QWidget(client), data_(std::move(data))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(client->rect());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const Data d = data_();
        QPainter painter(this);
        paintColumns(painter, d.rows, d.stepCount, palette().color(QPalette::Button));
    }

private:
    std::function<Data()> data_;
};

} // namespace

View::View(QWidget *client, std::span<const Caption> captions, std::function<Data()> data,
           std::function<void()> onMouseMove)
    : QObject(client), client_(client), onMouseMove_(std::move(onMouseMove))
{
    QPalette black = client->palette();
    black.setColor(QPalette::Window, Qt::black);
    int row = 1;
    for (const Caption &c : captions) {
        auto *shape = new QWidget(client);
        shape->setObjectName(QStringLiteral("Shape%1").arg(row));
        shape->setGeometry(8, baselineY(row), 540, 1);
        shape->setPalette(black);
        shape->setAutoFillBackground(true);
        shapes_.push_back(shape);

        auto *label = new QLabel(QString::fromUtf8(c.text), client);
        label->setObjectName(QStringLiteral("Label%1").arg(row));
        label->setFont(fonts::small(9));
        label->setAutoFillBackground(true);
        label->setMargin(0);
        label->move(530, c.y);
        label->adjustSize();
        labels_.push_back(label);
        ++row;
    }
    columns_ = new ColumnLayer(client, std::move(data));
    columns_->raise();

    client->setMouseTracking(true);
    client->installEventFilter(this);
}

void View::repaint() { columns_->update(); }

bool View::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == client_ && event->type() == QEvent::MouseMove && onMouseMove_)
        onMouseMove_();
    return QObject::eventFilter(watched, event);
}

} // namespace timing_diagram
