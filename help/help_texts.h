#pragma once

#include <QString>

// The two description pages of the help screens: plain Russian text in hard
// lines, a heading being a line of its own.
namespace helpTexts {
QString encoder();
QString decoder();
} // namespace helpTexts
