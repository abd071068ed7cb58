#include "app/fonts.h"

#include <QStringList>

namespace {
QFont make(const QStringList &families, int pixels)
{
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixels);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}
} // namespace

namespace fonts {
QFont small(int pixels) { return make({"DejaVu Sans Condensed", "Liberation Sans Narrow", "DejaVu Sans"}, pixels); }
QFont sans(int pixels) { return make({"Liberation Sans", "DejaVu Sans"}, pixels); }
QFont serif(int pixels) { return make({"Liberation Serif", "DejaVu Serif"}, pixels); }
} // namespace fonts
