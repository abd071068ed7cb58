#include "draw/fonts.h"

#include <QGuiApplication>
#include <QStringList>

#include <cmath>

namespace {
// Whether the screens are drawn at a scale that is no whole number (1.5):
// device pixels then fall across the logical ones.
bool fractionalScale()
{
    const double ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return std::abs(ratio - std::round(ratio)) > 1e-6;
}

// Small texts of 8 to 11 px read best as crisp, fully hinted outlines
// without smoothing, the way the classic screen fonts looked; larger texts
// (titles, pictures) keep smoothing. At a fractional scale hinting would fit
// each glyph to the device grid while its place comes from the logical one,
// so letters drift apart inside words: the outlines are then laid out
// unhinted, at their design widths.
QFont make(const QStringList &families, int pixels)
{
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixels);
    f.setHintingPreference(fractionalScale() ? QFont::PreferNoHinting : QFont::PreferFullHinting);
    f.setStyleStrategy(pixels <= 11 ? QFont::NoAntialias : QFont::PreferAntialias);
    return f;
}
} // namespace

namespace fonts {
QFont small(int pixels) { return make({"Liberation Sans", "DejaVu Sans"}, pixels); }
QFont sans(int pixels) { return make({"Liberation Sans", "DejaVu Sans"}, pixels); }
QFont serif(int pixels) { return make({"Liberation Serif", "DejaVu Serif"}, pixels); }

void fitApplicationFont()
{
    if (!fractionalScale())
        return;
    QFont f = QGuiApplication::font();
    f.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(f);
}
} // namespace fonts
