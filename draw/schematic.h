#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

// The drawing elements of a circuit schematic, as plain values. A screen
// declares its schematic as one Schematic; one painter (schematic_painter.h)
// draws every element kind the same way, and the net functions
// (schematic_nets.h) read the wiring back from the same declaration.
//
// Coordinates are client pixels. A horizontal segment of length L at (x, y)
// covers the pixels x ... x+L-1 of row y; a vertical one y ... y+L-1 of
// column x.
namespace schematic {

// Colours of the drawing.
inline const QColor kBlack{0, 0, 0};
inline const QColor kBlue{0, 0, 255};
inline const QColor kRed{255, 0, 0};
// A level the lab keeps hidden: a green "?" on pale yellow, as its prediction
// marks are drawn.
inline const QColor kConcealedInk{0, 128, 0};
inline const QColor kConcealedPaper{255, 255, 176};
inline const QColor kMaroon{128, 0, 0};
inline const QColor kPurple{128, 0, 128};
// The net under the pointer: a dark orange, apart from the indicators' red
// and blue and from the maroon bus line numbers.
inline const QColor kLitNet{224, 112, 0};

// The three faces of the texts: a small sans-serif face (pin names, symbols,
// designations, indicators), the ordinary sans-serif face (output weights, the
// "&" symbol, supply marks) and a serif face (the "Ст2" of the counters).
enum class Face { Small, Sans, Serif };

struct TextStyle {
    Face face = Face::Small;
    int pixels = 9;
    QColor colour = kBlack;
    int spacing = 0; // pixels added between letters
};

inline const TextStyle kSmall9{Face::Small, 9};
inline const TextStyle kSmall8{Face::Small, 8};
inline const TextStyle kSans11{Face::Sans, 11};
inline const TextStyle kSerif11{Face::Serif, 11};
inline const TextStyle kSerif9{Face::Serif, 9};

// What a text inside a chip stands for.
enum class Role { Symbol, Input, Output, Designation };

struct Text {
    QString text;
    QPoint at; // top-left corner of the label
    TextStyle style = kSmall9;
    Role role = Role::Symbol;
};

// A straight run of wire (1 px thick) or of a bus line (2 px thick).
struct Segment {
    QPoint at;
    int length = 1;
    bool vertical = false;
    int thickness = 1;

    QRect rect() const
    {
        return vertical ? QRect(at.x(), at.y(), thickness, length) : QRect(at.x(), at.y(), length, thickness);
    }
    QPoint end() const { return vertical ? at + QPoint(0, length - 1) : at + QPoint(length - 1, 0); }
    bool operator==(const Segment &) const = default;
};

// Junction dot: a black disc 4 px across in a 5 x 4 box (its left four
// columns), or in a 6 x 4 box with the disc one pixel to the right.
struct Dot {
    QPoint at;
    bool wide = false;
    QRect rect() const { return {at, QSize(wide ? 6 : 5, 4)}; }
};

// Inversion bubble: a circle outline 5 px across in a 6 x 5 box; the
// background, or a wire, shows through its interior.
struct Bubble {
    QPoint at;
    QRect rect() const { return {at, QSize(6, 5)}; }
};

// Tie bracket: a rectangle outline whose right part lies under a chip; its
// top and bottom edges run into two pins of the chip and join them.
struct Bracket {
    QRect rect;
};

// Supply resistor: an upright outline 5 x 12.
struct Resistor {
    QPoint at;
    QRect rect() const { return {at, QSize(5, 12)}; }
};

// A chip: a raised panel with its separator lines and texts, both relative
// to its top-left corner and clipped to it.
struct Chip {
    QString panel; // "Panel3"
    int number = 0; // 1 for DD1
    QPoint at;
    QSize size;
    std::vector<QRect> separators;
    std::vector<Text> texts;

    QRect rect() const { return {at, size}; }
    QString designation() const { return QStringLiteral("DD%1").arg(number); }
    // The label of a pin name (inputs) or output weight (outputs), in client
    // coordinates.
    std::optional<Text> pin(Role side, const QString &name) const;
};

// A chip drawn from a template: size, separator lines and every text with its
// place and font by role. A chip takes a template's texts and may move them.
struct ChipTemplate {
    QSize size;
    std::vector<QRect> separators;
    std::vector<Text> texts; // the designation's text is "DD"

