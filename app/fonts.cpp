#include "app/fonts.h"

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
QFont small(int pixels)
{
    // The small face of pin names and indicators sets its letters half a
    // pixel closer, so that a designation like "DD17" fits its chip column.
    QFont f = make({"Liberation Sans", "DejaVu Sans"}, pixels);
    f.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    return f;
}
QFont sans(int pixels) { return make({"Liberation Sans", "DejaVu Sans"}, pixels); }
QFont serif(int pixels) { return make({"Liberation Serif", "DejaVu Serif"}, pixels); }
} // namespace fonts
