#pragma once

#include <QString>

// The two description pages of the help screens: plain text in hard lines,
// a heading being a line of its own, in the program's language.
namespace helpTexts {
QString encoder();
QString decoder();
} // namespace helpTexts
