#pragma once

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSize>

#include <functional>
#include <memory>

class QPainter;

// A picture drawn by code in logical pixels rather than stored as a bitmap.
// It is painted afresh for the device-pixel ratio it is shown at, so a
// high-density screen gets every edge and glyph at full resolution and never
// an enlarged 1x bitmap. At ratio 1 it is exactly the designed picture.
class DrawnPicture {
public:
    using Paint = std::function<void(QPainter &)>;

    // `ground` fills the picture before painting; a transparent ground leaves
    // the picture see-through wherever nothing is drawn.
    DrawnPicture(QSize size, QColor ground, Paint paint);

    QSize size() const { return size_; }
    // The picture at the given ratio: size() times ratio device pixels,
    // carrying that ratio. Drawn once per ratio.
    QPixmap pixmap(qreal ratio = 1) const;
    // The picture drawn into exactly `pixels` device pixels.
    QPixmap render(QSize pixels) const;

    // An icon that draws the picture at whatever size and ratio it is asked
    // for; `disabled`, if given, is its look on a disabled control.
    QIcon icon() const;
    static QIcon icon(const DrawnPicture &normal, const DrawnPicture &disabled);

private:
    struct Cache;
    QSize size_;
    QColor ground_;
    Paint paint_;
    std::shared_ptr<Cache> cache_;
};

// An image area showing a drawn picture unscaled from its top-left corner and
// cut at the area's edges, painted for the ratio of the screen it is on.
class PictureLabel : public QLabel {
    Q_OBJECT
public:
    PictureLabel(const DrawnPicture &picture, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DrawnPicture picture_;
};
