#include "labcore/variant.h"

#include <vector>

namespace lab {

hamming::Word codeWordOf(int info)
{
    return hamming::codeWord(info >> 3 & 1, info >> 2 & 1, info >> 1 & 1, info & 1);
}

int32_t infoBit(int info, int position)
{
    switch (position) {
    case 1: return info >> 3 & 1;
    case 2: return info >> 2 & 1;
    case 3: return info >> 1 & 1;
    case 5: return info & 1;
    default: return 0;
    }
}

hamming::Word Variant::decoderError() const
{
    hamming::Word e{};
    if (errorBit >= 1 && errorBit <= 7)
        e[static_cast<size_t>(hamming::positionOf(errorBit))] = 1;
    return e;
}

hamming::Word Variant::twoErrorVector() const
{
    hamming::Word e{};
    for (int bit : twoErrorBits)
        e[static_cast<size_t>(hamming::positionOf(bit))] = 1;
    return e;
}

namespace {

using Node = EncoderCircuit::Node;

// What a step of the encoder's word changes: the nodes whose level it turns
// over, besides the generator's two outputs (which turn over at every step),
// the generator's outputs, and the nodes it leaves, each in node order.
struct Change {
    std::vector<Node> changed, generator, unchanged;
};

std::vector<Change> changesOfTheWord(int info, int lastStep)
{
    EncoderCircuit c;
    c.checkBox2 = info & 8;
    c.checkBox3 = info & 4;
    c.checkBox4 = info & 2;
    c.checkBox1 = info & 1;
    c.presetForEncoderChoice();
    std::vector<Change> changes(1);
    for (int step = 1; step <= lastStep; ++step) {
        std::array<int32_t, EncoderCircuit::kNodeCount> before{};
        for (int n = 0; n < EncoderCircuit::kNodeCount; ++n)
            before[static_cast<size_t>(n)] = c.nodeLevel(static_cast<Node>(n));
        c.encoderStep();
        Change change;
        for (int n = 0; n < EncoderCircuit::kNodeCount; ++n) {
            const auto node = static_cast<Node>(n);
            if (c.nodeLevel(node) == before[static_cast<size_t>(n)])
                change.unchanged.push_back(node);
            else if (node == Node::gOut || node == Node::gOutInverted)
                change.generator.push_back(node);
            else
                change.changed.push_back(node);
        }
        changes.push_back(std::move(change));
    }
    return changes;
}

// The prediction step within steps first ... last: the one that changes the
// most nodes besides the generator, the variant choosing among equals; and
// its nodes: three of those it changes, from a place the variant chooses,
// then the generator's, then the others.
Prediction predictionIn(const std::vector<Change> &changes, int first, int last, int number)
{
    const int span = last - first + 1;
    int best = first;
    for (int i = 0; i < span; ++i) {
        const int step = first + (i + number) % span;
        if (changes[static_cast<size_t>(step)].changed.size() > changes[static_cast<size_t>(best)].changed.size())
            best = step;
    }
    const Change &c = changes[static_cast<size_t>(best)];
    std::vector<Node> order;
    const size_t start = c.changed.empty() ? 0 : static_cast<size_t>(number) % c.changed.size();
    for (size_t i = 0; i < c.changed.size(); ++i)
        order.push_back(c.changed[(start + i) % c.changed.size()]);
    order.insert(order.end(), c.generator.begin(), c.generator.end());
    order.insert(order.end(), c.unchanged.begin(), c.unchanged.end());
    return {best, {order[0], order[1], order[2]}};
}

} // namespace

Variant variant(int n)
{
    Variant v;
    v.number = n;
    // 7 and 16 share no factor: any sixteen neighbouring numbers give the
    // sixteen information words, and neighbours differ.
    v.encoderInfo = ((7 * n + 3) % 16 + 16) % 16;
    // Another word for the decoder: 1 ... 15 on from the encoder's.
    v.decoderInfo = (v.encoderInfo + 1 + ((5 * n) % 15 + 15) % 15) % 16;
    // 3 and 8 share no factor: any eight neighbouring numbers give every case,
    // no error and a wrong a7 ... a1.
    v.errorBit = ((3 * n) % 8 + 8) % 8;
    const int first = 1 + ((n % 7) + 7) % 7;
    const int second = 1 + (first - 1 + 1 + ((n / 7) % 6 + 6) % 6) % 7;
    v.twoErrorBits = {first, second};
    // One step in each of three stretches of the first 27 steps, all inside
    // the shortest word (30 steps).
    const std::vector<Change> changes = changesOfTheWord(v.encoderInfo, 27);
    const int m = (n % 99 + 99) % 99;
    v.predictions = {predictionIn(changes, 2, 9, m), predictionIn(changes, 10, 18, m), predictionIn(changes, 19, 27, m)};
    return v;
}

} // namespace lab
