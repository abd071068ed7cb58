#include "draw/fonts.h"

#include <QStringList>

namespace {
// Small texts of 8 to 11 px read best as crisp, fully hinted outlines
// without smoothing, the way the classic screen fonts looked; larger texts
// (titles, pictures) keep smoothing.
QFont make(const QStringList &families, int pixels)
{
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixels);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(pixels <= 11 ? QFont::NoAntialias : QFont::PreferAntialias);
    return f;
}
} // namespace

namespace fonts {
QFont small(int pixels) { return make({"Liberation Sans", "DejaVu Sans"}, pixels); }
QFont sans(int pixels) { return make({"Liberation Sans", "DejaVu Sans"}, pixels); }
QFont serif(int pixels) { return make({"Liberation Serif", "DejaVu Serif"}, pixels); }
} // namespace fonts
