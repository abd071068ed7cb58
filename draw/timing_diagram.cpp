#include "draw/timing_diagram.h"

#include "draw/fonts.h"
#include "draw/schematic.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>

#include <algorithm>
#include <QCoreApplication>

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

int columnAt(QPoint p, int rowCount, int stepCount)
{
    const int columns = shownColumns(stepCount);
    const QRect first = cellAt(1, 1).levelOne;
    const int pitch = cellAt(1, 2).levelOne.left() - first.left();
    if (columns == 0 || rowCount <= 0 || p.x() < first.left())
        return 0;
    const int n = std::min((p.x() - first.left()) / pitch + 1, columns);
    return columnStrip(n, rowCount, stepCount).contains(p) ? n : 0;
}

QRect columnStrip(int column, int rowCount, int stepCount)
{
    const QRect box = cellAt(1, column).levelOne;
    const int right = column == shownColumns(stepCount) ? box.right() : box.right() - 1;
    return QRect(box.topLeft(), QPoint(right, baselineY(rowCount)));
}

void paintColumns(QPainter &painter, std::span<const Row> rows, int stepCount,
                  const QColor &levelZeroColour, int maxColumns, const std::vector<int> &hiddenRows)
{
    const auto hidden = [&hiddenRows](int k) {
        return std::find(hiddenRows.begin(), hiddenRows.end(), k - 1) != hiddenRows.end();
    };
    // Level-0 rectangles first, then the boxes. Nothing overlaps but the
    // border column that neighbouring boxes share, black from either side, so
    // the order does not show; it keeps one brush per kind of cell.
    const int columns = std::min(drawnColumns(stepCount), maxColumns);
    const int rowCount = static_cast<int>(rows.size());
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(levelZeroColour);
    for (int n = 1; n <= columns; ++n)
        for (int k = 1; k <= rowCount; ++k)
            if (rows[k - 1][n] != 1 && !hidden(k))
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
            if (rows[k - 1][n] == 1 && !hidden(k))
                painter.drawRect(QRectF(cellAt(k, n).levelOne).adjusted(0.5, 0.5, -0.5, -0.5));

    // A hidden row: the same "?" in every cell, whatever its level.
    painter.setPen(schematic::kConcealedInk);
    painter.setFont(fonts::small(9));
    for (int k = 1; k <= rowCount; ++k) {
        if (!hidden(k))
            continue;
        for (int n = 1; n <= columns; ++n) {
            const QRect cell = cellAt(k, n).levelZero;
            painter.fillRect(cell, schematic::kConcealedPaper);
            painter.drawText(cell, Qt::AlignCenter, QStringLiteral("?"));
        }
    }
    painter.restore();
}

namespace {

// While the step count is kept from view the ruler keeps its ticks but drops
// its numbers and the count of all steps: read under the last column they
// would give the count away.
Ruler countless(Ruler ruler, const Data &data)
{
    if (data.stepsHidden)
        ruler.numbers.clear();
    return ruler;
}

} // namespace

void paintPicture(QPainter &painter, const Picture &picture)
{
    painter.fillRect(QRect(QPoint(0, 0), picture.size), picture.face);
    for (const Picture::Baseline &b : picture.baselines)
        painter.fillRect(b.rect, b.colour);
    painter.save();
    for (const Picture::Text &t : picture.captions) {
        // As a label paints itself: its background, then its text on the left,
        // centred in height.
        painter.fillRect(t.rect, t.background);
        painter.setFont(t.font);
        painter.setPen(t.colour);
        painter.drawText(t.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextForceLeftToRight,
                         t.text);
    }
    if (const Picture::Text &t = picture.legend; !t.text.isEmpty()) {
        painter.fillRect(t.rect, t.background);
        painter.setFont(t.font);
        painter.setPen(t.colour);
        painter.drawText(t.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextForceLeftToRight, t.text);
    }
    painter.restore();
    paintRuler(painter, countless(rulerUnder(static_cast<int>(picture.data.rows.size()), picture.captionsLeft), picture.data),
               Qt::black);
    paintColumns(painter, picture.data.rows, picture.data.stepCount, picture.levelZero, kColumns,
                 picture.data.hiddenRows);
}

Ruler rulerUnder(int rowCount, int captionsLeft, int total)
{
    Ruler ruler;
    const int top = baselineY(rowCount) + 1;
    const QFontMetrics metrics(fonts::small(9));
    const int last = rulerColumns(captionsLeft);
    // The count of all steps ends the ruler, short of the captions.
    QRect totalRect;
    if (total > 0) {
        const QString text = QCoreApplication::translate("TimingDiagram", "всего %1").arg(total);
        const int width = metrics.horizontalAdvance(text);
        totalRect = QRect(captionsLeft - 2 - width, top + 4, width, metrics.height());
        ruler.numbers.push_back({totalRect, text});
    }
    for (int n = 1; n <= last; ++n) {
        const bool tenth = n % 10 == 0;
        ruler.ticks.push_back(QRect(columnMiddle(n), top, 1, tenth ? 4 : 2));
        if (!tenth)
            continue;
        const QString text = QString::number(n);
        const int width = metrics.horizontalAdvance(text);
        const QRect rect(columnMiddle(n) - width / 2, top + 4, width, metrics.height());
        if (!totalRect.isNull() && rect.right() + 3 >= totalRect.left())
            continue;
        ruler.numbers.push_back({rect, text});
    }
    return ruler;
}

