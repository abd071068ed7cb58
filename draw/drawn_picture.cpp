/*
 * Turns a paint function into pixmaps of whatever pixel size is asked for and keeps each result.
 * Labels, icons and direct calls all end in render(), which draws at device resolution; the
 * callers that know a ratio then stamp it on their own copy. The label and the icon engine take
 * that ratio from the surface being painted.
 */
#include "draw/drawn_picture.h"

#include <QIconEngine>
#include <QPaintEngine>
#include <QPainter>

#include <map>
#include <optional>
#include <utility>

// Keyed by device pixels alone, so a 20 x 10 picture at ratio 2 and a request for 40 x 20 share
// one entry. Copies of a DrawnPicture share the cache too, and nothing is evicted.
struct DrawnPicture::Cache {
    std::map<std::pair<int, int>, QPixmap> byPixels;
};

DrawnPicture::DrawnPicture(QSize size, QColor ground, Paint paint)
    : size_(size), ground_(ground), paint_(std::move(paint)), cache_(std::make_shared<Cache>())
{
}

QPixmap DrawnPicture::render(QSize pixels) const
{
    QPixmap &pm = cache_->byPixels[{pixels.width(), pixels.height()}];
    // The lookup inserts a null pixmap for a new size, which marks it as not drawn yet.
    if (pm.isNull()) {
        pm = QPixmap(pixels);
        pm.fill(ground_);
        QPainter p(&pm);
        // Each axis has its own factor, because rounding or an icon's shape can change the
        // proportions: 5 px at ratio 1.5 becomes 8 px, a factor of 1.6.
        if (pixels != size_)
            p.scale(qreal(pixels.width()) / size_.width(), qreal(pixels.height()) / size_.height());
        paint_(p);
    }
    return pm;
}

QPixmap DrawnPicture::pixmap(qreal ratio) const
{
    QPixmap pm = render((QSizeF(size_) * ratio).toSize());
    // Set on the returned copy, which detaches from the cached pixmap and leaves that one free of
    // any ratio.
    pm.setDevicePixelRatio(ratio);
    return pm;
}

namespace {

// The ratio of what a painter actually paints on: for a widget that is the
// backing store of its window, or the image it is rendered into.
qreal targetRatio(QPainter &p)
{
    const QPaintDevice *target = p.paintEngine() ? p.paintEngine()->paintDevice() : p.device();
    return target ? target->devicePixelRatioF() : 1;
}

// Hands the icon machinery a freshly drawn pixmap for every size and ratio.
class DrawnIconEngine : public QIconEngine {
public:
    DrawnIconEngine(DrawnPicture normal, std::optional<DrawnPicture> disabled)
        : normal_(std::move(normal)), disabled_(std::move(disabled))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal ratio = targetRatio(*painter);
        QPixmap pm = look(mode).render((QSizeF(rect.size()) * ratio).toSize());
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), pm);
    }

    // Asked at ratio 1 for a size in logical pixels...
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override { return look(mode).render(size); }

    // ...and above it for a size already in device pixels.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal) override
    {
        return look(mode).render(size);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {normal_.size()}; }
    QString key() const override { return QStringLiteral("DrawnPicture"); }
    QIconEngine *clone() const override { return new DrawnIconEngine(normal_, disabled_); }

private:
    // Active and selected controls get the normal look, and so do disabled ones when no disabled
    // picture was given.
    const DrawnPicture &look(QIcon::Mode mode) const
    {
        return mode == QIcon::Disabled && disabled_ ? *disabled_ : normal_;
    }

    DrawnPicture normal_;
    std::optional<DrawnPicture> disabled_;
};

} // namespace

QIcon DrawnPicture::icon() const { return QIcon(new DrawnIconEngine(*this, std::nullopt)); }

QIcon DrawnPicture::icon(const DrawnPicture &normal, const DrawnPicture &disabled)
{
    return QIcon(new DrawnIconEngine(normal, disabled));
}

PictureLabel::PictureLabel(const DrawnPicture &picture, QWidget *parent) : QLabel(parent), picture_(picture)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Gives QLabel its size hint; paintEvent draws from picture_ instead.
    setPixmap(picture_.pixmap());
}

void PictureLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(contentsRect().topLeft(), picture_.pixmap(targetRatio(p)));
}
