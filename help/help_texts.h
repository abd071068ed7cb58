#pragma once

#include <QString>

// The two description pages of the help screens: plain text in hard lines,
// a heading being a line of its own, in the program's language.
namespace helpTexts {
QString encoder();
QString decoder();
// "Как работать с программой": the program's keys and tools, paragraphs
// that wrap at the box width, a heading being a line of its own.
QString guide();
} // namespace helpTexts