void paintRuler(QPainter &painter, const Ruler &ruler, const QColor &ink)
{
    for (const QRect &tick : ruler.ticks)
        painter.fillRect(tick, ink);
    painter.save();
    painter.setFont(fonts::small(9));
    painter.setPen(ink);
    for (const Ruler::Number &n : ruler.numbers)
        painter.drawText(n.rect, Qt::AlignHCenter | Qt::AlignTop, n.text);
    painter.restore();
}

QString columnReading(int column, std::span<const QString> captions, std::span<const Row> rows, int total,
                      const std::vector<int> &hiddenRows, bool stepHidden)
{
    QString html = QCoreApplication::translate("TimingDiagram", "<b>Шаг %1</b>")
                       .arg(stepHidden ? QStringLiteral("?") : QString::number(column));
    if (total > 0)
        html += QCoreApplication::translate("TimingDiagram", " из %1<br>На экране шаги 1–%2, в копии все")
                    .arg(total)
                    .arg(kScreenColumns);
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
    const size_t count = std::min(captions.size(), rows.size());
    for (size_t k = 0; k < count; ++k) {
        const bool one = rows[k][column] == 1;
        const bool hidden =
            std::find(hiddenRows.begin(), hiddenRows.end(), static_cast<int>(k)) != hiddenRows.end();
        html += QStringLiteral("<tr><td>%1</td><td>&nbsp;&nbsp;<font color=\"%2\">%3</font></td></tr>")
                    .arg(captions[k].toHtmlEscaped(),
                         (hidden ? schematic::kConcealedInk : one ? schematic::kRed : schematic::kBlue).name(),
                         hidden ? QStringLiteral("?") : one ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return html + QStringLiteral("</table>");
}

namespace {

// The captions another language writes its own way, and the legend line
// that says what each stands for there.
struct Notation {
    const char *caption;
    const char *legend;
};
constexpr Notation kNotations[] = {
    {QT_TRANSLATE_NOOP("TimingDiagram", "ЛС"), QT_TRANSLATE_NOOP("TimingDiagram", "ЛС = линейный сигнал")},
};

// The space under the legend before the client's bottom edge.
constexpr int kLegendMargin = 2;

} // namespace

QString captionText(const char *caption)
{
    for (const Notation &n : kNotations)
        if (qstrcmp(caption, n.caption) == 0)
            return QCoreApplication::translate("TimingDiagram", n.caption);
    return QString::fromUtf8(caption);
}

QString legendOf(std::span<const Caption> captions)
{
    QStringList lines;
    for (const Notation &n : kNotations) {
        const bool used = std::any_of(captions.begin(), captions.end(),
                                      [&](const Caption &c) { return qstrcmp(c.text, n.caption) == 0; });
        if (used && captionText(n.caption) != QString::fromUtf8(n.caption))
            lines << QCoreApplication::translate("TimingDiagram", n.legend);
    }
    return lines.join(QStringLiteral("; "));
}

QRect legendRect(int rowCount, const QString &legend)
{
    const QFontMetrics metrics(fonts::small(9));
    // Below the ruler's numbers, which end some 16 pixels under the last
    // baseline.
    // A label's own size, as a caption's.
    return {QPoint(8, baselineY(rowCount) + 18),
            metrics.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::TextExpandTabs, legend).size()};
}

QSize clientWithLegend(QSize client, std::span<const Caption> captions)
{
    const QString legend = legendOf(captions);
    if (legend.isEmpty())
        return client;
    const int bottom = legendRect(static_cast<int>(captions.size()), legend).bottom() + 1 + kLegendMargin;
    return {client.width(), std::max(client.height(), bottom)};
}

namespace {

// The steps in all when the screen cannot show them all, else 0.
int hiddenTotal(int stepCount) { return stepCount > kScreenColumns ? stepCount : 0; }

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
        paintRuler(painter, countless(rulerUnder(static_cast<int>(d.rows.size()), kCaptionsLeft, hiddenTotal(d.stepCount)), d),
                   Qt::black);
        paintColumns(painter, d.rows, d.stepCount, palette().color(QPalette::Button), kScreenColumns, d.hiddenRows);
    }

private:
    std::function<Data()> data_;
};

} // namespace

