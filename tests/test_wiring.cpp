#include "decoder/decoder_schematic.h"
#include "draw/schematic.h"
#include "draw/schematic_nets.h"
#include "encoder/encoder_schematic.h"
#include "model/decoder_circuit.h"
#include "model/encoder_circuit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// The wiring the circuits compute with, held against the drawing: every chip
// input that a chip method reads must lie on the net of the chip output that
// drives the node it reads. The chip methods read their inputs only through
// the wiring tables, so a chip fed from another node than the drawing shows
// fails here, both circuits.
namespace {

using namespace schematic;

std::string str(const ChipPin &pin)
{
    return "DD" + std::to_string(pin.chip) + " \"" + std::string(pin.name) + "\" #" + std::to_string(pin.ordinal);
}

// The terminal of a chip pin on the drawing: among the connection table's
// ends on that side of the chip with that name, the ordinal-th from the top.
std::optional<Terminal> terminal(const Schematic &s, Role side, const ChipPin &pin)
{
    const QString name = QString::fromUtf8(pin.name.data(), static_cast<qsizetype>(pin.name.size()));
    std::vector<Terminal> found;
    for (const Connection &c : s.connections)
        for (const Terminal &t : c.ends)
            if (t.chip == pin.chip && t.side == side && t.pin == name)
                found.push_back(t);
    std::sort(found.begin(), found.end(), [](const Terminal &a, const Terminal &b) {
        return a.pixel.y() != b.pixel.y() ? a.pixel.y() < b.pixel.y() : a.pixel.x() < b.pixel.x();
    });
    if (pin.ordinal < 0 || pin.ordinal >= static_cast<int>(found.size()))
        return std::nullopt;
    return found[static_cast<size_t>(pin.ordinal)];
}

template <class State, size_t N, class Node, size_t M>
void expectEveryInputOnTheNetOfItsNode(const Schematic &s, const NodeRow<State> (&nodes)[N],
                                       const ChipInput<Node> (&inputs)[M])
{
    const Nets n = nets(s);
    for (const NodeRow<State> &node : nodes)
        EXPECT_TRUE(terminal(s, Role::Output, node.source)) << node.name << ": no output " << str(node.source);
    for (const ChipInput<Node> &input : inputs) {
        const NodeRow<State> &node = nodes[static_cast<size_t>(input.node)];
        const std::optional<Terminal> in = terminal(s, Role::Input, input.pin);
        const std::optional<Terminal> source = terminal(s, Role::Output, node.source);
        ASSERT_TRUE(in) << "no input " << str(input.pin) << " on the drawing";
        ASSERT_TRUE(source) << "no output " << str(node.source) << " on the drawing";
        const int net = n.at(in->pixel);
        EXPECT_GE(net, 0) << str(input.pin) << ": no wire";
        EXPECT_EQ(net, n.at(source->pixel)) << "input " << str(input.pin) << " reads " << node.name
                                            << ", but the drawing wires it to another net";
    }
}

TEST(Wiring, EveryEncoderInputLiesOnTheNetOfTheNodeItReads)
{
    expectEveryInputOnTheNetOfItsNode(encoderSchematic(), kEncoderNodes, kEncoderInputs);
}

TEST(Wiring, EveryDecoderInputLiesOnTheNetOfTheNodeItReads)
{
    expectEveryInputOnTheNetOfItsNode(decoderSchematic(), kDecoderNodes, kDecoderInputs);
}

// The check itself tells a wrong wire: the encoder's DD18 fed from G, which
// the drawing does not show, is caught.
TEST(Wiring, AnInputOnAnotherNetIsCaught)
{
    const Schematic &s = encoderSchematic();
    const Nets n = nets(s);
    const auto dd18 = terminal(s, Role::Input, {18, "", 0});
    const auto g = terminal(s, Role::Output, kEncoderNodes[static_cast<size_t>(EncoderState::Node::gOut)].source);
    const auto inverted =
        terminal(s, Role::Output, kEncoderNodes[static_cast<size_t>(EncoderState::Node::gOutInverted)].source);
    ASSERT_TRUE(dd18 && g && inverted);
    EXPECT_NE(n.at(dd18->pixel), n.at(g->pixel));
    EXPECT_EQ(n.at(dd18->pixel), n.at(inverted->pixel));
}

} // namespace
