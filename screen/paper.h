#pragma once

#include "draw/timing_diagram.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>

class QPagedPaintDevice;

// Pages on paper or in a PDF: drawn in units of a tenth of a point (720 to
// the inch) whatever the device's resolution, top to bottom, a new page
// whenever the next piece does not fit. Text stays text (a PDF reader can
// select and search it), and a timing diagram is drawn by the diagram's own
// picture routine, scaled to the width it is given.
namespace paper {

inline constexpr double kUnitsPerPoint = 10;

// A4 upright with margins of 15 mm: what a PDF of the program is.
void setA4(QPagedPaintDevice &device);

// The program's sans-serif face at a size in points, in paper units.
QFont font(double points, bool bold = false);

class Pages {
public:
    // Begins painting on the device; active() tells whether it could.
    explicit Pages(QPagedPaintDevice &device);
    ~Pages();
    Pages(const Pages &) = delete;
    Pages &operator=(const Pages &) = delete;

    bool active() const { return painter_.isActive(); }
    QPainter &painter() { return painter_; }
    // The width and height within the margins.
    double width() const { return width_; }
    double height() const { return height_; }
    // Where the next piece goes.
    double y = 0;
    int page() const { return page_; }

    void newPage();
    // Draws the head of every page: at once on this page and on each new one,
    // y starting below it.
    void setPageHead(std::function<void(Pages &)> head);
    // Starts a new page unless `needed` fits below y (a piece taller than a
    // page starts at its top anyway).
    void keep(double needed);

    // The height of a text wrapped in `width`.
    static double textHeight(const QString &text, const QFont &font, double width);
    // Draws a text wrapped in `width` at (x, y) without moving y; returns its
    // height.
    double textAt(double x, double width, const QString &text, const QFont &font, const QColor &ink = Qt::black);
    // A paragraph across the width: kept on one page, y moves past it and
    // `after` further.
    void paragraph(const QString &text, const QFont &font, double after = 0, const QColor &ink = Qt::black);

    // A diagram picture scaled to `width` (the page's width when 0) at the
    // left margin, kept on one page; y moves past it. Returns where it went,
    // in paper units of its page.
    QRectF diagram(const timing_diagram::Picture &picture, double width = 0);
    // A thin rule across the width.
    void rule(double after);

private:
    QPagedPaintDevice &device_;
    QPainter painter_;
    double width_ = 0, height_ = 0;
    int page_ = 1;
    std::function<void(Pages &)> head_;
};

// A page of one diagram: its title and the picture across the page.
void paintDiagramPage(QPagedPaintDevice &device, const QString &title, const timing_diagram::Picture &picture);

} // namespace paper
