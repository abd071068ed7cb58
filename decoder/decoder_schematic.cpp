#include "decoder/decoder_schematic.h"

#include "draw/schematic_templates.h"
#include "model/decoder_circuit.h"
#include "decoder/decoder_tooltips.h"

using namespace schematic;

namespace {

constexpr int node(DecoderCircuit::Node n) { return static_cast<int>(n); }

std::vector<Chip> chips()
{
    namespace t = templates;
    // Main memory triggers DD10 and DD11 set their two-digit designation a
    // pixel further left.
    Chip dd10 = t::dTrigger().place("Panel22", 10, {490, 136});
    moveTexts(dd10, Role::Designation, {{16, 32}});
    Chip dd11 = t::dTrigger().place("Panel23", 11, {490, 200});
    moveTexts(dd11, Role::Designation, {{16, 32}});
    return {
        t::lineTrigger().place("Panel8", 12, {16, 112}),
        t::generator().place("Panel6", 20, {24, 248}),
        t::andGateDecoder().place("Panel10", 35, {32, 200}),
        t::pulseCounter().place("Panel1", 18, {81, 208}),
        t::decoderChip().place("Panel3", 17, {168, 176}),
        t::reversibleCounterDecoder().place("Panel32", 14, {233, 88}),
        t::decoderChip().place("Panel4", 15, {312, 88}),
        t::andGateDecoder().place("Panel12", 34, {184, 104}),
        t::andGateDecoder().place("Panel28", 25, {40, 32}),
        t::andGateDecoder().place("Panel29", 27, {96, 32}),
        t::andGateDecoder().place("Panel30", 29, {152, 32}),
        t::trigger().place("Panel13", 1, {216, 16}),
        t::trigger().place("Panel14", 2, {272, 16}),
        t::trigger().place("Panel15", 3, {328, 16}),
        t::decoderChip().place("Panel2", 13, {91, 88}),
        t::andGateDecoder().place("Panel9", 31, {248, 208}),
        t::andGateDecoder().place("Panel11", 32, {288, 208}),
        t::inhibitTrigger().place("Panel7", 16, {332, 208}),
        t::andGateDecoder().place("Panel31", 33, {288, 248}),
        t::orGateDecoder().place("Panel24", 21, {392, 32}),
        t::orGateDecoder().place("Panel25", 22, {392, 80}),
        t::orGateDecoder().place("Panel26", 23, {392, 144}),
        t::orGateDecoder().place("Panel27", 24, {392, 208}),
        t::trigger().place("Panel16", 4, {434, 16}),
        t::trigger().place("Panel17", 5, {434, 72}),
        t::trigger().place("Panel18", 6, {434, 136}),
        t::trigger().place("Panel19", 7, {434, 200}),
        t::dTrigger().place("Panel20", 8, {490, 16}),
        t::dTrigger().place("Panel21", 9, {490, 72}),
        dd10,
        dd11,
    };
}

// Bus A takes the distributor's number from DD14 to the syndrome gates, bus
// B the syndrome from DD1 to DD3 to the error position decoder DD13, bus C
// that decoder's outputs to the OR gates of the buffer.
std::vector<BusLine> buses()
{
    auto v = [](int x, int y, int h) { return Segment{{x, y}, h, true, 2}; };
    auto h = [](int x, int y, int w) { return Segment{{x, y}, w, false, 2}; };
    return {
        {"A", {v(296, 80, 79), h(24, 80, 273), v(24, 16, 65), h(24, 16, 121)}},
        {"B", {h(80, 72, 293), v(80, 72, 87)}},
        {"C", {v(152, 136, 153), h(152, 288, 233), v(384, 56, 233)}},
    };
}

std::vector<Label> labels()
{
    std::vector<Label> out{supplyMark("Label209", {215, 144}, kSerif11)};
    const struct {
        int label;
        QPoint at;
        const char *digit;
    } numbers[] = {
        {198, {300, 100}, "1"}, {199, {300, 122}, "2"}, {200, {300, 145}, "3"}, // DD14 onto bus A
        {201, {36, 18}, "1"},   {202, {92, 18}, "2"},   {203, {146, 18}, "3"},  // bus A to DD25, DD27, DD29
        {204, {316, 74}, "2"},  {205, {364, 74}, "3"},                          // DD2, DD3 onto bus B
        {206, {84, 96}, "1"},   {207, {84, 122}, "2"},  {208, {84, 146}, "3"},  // bus B to DD13
        {190, {156, 134}, "1"}, {191, {156, 154}, "2"}, {192, {156, 168}, "3"}, // DD13 onto bus C
        {193, {156, 180}, "4"},
        {194, {386, 45}, "1"},  {195, {386, 92}, "2"},  {196, {386, 154}, "3"}, // bus C to DD21 ... DD24
        {197, {386, 220}, "4"},
    };
    for (const auto &n : numbers)
        out.push_back(busLineNumber(QStringLiteral("Label%1").arg(n.label), n.at, QString::fromLatin1(n.digit)));
    return out;
}

BusJoint joint(const char *bus, int signal, QPoint pixel, int label = 0)
{
    return {QString::fromLatin1(bus), signal, pixel, label ? QStringLiteral("Label%1").arg(label) : QString()};
}

std::vector<BusJoint> joints()
{
    return {
        joint("A", 1, {296, 112}, 198), joint("A", 2, {296, 135}, 199), joint("A", 3, {296, 158}, 200),
        joint("A", 1, {33, 17}, 201),   joint("A", 2, {89, 17}, 202),   joint("A", 3, {143, 17}, 203),
        joint("B", 1, {259, 72}),       joint("B", 2, {315, 72}, 204),  joint("B", 3, {370, 72}, 205),
        joint("B", 1, {81, 110}, 206),  joint("B", 2, {81, 134}, 207),  joint("B", 3, {81, 158}, 208),
        joint("C", 1, {152, 136}, 190), joint("C", 2, {152, 161}, 191), joint("C", 3, {152, 173}, 192),
        joint("C", 4, {152, 186}, 193), joint("C", 1, {384, 57}, 194),  joint("C", 2, {384, 90}, 195),
        joint("C", 3, {384, 150}, 196), joint("C", 4, {384, 232}, 197),
    };
}

// Rows of the buffer and the main memory, top to bottom: the OR gates'
// outputs, the buffer's inputs "С" (level with the main memory's inputs
// "D"), the buffer's outputs and the main memory's outputs.
constexpr int kOrOut[] = {42, 96, 160, 222}, kBufferIn[] = {25, 81, 145, 209}, kBufferOut[] = {38, 94, 158, 222},
              kMemoryOut[] = {46, 102, 166, 230};

void add(std::vector<Segment> &to, const std::vector<Segment> &from) { to.insert(to.end(), from.begin(), from.end()); }

std::vector<Segment> wires()
{
    std::vector<Segment> w;
    // The line into DD12, DD12 to the gate DD35 and, inverted, to the pulse
    // counter's bracket and DD34.
    add(w, route({{0, 120}, {15, 120}}));
    add(w, route({{57, 120}, {66, 120}, {66, 192}, {28, 192}, {28, 208}, {31, 208}}));
    add(w, route({{57, 148}, {74, 148}}));
    add(w, route({{74, 85}, {74, 257}, {76, 257}}));
    add(w, route({{74, 85}, {180, 85}, {180, 120}, {183, 120}}));
    // Generator G into DD35, inverted G to the strobe of DD17.
    add(w, route({{57, 255}, {64, 255}, {64, 241}, {22, 241}, {22, 224}, {31, 224}}));
    add(w, route({{57, 274}, {66, 274}, {66, 284}, {160, 284}, {160, 269}, {167, 269}}));
    add(w, route({{59, 220}, {80, 220}}));
    // Pulse counter DD18 into the pulse-feature decoder DD17.
    add(w, route({{132, 222}, {139, 222}, {139, 201}, {167, 201}}));
    add(w, route({{132, 246}, {143, 246}, {143, 224}, {167, 224}}));
    add(w, route({{132, 268}, {147, 268}, {147, 248}, {167, 248}}));

    // DD17 output 2, the long pulse: DD15's strobe and the three syndrome
    // gates, past DD34 and across buses A and B.
    add(w, route({{222, 214}, {230, 214}, {230, 192}, {225, 192}, {225, 172}, {176, 172}, {176, 68}, {36, 68},
                  {36, 56}, {39, 56}}));
    add(w, route({{92, 68}, {92, 56}, {95, 56}}));
    add(w, route({{148, 68}, {148, 56}, {151, 56}}));
    add(w, route({{230, 200}, {304, 200}, {304, 182}, {311, 182}}));
    // DD17 output 4 to DD32.
    add(w, route({{222, 237}, {232, 237}, {232, 242}, {281, 242}, {281, 232}, {287, 232}}));
    // DD17 output 5: DD33, the reset of DD14 and the strobe of DD13.
    add(w, route({{222, 250}, {236, 250}}));
    add(w, route({{287, 256}, {236, 256}, {236, 188}, {229, 188}, {229, 168}}));
    add(w, route({{232, 168}, {164, 168}, {164, 197}, {86, 197}, {86, 182}, {90, 182}}));
    // DD17 output 6, the general reset: DD16, the buffer DD4 ... DD7 and the
    // syndrome triggers DD1 ... DD3 under their row.
    add(w, route({{222, 263}, {240, 263}, {240, 246}, {331, 246}}));
    add(w, route({{322, 246}, {322, 260}, {430, 260}, {430, 54}, {433, 54}}));
    for (int y : {110, 174, 238})
        add(w, route({{430, y}, {433, y}}));
    add(w, route({{430, 68}, {206, 68}, {206, 54}, {215, 54}}));
    add(w, route({{266, 68}, {266, 54}, {271, 54}}));
    add(w, route({{321, 68}, {321, 54}, {327, 54}}));

    // Distributor: DD34 into the subtracting input of DD14, the supply into
    // its adding input, its outputs across bus A to DD15.
    add(w, route({{211, 120}, {219, 120}, {219, 139}, {212, 139}, {212, 161}, {232, 161}}));
    add(w, route({{221, 152}, {232, 152}}));
    for (int y : {112, 135, 158})
        add(w, route({{286, y}, {311, y}}));
    // Bus A down to the syndrome gates.
    add(w, route({{33, 17}, {33, 40}, {39, 40}}));
    add(w, route({{89, 17}, {89, 40}, {95, 40}}));
    add(w, route({{143, 17}, {143, 40}, {151, 40}}));
    // Syndrome gates over the top to the counting triggers DD1 ... DD3.
    add(w, route({{67, 43}, {77, 43}, {77, 12}, {210, 12}, {210, 25}, {215, 25}}));
    add(w, route({{123, 43}, {130, 43}, {130, 7}, {268, 7}, {268, 25}, {271, 25}}));
    add(w, route({{179, 43}, {186, 43}, {186, 2}, {324, 2}, {324, 25}, {327, 25}}));
    // Syndrome triggers onto bus B, bus B into DD13, DD13 onto bus C.
    add(w, route({{257, 41}, {259, 41}, {259, 72}}));
    add(w, route({{313, 41}, {315, 41}, {315, 72}}));
    add(w, route({{369, 41}, {370, 41}, {370, 72}}));
    for (int y : {110, 134, 158})
        add(w, route({{81, y}, {90, y}}));
    for (int y : {136, 161, 173, 186})
        add(w, route({{145, y}, {152, y}}));

    // DD15 output 0 to DD31 and DD33, round the right of DD15.
    add(w, route({{366, 101}, {380, 101}, {380, 204}, {244, 204}, {244, 264}, {287, 264}}));
    add(w, route({{244, 224}, {247, 224}}));
    // DD15 outputs 3, 5, 6, 7 and bus C into the OR gates.
    add(w, route({{366, 140}, {374, 140}, {374, 42}, {391, 42}}));
    add(w, route({{366, 163}, {377, 163}, {377, 106}, {391, 106}}));
    add(w, route({{366, 176}, {374, 176}, {374, 168}, {391, 168}}));
    add(w, route({{366, 188}, {376, 188}, {376, 216}, {391, 216}}));
    for (int y : {57, 90, 150, 232})
        add(w, route({{384, y}, {391, y}}));
    // Write inhibit: DD31, DD32, DD16 and the write strobe DD33.
    add(w, route({{275, 220}, {287, 220}}));
    add(w, route({{315, 224}, {331, 224}}));
    add(w, route({{373, 244}, {380, 244}, {380, 284}, {283, 284}, {283, 274}, {287, 274}}));
    add(w, route({{315, 265}, {486, 265}, {486, 54}, {489, 54}}));
    for (int y : {110, 174, 238})
        add(w, route({{486, y}, {489, y}}));
    // OR gates into the buffer, buffer into main memory, main memory out.
    for (int i = 0; i < 4; ++i) {
        add(w, route({{419, kOrOut[i]}, {425, kOrOut[i]}, {425, kBufferIn[i]}, {433, kBufferIn[i]}}));
        add(w, route({{475, kBufferOut[i]}, {480, kBufferOut[i]}, {480, kBufferIn[i]}, {489, kBufferIn[i]}}));
        add(w, route({{531, kMemoryOut[i]}, {549, kMemoryOut[i]}}));
    }
    return w;
}

// A junction dot on the junction of a vertical wire at column x and a
// horizontal one at row y.
Dot dot(int x, int y) { return {{x - 2, y - 2}}; }

std::vector<Dot> dots()
{
    return {
        dot(74, 148), dot(76, 257),                                               // inverted line
        dot(92, 68), dot(148, 68), dot(230, 200),                                 // DD17 output 2
        dot(236, 250), dot(229, 168),                                             // DD17 output 5
        dot(322, 246), dot(430, 68), dot(266, 68), dot(321, 68), dot(430, 110),   // DD17 output 6
        dot(430, 174), dot(430, 238),
        dot(244, 224),                                                            // DD15 output 0
        dot(486, 110), dot(486, 174), dot(486, 238),                              // write strobe
    };
}

Terminal in(int chip, QPoint pixel, const char *pin = "")
{
    return {pixel, chip, Role::Input, QString::fromUtf8(pin)};
}
Terminal out(int chip, QPoint pixel, const char *pin = "")
{
    return {pixel, chip, Role::Output, QString::fromUtf8(pin)};
}
Terminal at(QPoint pixel) { return {pixel, 0, Role::Input, {}}; }

// The model's connections, each one net (through the bus lines where it
// runs on one), with every terminal it joins.
std::vector<Connection> connections()
{
    std::vector<Connection> c{
        {"line", {at({0, 120}), in(12, {15, 120}, "S")}},
        {"DD12", {out(12, {57, 120}), in(35, {31, 208})}},
        {"DD12 inverted", {out(12, {57, 148}), in(18, {80, 248}, "&"), in(18, {80, 266}, "R"), in(34, {183, 120})}},
        {"G", {out(20, {57, 255}), in(35, {31, 224})}},
        {"inverted G", {out(20, {57, 274}), in(17, {167, 269}, "C")}},
        {"DD35", {out(35, {59, 220}), in(18, {80, 220}, "C")}},
        {"DD18 output 1", {out(18, {132, 222}, "1"), in(17, {167, 201}, "X0")}},
        {"DD18 output 2", {out(18, {132, 246}, "2"), in(17, {167, 224}, "X1")}},
        {"DD18 output 4", {out(18, {132, 268}, "4"), in(17, {167, 248}, "X2")}},
        {"DD17 output 2", {out(17, {222, 214}, "2"), in(15, {311, 182}, "C"), in(25, {39, 56}), in(27, {95, 56}),
                           in(29, {151, 56})}},
        {"DD17 output 4", {out(17, {222, 237}, "4"), in(32, {287, 232})}},
        {"DD17 output 5", {out(17, {222, 250}, "5"), in(13, {90, 182}, "C"), in(14, {232, 168}, "R"),
                           in(33, {287, 256})}},
        {"DD17 output 6", {out(17, {222, 263}, "6"), in(1, {215, 54}, "R"), in(2, {271, 54}, "R"),
                           in(3, {327, 54}, "R"), in(4, {433, 54}, "R"), in(5, {433, 110}, "R"),
                           in(6, {433, 174}, "R"), in(7, {433, 238}, "R"), in(16, {331, 246}, "R")}},
        {"DD34", {out(34, {211, 120}), in(14, {232, 161}, "-1")}},
        {"supply", {at({221, 152}), in(14, {232, 152}, "+1")}},
        {"DD14 output 1", {out(14, {286, 112}, "1"), in(15, {311, 112}, "X0"), in(25, {39, 40})}},
        {"DD14 output 2", {out(14, {286, 135}, "2"), in(15, {311, 135}, "X1"), in(27, {95, 40})}},
        {"DD14 output 4", {out(14, {286, 158}, "4"), in(15, {311, 158}, "X2"), in(29, {151, 40})}},
        {"DD15 output 0", {out(15, {366, 101}, "0"), in(31, {247, 224}), in(33, {287, 264})}},
        {"DD15 output 3", {out(15, {366, 140}, "3"), in(21, {391, 42})}},
        {"DD15 output 5", {out(15, {366, 163}, "5"), in(22, {391, 106})}},
        {"DD15 output 6", {out(15, {366, 176}, "6"), in(23, {391, 168})}},
        {"DD15 output 7", {out(15, {366, 188}, "7"), in(24, {391, 216})}},
        {"DD25", {out(25, {67, 43}), in(1, {215, 25}, "С")}},
        {"DD27", {out(27, {123, 43}), in(2, {271, 25}, "С")}},
        {"DD29", {out(29, {179, 43}), in(3, {327, 25}, "С")}},
        {"DD1", {out(1, {257, 41}), in(13, {90, 110}, "X0")}},
        {"DD2", {out(2, {313, 41}), in(13, {90, 134}, "X1")}},
        {"DD3", {out(3, {369, 41}), in(13, {90, 158}, "X2")}},
        {"DD13 output 3", {out(13, {145, 136}, "3"), in(21, {391, 57})}},
        {"DD13 output 5", {out(13, {145, 161}, "5"), in(22, {391, 90})}},
        {"DD13 output 6", {out(13, {145, 173}, "6"), in(23, {391, 150})}},
        {"DD13 output 7", {out(13, {145, 186}, "7"), in(24, {391, 232})}},
        {"DD31", {out(31, {275, 220}), in(32, {287, 220})}},
        {"DD32", {out(32, {315, 224}), in(16, {331, 224}, "S")}},
        {"DD16", {out(16, {373, 244}), in(33, {287, 274})}},
        {"DD33", {out(33, {315, 265}), in(8, {489, 54}, "C"), in(9, {489, 110}, "C"), in(10, {489, 174}, "C"),
                  in(11, {489, 238}, "C")}},
    };
    for (int i = 0; i < 4; ++i) {
        const auto name = [](int chip) { return QStringLiteral("DD%1").arg(chip); };
        c.push_back({name(21 + i), {out(21 + i, {419, kOrOut[i]}), in(4 + i, {433, kBufferIn[i]}, "С")}});
        c.push_back({name(4 + i), {out(4 + i, {475, kBufferOut[i]}), in(8 + i, {489, kBufferIn[i]}, "D")}});
        c.push_back({name(8 + i), {out(8 + i, {531, kMemoryOut[i]}), at({549, kMemoryOut[i]})}});
    }
    return c;
}

Schematic build()
{
    Schematic s;
    s.chips = chips();
    s.buses = buses();
    s.joints = joints();
    s.labels = labels();
    s.wires = wires();
    s.connections = connections();
    s.roles = decoderChipRoles();
    s.signalNames = decoderSignalNames();
    s.dots = dots();
    s.bubbles = {{{57, 146}}, {{57, 272}}, {{163, 267}}, {{211, 118}}, {{228, 150}},
                 {{275, 218}}, {{315, 222}}, {{326, 222}}, {{326, 244}}, {{373, 242}}};
    s.brackets = {{{76, 248, 17, 19}}};
    // Every indicator beside the node it shows.
    using N = DecoderCircuit::Node;
    s.indicators = {
        {189, {10, 122}, node(N::dd12Out)},
        {137, {57, 122}, node(N::dd12Out)},
        {138, {57, 151}, node(N::dd12OutInverted)},
        {135, {58, 257}, node(N::gOut)},
        {136, {58, 277}, node(N::gOutInverted)},
        {141, {60, 205}, node(N::dd35Out)},
        {147, {133, 210}, node(N::dd18Out1)},
        {148, {133, 234}, node(N::dd18Out2)},
        {149, {133, 256}, node(N::dd18Out4)},
        {150, {223, 203}, node(N::dd17Out2)},
        {151, {223, 226}, node(N::dd17Out4)},
        {152, {223, 239}, node(N::dd17Out5)},
        {153, {223, 251}, node(N::dd17Out6)},
        {154, {287, 100}, node(N::dd14Out1)},
        {155, {287, 123}, node(N::dd14Out2)},
        {156, {287, 147}, node(N::dd14Out4)},
        // DD34 is not modelled: its indicator always reads "0".
        {157, {212, 106}, kNoNode},
        {158, {367, 89}, node(N::dd15Out0)},
        {159, {367, 129}, node(N::dd15Out3)},
        {160, {367, 152}, node(N::dd15Out5)},
        {161, {367, 165}, node(N::dd15Out6)},
        {162, {367, 177}, node(N::dd15Out7)},
        {163, {68, 45}, node(N::dd25Out)},
        {164, {124, 45}, node(N::dd27Out)},
        {165, {180, 45}, node(N::dd29Out)},
        {166, {257, 29}, node(N::dd1Out)},
        {167, {313, 29}, node(N::dd2Out)},
        {168, {370, 29}, node(N::dd3Out)},
        {169, {146, 125}, node(N::dd13Out3)},
        {170, {145, 149}, node(N::dd13Out5)},
        {171, {145, 162}, node(N::dd13Out6)},
        {172, {145, 174}, node(N::dd13Out7)},
        {173, {279, 208}, node(N::dd31Out)},
        {174, {316, 210}, node(N::dd32Out)},
        {175, {376, 231}, node(N::dd16Out)},
        {176, {316, 252}, node(N::dd33Out)},
        {177, {420, 44}, node(N::dd21Out)},
        {178, {420, 98}, node(N::dd22Out)},
        {179, {420, 162}, node(N::dd23Out)},
        {180, {420, 224}, node(N::dd24Out)},
        {181, {476, 40}, node(N::dd4Out)},
        {182, {476, 96}, node(N::dd5Out)},
        {183, {476, 160}, node(N::dd6Out)},
        {184, {476, 224}, node(N::dd7Out)},
        {185, {532, 34}, node(N::dd8Out)},
        {186, {532, 90}, node(N::dd9Out)},
        {187, {532, 154}, node(N::dd10Out)},
        {188, {532, 218}, node(N::dd11Out)},
    };
    return s;
}

} // namespace

const Schematic &decoderSchematic()
{
    static const Schematic s = build();
    return s;
}