    // The chip numbered `number` at `at`, drawn from this template.
    Chip place(const QString &panel, int number, QPoint at) const;
};

// Moves a chip's texts of the given role (in order) to new places.
Chip &moveTexts(Chip &chip, Role role, const std::vector<QPoint> &places);

// Where a wire meets something: the pixel just outside a chip's edge in line
// with a pin, the free end of a supply resistor's wire, the edge of the screen.
struct Terminal {
    QPoint pixel;
    int chip = 0;           // DD number of the chip whose pin this is, 0 if none
    Role side = Role::Input; // Input: left edge; Output: right edge
    QString pin;            // pin name or output weight, empty for unnamed pins
};

// One net of the connection table: every terminal that it joins.
struct Connection {
    QString what;
    std::vector<Terminal> ends;
};

// A text standing on the screen itself, opaque, sized to its text. The size
// is declared, as the text measures in its face, so what a label covers (on
// the screen and under the pointer) never depends on the fonts installed.
struct Label {
    QString name; // "Label105"
    Text text;
    QSize size;

    QRect rect() const { return {text.at, size}; }
};

// Supply mark "+" beside the free end of a supply resistor (or a pulled-up
// input), in the given face.
Label supplyMark(const QString &name, QPoint at, const TextStyle &style = kSans11);

// Caption of an information bit: a purple "a" and, 6 px right of and 9 px
// below its top-left corner, the smaller subscript digit.
std::vector<Label> inputBitCaption(const QString &letterName, const QString &digitName, QPoint at,
                                   const QString &digit);

// Bus line number: a maroon digit beside a wire that joins or leaves a bus.
Label busLineNumber(const QString &name, QPoint at, const QString &digit);

// A bus line: a chain of 2 px segments that carries several signals at once.
// It joins nothing by itself; each signal leaves it where a wire meets it.
struct BusLine {
    QString name; // "A"
    std::vector<Segment> segments;
};

// Where a wire joins a bus line for one of its signals: the pixel that the
// wire and the bus share. The same bus and signal at two joints join the two
// wires into one net. `number` names the bus line number standing beside the
// joint, empty where the joint carries none.
struct BusJoint {
    QString bus;
    int signal = 0;
    QPoint pixel;
    QString number;
};

// A node's indicator: the label, where it stands, and the node of the
// circuit it shows (the circuit's own number; kNoNode for an indicator that
// shows a chip that is not modelled and always reads "0").
inline constexpr int kNoNode = -1;
struct IndicatorPlace {
    int label; // 87 for Label87
    QPoint at;
    int node = kNoNode;
};

// A chip's role in its circuit, in a sentence or two, told when the pointer
// rests on the chip.
struct ChipRole {
    int chip = 0; // 11 for DD11
    QString text; // in Russian; told translated (context "SchematicTooltips")
};

// The name of a signal told when the pointer rests on its net, by the
// connection that carries it: for signals that no chip output drives (the
// line coming in, a supply, an information bit), or to say more than the
// chip output would. A supply's level is fixed by the drawing.
struct SignalName {
    QString connection; // Connection::what
    QString text;       // in Russian; told translated (context "SchematicTooltips")
    std::optional<int> level;
};

struct Schematic {
    std::vector<Chip> chips;
    std::vector<Segment> wires; // 1 px wires
    std::vector<BusLine> buses;
    std::vector<BusJoint> joints;
    std::vector<Dot> dots;
    std::vector<Bubble> bubbles;
    std::vector<Bracket> brackets;
    std::vector<Resistor> resistors;
    std::vector<Label> labels;
    std::vector<IndicatorPlace> indicators;
    std::vector<Connection> connections;
    // What the pointer reads on the drawing: every chip's role, and the
    // names of the signals given by name rather than by their source.
    std::vector<ChipRole> roles;
    std::vector<SignalName> signalNames;

    const Chip *chip(int number) const;
    const Label *label(const QString &name) const;
    const BusLine *bus(const QString &name) const;
    const Connection *connection(const QString &what) const;
    const ChipRole *role(int chip) const;
    const SignalName *signalName(const QString &connection) const;
};

// Builds a chain of wire segments through the given corners: each pair of
// consecutive points, which share a row or a column, gives one segment that
// covers both of them.
std::vector<Segment> route(std::initializer_list<QPoint> corners, int thickness = 1);

// Indicator box: 5 x 11 for "0", 3 x 11 for "1".
QSize indicatorSize(int level);

} // namespace schematic
