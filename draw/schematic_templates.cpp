/*
 * Builds the fixed drawing data of each chip kind: a size, separator lines and placed texts, in
 * pixels from the chip's top left corner. Small helpers make one text each and tag it with a role,
 * and three larger ones assemble layouts that several chips share. Each public function keeps its
 * template in a function-local static, built on the first call and handed out by const reference
 * ever after, so callers share one object and must copy it before changing any text. The separator
 * heights repeat the template's height by hand, so a resized chip needs both changed.
 */
#include "draw/schematic_templates.h"

namespace schematic::templates {
namespace {

// Each template carries only this bare prefix as its designation, so a chip's number has to be
// supplied outside the template.
const QString kDD = QStringLiteral("DD");

// Decodes UTF-8 because some symbols hold Cyrillic letters, as in "Ст2"; a Latin-1 conversion
// would garble them.
Text symbol(const char *s, int x, int y, TextStyle style = kSmall9)
{
    return {QString::fromUtf8(s), {x, y}, style, Role::Symbol};
}
Text input(const char *s, int x, int y, TextStyle style = kSmall9)
{
    return {QString::fromUtf8(s), {x, y}, style, Role::Input};
}
// Unlike the other helpers this defaults to kSans11, so a chip whose output labels need another
// font must name it in each call, as decoderChip() does.
Text output(const char *s, int x, int y, TextStyle style = kSans11)
{
    return {QString::fromUtf8(s), {x, y}, style, Role::Output};
}
Text designation(int x, int y, TextStyle style = kSmall9) { return {kDD, {x, y}, style, Role::Designation}; }

// A vertical separator line at column x across the whole chip.
QRect column(int x, int height) { return {x, 0, 1, height}; }

// Gates have no separator lines and no pin names, and the height is fixed at 33; only the width,
// the symbol and the two text positions vary.
ChipTemplate gate(int width, const char *sym, TextStyle symStyle, QPoint symAt, QPoint desAt)
{
    return {{width, 33}, {}, {symbol(sym, symAt.x(), symAt.y(), symStyle), designation(desAt.x(), desAt.y())}};
}

// The four-section triggers of the decoder: pin column cut off at 14.
ChipTemplate trigger41x49(const char *sym, int symX, const char *top, int topY, const char *bottom)
{
    return {{41, 49},
            {column(14, 49)},
            {symbol(sym, symX, 8), input(top, 4, topY), input(bottom, 4, 32), designation(17, 32)}};
}

// The output labels follow their separator at a distance of 2: a column at 38 puts them at x = 40,
// one at 41 at x = 43. Everything else stays put, so width and outputColumn must be chosen
// together to leave room for the labels.
ChipTemplate reversibleCounter(int width, int outputColumn)
{
    const int ox = outputColumn + 2;
    return {{width, 97},
            {column(14, 97), column(outputColumn, 97)},
            {symbol("Ст2", 17, 8, kSerif11), input("D1", 1, 6), input("D2", 1, 16), input("D3", 1, 27),
             input("D4", 1, 38), input("C", 2, 48), input("+1", 2, 58), input("-1", 2, 67), input("R", 2, 76),
             output("1", ox, 16), output("2", ox, 40), output("4", ox, 64), designation(17, 79, kSerif9)}};
}

} // namespace

const ChipTemplate &orGateEncoder()
{
    static const ChipTemplate t = gate(25, "1", kSmall9, {10, 6}, {3, 20});
    return t;
}

const ChipTemplate &andGateEncoder()
{
    static const ChipTemplate t = gate(25, "&", kSans11, {9, 5}, {1, 19});
    return t;
}

const ChipTemplate &orGateDecoder()
{
    static const ChipTemplate t = gate(27, "1", kSmall9, {9, 5}, {1, 19});
    return t;
}

const ChipTemplate &andGateDecoder()
{
    static const ChipTemplate t = gate(27, "&", kSans11, {9, 5}, {1, 19});
    return t;
}

const ChipTemplate &generator()
{
    static const ChipTemplate t{{33, 41}, {}, {symbol("G", 13, 6), designation(6, 24)}};
    return t;
}

const ChipTemplate &jkTrigger()
{
    static const ChipTemplate t{{35, 41},
                                {column(12, 41)},
                                {symbol("T", 18, 6), input("J", 4, 3), input("C", 3, 15), input("K", 3, 27),
                                 designation(13, 26)}};
    return t;
}

const ChipTemplate &rsTriggerTall()
{
    static const ChipTemplate t{
        {41, 73}, {column(14, 73)}, {symbol("T", 24, 8), input("S", 4, 11), input("R", 4, 48), designation(17, 56)}};
    return t;
}

// The upper pin is the Cyrillic "С", a different character from the Latin "C" in dTrigger(), so
// comparing pin names across the two finds no match although they look alike.
const ChipTemplate &trigger()
{
    static const ChipTemplate t = trigger41x49("T", 24, "С", 3, "R");
    return t;
}

const ChipTemplate &dTrigger()
{
    static const ChipTemplate t = trigger41x49("T", 24, "D", 3, "C");
    return t;
}

const ChipTemplate &lineTrigger()
{
    static const ChipTemplate t = trigger41x49("ЛT", 22, "S", 3, "R");
    return t;
}

// The upper pin stands at y = 8 here, not 3 as in the other chips of this layout, and the longer
// symbol starts further left, at x = 20 instead of 24.
const ChipTemplate &inhibitTrigger()
{
    static const ChipTemplate t = trigger41x49("Тзп", 20, "S", 8, "R");
    return t;
}

const ChipTemplate &reversibleCounterEncoder()
{
    static const ChipTemplate t = reversibleCounter(51, 38);
    return t;
}

const ChipTemplate &reversibleCounterDecoder()
{
    static const ChipTemplate t = reversibleCounter(53, 41);
    return t;
}

const ChipTemplate &pulseCounter()
{
    static const ChipTemplate t{{51, 73},
                                {column(10, 73), column(38, 73)},
                                {symbol("Ст2", 17, 8, kSerif11), input("C", 2, 8), input("&", 2, 34),
                                 input("R", 2, 54), output("1", 40, 8), output("2", 40, 32), output("4", 40, 54),
                                 designation(13, 55, kSerif9)}};
    return t;
}

// The output labels stand 5 pixels right of their separator, not 2 as in the other counters, and
// 16 apart: 16, 32, 48, 64.
const ChipTemplate &fourBitCounter()
{
    static const ChipTemplate t{{49, 89},
                                {column(11, 89), column(35, 89)},
                                {symbol("Ст2", 16, 8), input("C", 2, 16), input("R", 2, 64), output("1", 40, 16),
                                 output("2", 40, 32), output("4", 40, 48), output("8", 40, 64), designation(12, 72)}};
    return t;
}

const ChipTemplate &registerChip()
{
    static const ChipTemplate t{{50, 113},
                                {column(14, 113), column(37, 113)},
                                {symbol("RG", 17, 8), input("D1", 1, 8), input("D2", 1, 19), input("D3", 1, 30),
                                 input("D4", 1, 42), input("C1", 1, 56), input("V", 3, 69), input("D0", 1, 80),
                                 input("C2", 1, 94), output("0", 40, 16), output("1", 40, 40), output("2", 40, 64),
                                 output("3", 40, 88), designation(15, 96)}};
    return t;
}

// Has a single separator and no output text, so the right part holds just the symbol and the
// designation.
const ChipTemplate &multiplexer()
{
    static const ChipTemplate t{{41, 145},
                                {column(14, 145)},
                                {symbol("MS", 18, 8), input("D0", 1, 9), input("D1", 1, 19), input("D2", 1, 30),
                                 input("D3", 1, 40), input("D4", 1, 50), input("D5", 1, 61), input("D6", 1, 72),
                                 input("D7", 1, 82), input("X0", 1, 96), input("X1", 1, 106), input("X2", 1, 117),
                                 input("VZ", 1, 132), designation(17, 128)}};
    return t;
}

// The outputs are numbered 0 to 7 rather than weighted. Their x shifts from 41 to 40 after "3",
// and "1" alone uses kSerif9, so the eight calls can't be folded into a plain loop.
const ChipTemplate &decoderChip()
{
    static const ChipTemplate t{{54, 107},
                                {column(14, 107), column(38, 107)},
                                {symbol("DC", 19, 8), input("X0", 1, 16), input("X1", 1, 40), input("X2", 1, 64),
                                 input("C", 3, 88), output("0", 41, 6, kSerif11), output("1", 41, 18, kSerif9),
                                 output("2", 41, 30, kSerif11), output("3", 41, 44, kSerif11),
                                 output("4", 40, 56, kSerif11), output("5", 40, 68, kSerif11),
                                 output("6", 40, 80, kSerif11), output("7", 40, 92, kSerif11), designation(15, 88)}};
    return t;
}

// The horizontal line is 19 wide, covering x = 0 to 18, so it just meets the separator at 18. At y
// = 32 it halves the height of 65, leaving 32 rows on either side, and each "&" stands 6 below the
// top of its section: 6 and 32 + 6 = 38.
const ChipTemplate &andOrGate()
{
    // The left column holds two AND sections, parted by a horizontal line
    // across that column only; the right column is the OR.
    static const ChipTemplate t{{44, 65},
                                {column(18, 65), QRect(0, 32, 19, 1)},
                                {symbol("&", 6, 6, kSans11), symbol("&", 6, 38, kSans11), symbol("1", 27, 8),
                                 designation(19, 48)}};
    return t;
}

} // namespace schematic::templates