View::View(QWidget *client, std::span<const Caption> captions, std::function<Data()> data,
           std::function<void(QPoint)> onMouseMove)
    : QObject(client), client_(client), data_(data), onMouseMove_(std::move(onMouseMove))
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

        auto *label = new QLabel(captionText(c.text), client);
        label->setObjectName(QStringLiteral("Label%1").arg(row));
        label->setFont(fonts::small(9));
        label->setAutoFillBackground(true);
        label->setMargin(0);
        label->move(530, c.y);
        label->adjustSize();
        labels_.push_back(label);
        ++row;
    }
    if (const QString legend = legendOf(captions); !legend.isEmpty()) {
        legend_ = new QLabel(legend, client);
        legend_->setObjectName(QStringLiteral("Legend"));
        legend_->setFont(fonts::small(9));
        legend_->setAutoFillBackground(true);
        legend_->setMargin(0);
        legend_->move(legendRect(static_cast<int>(captions.size()), legend).topLeft());
        legend_->adjustSize();
    }
    columns_ = new ColumnLayer(client, std::move(data));
    columns_->raise();

    client->setMouseTracking(true);
    client->installEventFilter(this);
}

namespace {

// Every recorded column goes into a picture: where they reach the captions,
// the captions move right, keeping the gap they have from the longest word's
// last box, and the baselines and the picture grow.
void widenForEveryColumn(Picture &p)
{
    const int columns = drawnColumns(p.data.stepCount);
    const int gap = kCaptionsLeft - cellAt(1, 72).levelOne.right();
    const int shift = columns > kScreenColumns ? cellAt(1, columns).levelOne.right() + gap - kCaptionsLeft : 0;
    if (shift <= 0)
        return;
    p.size.rwidth() += shift;
    p.captionsLeft += shift;
    for (Picture::Baseline &b : p.baselines)
        b.rect.setWidth(b.rect.width() + shift);
    for (Picture::Text &t : p.captions)
        t.rect.translate(shift, 0);
}

} // namespace

Picture pictureOf(QSize client, std::span<const Caption> captions, Data data, const Colours &colours)
{
    Picture p;
    p.size = client;
    p.face = colours.face;
    p.levelZero = colours.levelZero;
    const QFont font = fonts::small(9);
    const QFontMetrics metrics(font);
    int row = 1;
    for (const Caption &c : captions) {
        p.baselines.push_back({QRect(8, baselineY(row), 540, 1), colours.ink});
        // A label's own size: its text's, no margin.
        const QString text = captionText(c.text);
        const QSize size = metrics.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::TextExpandTabs, text).size();
        p.captions.push_back({QRect(QPoint(kCaptionsLeft, c.y), size), text, font, colours.ink, colours.face});
        ++row;
    }
    if (const QString legend = legendOf(captions); !legend.isEmpty()) {
        p.legend = {legendRect(static_cast<int>(captions.size()), legend), legend, font, colours.ink, colours.face};
        p.size = clientWithLegend(client, captions);
    }
    p.data = data;
    widenForEveryColumn(p);
    return p;
}

Picture View::picture() const
{
    Picture p;
    p.size = client_->size();
    p.face = client_->palette().color(client_->backgroundRole());
    p.levelZero = columns_->palette().color(QPalette::Button);
    for (const QWidget *shape : shapes_)
        p.baselines.push_back({shape->geometry(), shape->palette().color(shape->backgroundRole())});
    for (const QLabel *label : labels_)
        p.captions.push_back({label->geometry(), label->text(), label->font(),
                              label->palette().color(label->foregroundRole()),
                              label->palette().color(label->backgroundRole())});
    if (legend_)
        p.legend = {legend_->geometry(), legend_->text(), legend_->font(),
                    legend_->palette().color(legend_->foregroundRole()),
                    legend_->palette().color(legend_->backgroundRole())};
    p.data = data_();
    widenForEveryColumn(p);
    return p;
}

void View::showReading(QPoint p)
{
    const Data d = data_();
    const int rowCount = static_cast<int>(std::min(d.rows.size(), labels_.size()));
    const int column = columnAt(p, rowCount, d.stepCount);
    if (column == 0) {
        QToolTip::hideText();
        return;
    }
    std::vector<QString> captions;
    for (const QLabel *label : labels_)
        captions.push_back(label->text());
    // The tip stands beside the pointer as tooltips do and goes when the
    // pointer leaves the column's strip; the cells stay as drawn.
    QToolTip::showText(client_->mapToGlobal(p), columnReading(column, captions, d.rows, d.stepsHidden ? 0 : hiddenTotal(d.stepCount), d.hiddenRows, d.stepsHidden),
                       client_, columnStrip(column, rowCount, d.stepCount));
}

bool View::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == client_) {
        switch (event->type()) {
        case QEvent::MouseMove:
            if (onMouseMove_)
                onMouseMove_(static_cast<QMouseEvent *>(event)->position().toPoint());
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            QToolTip::hideText();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace timing_diagram
