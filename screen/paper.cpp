/*
 * Lays out text and diagrams from top to bottom on a paged device. The painter is scaled once,
 * when painting begins, so all later measures are in paper units at any resolution. Pieces that go
 * through keep() may open a new page, which resets y and draws the head again; only then is the
 * piece placed at y. Check active() before drawing.
 */
#include "screen/paper.h"

#include "draw/fonts.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>

#include <algorithm>

namespace paper {

void setA4(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
}

QFont font(double points, bool bold)
{
    // Rounds to the nearest whole unit: 10.5 points give 105.
    QFont f = fonts::sans(static_cast<int>(points * kUnitsPerPoint + 0.5));
    f.setBold(bold);
    // Paper has no pixels to snap to: the outlines as designed.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

Pages::Pages(QPagedPaintDevice &device) : device_(device)
{
    if (!painter_.begin(&device))
        return;
    // Device pixels in one paper unit: at 1200 dpi, 1200 / 720, about 1.67.
    const double perUnitX = device.logicalDpiX() / (72.0 * kUnitsPerPoint);
    const double perUnitY = device.logicalDpiY() / (72.0 * kUnitsPerPoint);
    painter_.scale(perUnitX, perUnitY);
    width_ = device.width() / perUnitX;
    height_ = device.height() / perUnitY;
}

Pages::~Pages()
{
    if (painter_.isActive())
        painter_.end();
}

void Pages::newPage()
{
    // The head must fit on one page: a break inside it would come back here and draw it again.
    device_.newPage();
    ++page_;
    y = 0;
    if (head_)
        head_(*this);
}

void Pages::setPageHead(std::function<void(Pages &)> head)
{
    head_ = std::move(head);
    if (head_)
        head_(*this);
}

void Pages::keep(double needed)
{
    // At the top of a page nothing is gained by a break. With a height of 7000, a piece of 200 at
    // y = 6900 moves on.
    if (y > 0 && y + needed > height_)
        newPage();
}

double Pages::textHeight(const QString &text, const QFont &font, double width)
{
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

double Pages::textAt(double x, double width, const QString &text, const QFont &font, const QColor &ink)
{
    const double h = textHeight(text, font, width);
    painter_.save();
    painter_.setFont(font);
    painter_.setPen(ink);
    painter_.drawText(QRectF(x, y, width, h), Qt::TextWordWrap, text);
    painter_.restore();
    return h;
}

void Pages::paragraph(const QString &text, const QFont &font, double after, const QColor &ink)
{
    keep(textHeight(text, font, width_));
    y += textAt(0, width_, text, font, ink) + after;
}

QRectF Pages::diagram(const timing_diagram::Picture &picture, double width)
{
    if (width <= 0)
        width = width_;
    // A picture 800 wide and 300 high, put at a width of 4000, is scaled by 5 and takes 1500 of
    // height.
    const double scale = width / picture.size.width();
    const double h = picture.size.height() * scale;
    keep(h);
    // Taken after keep(), which may have set y anew.
    const QRectF placed(0, y, width, h);
    painter_.save();
    painter_.translate(placed.topLeft());
    painter_.scale(scale, scale);
    painter_.setClipRect(QRect(QPoint(0, 0), picture.size));
    timing_diagram::paintPicture(painter_, picture);
    painter_.restore();
    y += h;
    return placed;
}

void Pages::rule(double after)
{
    painter_.fillRect(QRectF(0, y, width_, 5), Qt::black);
    y += 5 + after;
}

void paintDiagramPage(QPagedPaintDevice &device, const QString &title, const timing_diagram::Picture &picture)
{
    Pages pages(device);
    if (!pages.active())
        return;
    pages.paragraph(title, font(14, true), 120);
    pages.diagram(picture);
}

} // namespace paper
