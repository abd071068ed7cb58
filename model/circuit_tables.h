#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The facts of a circuit written once, as tables that the circuit, its
// screens and the tests all read: each node with the state member holding its
// level and the chip output that drives it, each chip input with the node it
// reads, each row of the timing diagram with its caption and the node it
// records.

// A pin of a chip as the drawing names it: the chip's number (1 for DD1), the
// pin's name or output weight ("" for an unnamed pin), and which of the
// chip's pins of that name on that side it is, counted from the top.
struct ChipPin {
    int chip = 0;
    std::string_view name;
    int ordinal = 0;

    constexpr bool operator==(const ChipPin &) const = default;
};

// A node an indicator shows: the state member that holds its level, its name
// (the member's) and the chip output that drives it.
template <class State>
struct NodeRow {
    int32_t State::*level;
    std::string_view name;
    ChipPin source;
};

// A chip input and the node it reads.
template <class Node>
struct ChipInput {
    ChipPin pin;
    Node node;
};

// A row of the timing diagram, top to bottom: its caption (UTF-8) and the
// node whose level each step records there.
template <class Node>
struct TraceRowOf {
    const char *caption;
    Node node;
};

// The node that a chip input reads, looked up in the wiring table while
// compiling: a chip method that reads an input the table does not declare
// does not compile.
template <class Node, size_t N>
consteval Node inputNode(const ChipInput<Node> (&inputs)[N], ChipPin pin)
{
    for (const ChipInput<Node> &i : inputs)
        if (i.pin == pin)
            return i.node;
    throw "a chip input that the wiring table does not declare";
}

// X-macro helpers: a node list entry X(name, chip, pin, ordinal) as an
// enumerator and as a table row.
#define HAMMING_NODE_ENUMERATOR(name, chip, pin, ordinal) name,
#define HAMMING_NODE_ROW(State, name, chip, pin, ordinal) {&State::name, #name, {chip, pin, ordinal}},
// A trace list entry X(enumerator, caption, node) as an enumerator.
#define HAMMING_TRACE_ENUMERATOR(enumerator, caption, node) enumerator,
