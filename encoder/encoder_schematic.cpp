#include "encoder/encoder_schematic.h"

#include "draw/schematic_templates.h"
#include "model/encoder_circuit.h"
#include "encoder/encoder_tooltips.h"

using namespace schematic;

namespace {

constexpr int node(EncoderCircuit::Node n) { return static_cast<int>(n); }

std::vector<Chip> chips()
{
    namespace t = templates;
    Chip dd18 = t::orGateEncoder().place("Panel7", 18, {272, 83});
    moveTexts(dd18, Role::Symbol, {{10, 5}});
    moveTexts(dd18, Role::Designation, {{1, 21}});
    Chip dd14 = t::orGateEncoder().place("Panel2", 14, {344, 176});
    moveTexts(dd14, Role::Symbol, {{10, 3}});
    moveTexts(dd14, Role::Designation, {{2, 17}});
    return {
        t::generator().place("Panel1", 10, {336, 8}),
        t::orGateEncoder().place("Panel14", 5, {272, 8}),
        t::reversibleCounterEncoder().place("Panel3", 1, {49, 16}),
        t::jkTrigger().place("Panel5", 6, {144, 32}),
        t::jkTrigger().place("Panel12", 7, {144, 80}),
        t::jkTrigger().place("Panel6", 8, {144, 128}),
        t::multiplexer().place("Panel4", 9, {216, 32}),
        t::registerChip().place("Panel9", 17, {48, 128}),
        dd18,
        t::rsTriggerTall().place("Panel8", 11, {320, 64}),
        dd14,
        t::andGateEncoder().place("Panel10", 13, {400, 112}),
        t::fourBitCounter().place("Panel11", 15, {440, 56}),
        t::andOrGate().place("Panel13", 16, {504, 78}),
    };
}

std::vector<Label> labels()
{
    std::vector<Label> out{supplyMark("Label105", {24, 88}), supplyMark("Label106", {200, 25})};
    // The captions of the information bits a3, a5, a6, a7, left of their boxes.
    int n = 107;
    for (const InformationBitRow &c : kInformationBitRows) {
        for (Label &l : inputBitCaption(QStringLiteral("Label%1").arg(n), QStringLiteral("Label%1").arg(n + 1),
                                        {8, c.top}, QString::fromLatin1(c.digit)))
            out.push_back(l);
        n += 2;
    }
    return out;
}

// Corridor lanes between the check triggers and the multiplexer, left to
// right, and lanes of the distributor's outputs left of the brackets.
constexpr int kLaneDD8 = 188, kLaneD3 = 191, kLaneD5 = 194, kLaneD6 = 197, kLaneD7 = 200, kLaneX0 = 204,
              kLaneX1 = 207, kLaneX2 = 210;
constexpr int kLane4 = 108, kLane2 = 112, kLane1 = 116, kLaneC = 124;

void add(std::vector<Segment> &to, const std::vector<Segment> &from) { to.insert(to.end(), from.begin(), from.end()); }

std::vector<Segment> wires()
{
    std::vector<Segment> w;
    // Generator G: DD14 and the clock of DD15.
    add(w, route({{369, 16}, {388, 16}, {388, 166}, {340, 166}, {340, 184}, {343, 184}}));
    add(w, route({{388, 77}, {439, 77}}));
    // Inverted G to DD18.
    add(w, route({{369, 35}, {381, 35}, {381, 58}, {266, 58}, {266, 89}, {271, 89}}));
    // Multiplexer to DD18, DD18 to the set input of the coding trigger.
    add(w, route({{257, 99}, {271, 99}}));
    add(w, route({{297, 96}, {306, 96}, {306, 82}, {319, 82}}));
    // Coding trigger DD11: DD13, DD14, DD18 and the clocks of DD6, DD7, DD8.
    add(w, route({{361, 95}, {396, 95}, {396, 127}, {399, 127}}));
    add(w, route({{374, 95}, {374, 160}, {264, 160}, {264, 109}, {271, 109}}));
    add(w, route({{334, 160}, {334, 260}, {kLaneC, 260}, {kLaneC, 53}, {143, 53}}));
    add(w, route({{334, 200}, {343, 200}}));
    add(w, route({{kLaneC, 101}, {143, 101}}));
    add(w, route({{kLaneC, 149}, {143, 149}}));
    // The line: out to the right and back to the subtracting input of DD1.
    add(w, route({{369, 192}, {572, 192}}));
    add(w, route({{380, 192}, {380, 265}, {4, 265}, {4, 124}, {42, 124}, {42, 89}, {48, 89}}));
    // DD13 to the reset of DD15.
    add(w, route({{425, 127}, {439, 127}}));
    // DD5 and DD15 to DD16, DD16 to the reset input of the coding trigger.
    add(w, route({{297, 24}, {316, 24}, {316, 52}, {494, 52}, {494, 86}, {503, 86}}));
    add(w, route({{489, 112}, {498, 112}, {498, 102}, {503, 102}}));
    add(w, route({{489, 126}, {496, 126}}));
    add(w, route({{548, 110}, {560, 110}, {560, 150}, {309, 150}, {309, 117}, {319, 117}}));
    // Pull-ups: the clock of DD1 and the multiplexer's input D0.
    add(w, route({{32, 73}, {32, 70}, {48, 70}}));
    add(w, route({{208, 45}, {208, 47}, {215, 47}}));
    // Distributor DD1 outputs 1, 2, 4: DD5, the J-K brackets, the address inputs.
    add(w, route({{100, 38}, {kLane1, 38}}));
    add(w, route({{271, 32}, {260, 32}, {260, 18}, {kLane1, 18}, {kLane1, 228}, {kLaneX0, 228}, {kLaneX0, 134},
                  {215, 134}}));
    add(w, route({{kLane1, 142}, {128, 142}}));
    add(w, route({{100, 62}, {kLane2, 62}}));
    add(w, route({{271, 24}, {264, 24}, {264, 12}, {kLane2, 12}, {kLane2, 233}, {kLaneX1, 233}, {kLaneX1, 144},
                  {215, 144}}));
    add(w, route({{kLane2, 94}, {128, 94}}));
    add(w, route({{100, 86}, {kLane4, 86}}));
    add(w, route({{271, 16}, {268, 16}, {268, 6}, {kLane4, 6}, {kLane4, 238}, {kLaneX2, 238}, {kLaneX2, 155},
                  {215, 155}}));
    add(w, route({{kLane4, 86}, {120, 86}, {120, 46}, {132, 46}}));
    // Check triggers to the multiplexer.
    add(w, route({{179, 55}, {kLaneX0, 55}, {kLaneX0, 88}, {215, 88}}));
    add(w, route({{179, 91}, {kLaneX1, 91}, {kLaneX1, 68}, {215, 68}}));
    add(w, route({{179, 138}, {kLaneDD8, 138}, {kLaneDD8, 57}, {215, 57}}));
    // Register DD17 to the multiplexer.
    add(w, route({{98, 150}, {120, 150}, {120, 171}, {kLaneD3, 171}, {kLaneD3, 78}, {215, 78}}));
    add(w, route({{98, 174}, {kLaneD5, 174}, {kLaneD5, 99}, {215, 99}}));
    add(w, route({{98, 198}, {kLaneD6, 198}, {kLaneD6, 110}, {215, 110}}));
    add(w, route({{98, 222}, {kLaneD7, 222}, {kLaneD7, 120}, {215, 120}}));
    // Information bits into the register.
    add(w, route({{37, 140}, {47, 140}}));
    add(w, route({{37, 154}, {47, 154}}));
    add(w, route({{37, 167}, {47, 167}}));
    add(w, route({{37, 186}, {42, 186}, {42, 176}, {47, 176}}));
    return w;
}

// A junction dot on the junction of a vertical wire at column x and a
// horizontal one at row y.
Dot dot(int x, int y, bool wide = false) { return {{x - 2, y - 2}, wide}; }

std::vector<Dot> dots()
{
    return {
        dot(388, 77, true), // DD15's clock branches off G
        dot(380, 192),      // the line and DD1's subtracting input
        dot(374, 95), dot(334, 160), dot(334, 200), dot(kLaneC, 101), dot(kLaneC, 149), // coding trigger
        dot(kLane1, 38), dot(kLane1, 142), dot(128, 142), // DD1 output 1
        dot(kLane2, 62), dot(kLane2, 94), dot(128, 94),   // DD1 output 2
        dot(kLane4, 86), dot(132, 46),                    // DD1 output 4
        dot(496, 126),                                    // DD15 output 8 into both inputs of DD16
    };
}

Terminal in(int chip, QPoint pixel, const char *pin = "") { return {pixel, chip, Role::Input, QString::fromUtf8(pin)}; }
Terminal out(int chip, QPoint pixel, const char *pin = "") { return {pixel, chip, Role::Output, QString::fromUtf8(pin)}; }
Terminal at(QPoint pixel) { return {pixel, 0, Role::Input, {}}; }

// The model's connections, each one net, with every terminal it joins.
std::vector<Connection> connections()
{
    return {
        {"G", {out(10, {369, 16}), in(14, {343, 184}), in(15, {439, 77}, "C")}},
        {"inverted G", {out(10, {369, 35}), in(18, {271, 89})}},
        {"line", {out(14, {369, 192}), at({572, 192}), in(1, {48, 89}, "-1")}},
        {"DD1 output 1", {out(1, {100, 38}, "1"), in(5, {271, 32}), in(8, {143, 136}, "J"), in(8, {143, 160}, "K"),
                          in(9, {215, 134}, "X0")}},
        {"DD1 output 2", {out(1, {100, 62}, "2"), in(5, {271, 24}), in(7, {143, 88}, "J"), in(7, {143, 112}, "K"),
                          in(9, {215, 144}, "X1")}},
        {"DD1 output 4", {out(1, {100, 86}, "4"), in(5, {271, 16}), in(6, {143, 40}, "J"), in(6, {143, 64}, "K"),
                          in(9, {215, 155}, "X2")}},
        {"DD17 output 0", {out(17, {98, 150}, "0"), in(9, {215, 78}, "D3")}},
        {"DD17 output 1", {out(17, {98, 174}, "1"), in(9, {215, 99}, "D5")}},
        {"DD17 output 2", {out(17, {98, 198}, "2"), in(9, {215, 110}, "D6")}},
        {"DD17 output 3", {out(17, {98, 222}, "3"), in(9, {215, 120}, "D7")}},
        {"DD6", {out(6, {179, 55}), in(9, {215, 88}, "D4")}},
        {"DD7", {out(7, {179, 91}), in(9, {215, 68}, "D2")}},
        {"DD8", {out(8, {179, 138}), in(9, {215, 57}, "D1")}},
        {"supply of D0", {at({208, 45}), in(9, {215, 47}, "D0")}},
        {"supply of DD1 clock", {at({32, 73}), in(1, {48, 70}, "C")}},
        {"DD9", {out(9, {257, 99}), in(18, {271, 99})}},
        {"DD18", {out(18, {297, 96}), in(11, {319, 82}, "S")}},
        {"DD11", {out(11, {361, 95}), in(13, {399, 127}), in(14, {343, 200}), in(18, {271, 109}),
                  in(6, {143, 53}, "C"), in(7, {143, 101}, "C"), in(8, {143, 149}, "C")}},
        {"DD13", {out(13, {425, 127}), in(15, {439, 127}, "R")}},
        {"DD5", {out(5, {297, 24}), in(16, {503, 86})}},
        {"DD15 output 4", {out(15, {489, 112}, "4"), in(16, {503, 102})}},
        {"DD15 output 8", {out(15, {489, 126}, "8"), in(16, {503, 118}), in(16, {503, 134})}},
        {"DD16", {out(16, {548, 110}), in(11, {319, 117}, "R")}},
        {"CheckBox1", {at({37, 140}), in(17, {47, 140}, "D1")}},
        {"CheckBox4", {at({37, 154}), in(17, {47, 154}, "D2")}},
        {"CheckBox3", {at({37, 167}), in(17, {47, 167}, "D3")}},
        {"CheckBox2", {at({37, 186}), in(17, {47, 176}, "D4")}},
    };
}

Schematic build()
{
    Schematic s;
    s.chips = chips();
    s.labels = labels();
    s.wires = wires();
    s.connections = connections();
    s.roles = encoderChipRoles();
    s.signalNames = encoderSignalNames();
    s.dots = dots();
    s.bubbles = {{{370, 33}}, {{43, 68}}, {{257, 97}}, {{314, 80}}, {{314, 115}}, {{425, 125}}, {{434, 75}},
                 {{548, 108}}};
    s.brackets = {{{132, 40, 29, 25}}, {{128, 88, 29, 25}}, {{128, 136, 29, 25}}, {{496, 118, 17, 17}}};
    s.resistors = {{{30, 74}}, {{206, 33}}};
    // Every indicator beside the node it shows.
    using N = EncoderCircuit::Node;
    s.indicators = {
        {1, {372, 2}, node(N::gOut)},
        {2, {373, 40}, node(N::gOutInverted)},
        {103, {298, 12}, node(N::dd5Out)},
        {87, {101, 24}, node(N::dd1Out1)},
        {88, {101, 48}, node(N::dd1Out2)},
        {89, {101, 72}, node(N::dd1Out4)},
        {94, {181, 42}, node(N::dd6Out)},
        {95, {181, 93}, node(N::dd7Out)},
        {96, {181, 140}, node(N::dd8Out)},
        {90, {101, 136}, node(N::dd17Out0)},
        {91, {101, 160}, node(N::dd17Out1)},
        {92, {101, 184}, node(N::dd17Out2)},
        {93, {101, 208}, node(N::dd17Out3)},
        {97, {258, 84}, node(N::dd9Out)},
        {98, {298, 98}, node(N::dd18Out)},
        {99, {362, 82}, node(N::dd11Out)},
        {7, {373, 178}, node(N::dd14Out)},
        {100, {428, 112}, node(N::dd13Out)},
        {101, {489, 101}, node(N::dd15Out4)},
        {102, {489, 128}, node(N::dd15Out8)},
        {104, {552, 96}, node(N::dd16Out)},
    };
    return s;
}

} // namespace

const Schematic &encoderSchematic()
{
    static const Schematic s = build();
    return s;
}
