#pragma once

#include "draw/schematic.h"
#include "draw/schematic_nets.h"

#include <memory>
#include <optional>
#include <vector>

namespace schematic {

// What a pointer resting on a schematic reads: the net of the wire under it,
// or else the chip under it; the indicator that shows a net's level; the name
// of the signal that a net carries and the role of a chip. Built once from
// the declaration with the net functions; plain data, no widgets.
class Reading {
public:
    // How far from a wire the pointer still rests on it, in pixels.
    static constexpr int kReach = 2;
    // How far an indicator may stand from the source of the signal it shows:
    // columns right of it, rows below or above the indicator's box.
    static constexpr int kIndicatorColumns = 10;
    static constexpr int kIndicatorRows = 5;

    // Keeps its own copy of the declaration, shared by its copies.
    explicit Reading(Schematic schematic);

    const Schematic &schematic() const { return *schematic_; }
    const Nets &nets() const { return nets_; }

    // The net under the pointer at `pixel`, or -1: the net that an
    // indicator under it shows, else the net of the wire that shows nearest,
    // no further than kReach across or along. Wire hidden under a chip or a
    // label does not count; over a plain crossing the first of the two wires
    // declared wins, so only one net is ever under the pointer.
    int netNear(QPoint pixel) const;
    // The chip under the pixel, or nullptr.
    const Chip *chipAt(QPoint pixel) const;

    // Everything drawn for a net (see pieces()).
    const NetPieces &pieces(int net) const;
    // The row of the connection table that the net draws, or nullptr.
    const Connection *connection(int net) const;
    // The indicator that shows the net's level, by its label number (87 for
    // Label87), 0 if none. An indicator stands beside the source of its
    // signal (the chip output, or the free end of a wire that no chip output
    // drives): its box starts at most a pixel left of the source and
    // kIndicatorColumns right of it, and the source's row passes at most
    // kIndicatorRows below or above the box. A source below the box comes
    // before one above it, then the nearer row, then the nearer column.
    int indicator(int net) const;
    // The signal by its source: "DD11, выход", "DD1, выход 4"; a chip with
    // two unnamed outputs has a "прямой выход" and an "инверсный выход", the
    // one with the bubble. A name in the schematic's table of signal names
    // comes first. Empty for no net.
    QString signalName(int net) const;
    // The level that the drawing fixes on the net (a supply), if any.
    std::optional<int> fixedLevel(int net) const;

    // A chip's tooltip: its designation and, under it, its role (rich text).
    QString chipText(const Chip &chip) const;

private:
    // A part of a wire that shows on the drawing, and its net.
    struct Shown {
        QRect rect;
        int net;
    };

    std::shared_ptr<const Schematic> schematic_;
    Nets nets_;
    std::vector<Shown> shown_;
    std::vector<Shown> indicatorBoxes_;
    std::vector<NetPieces> pieces_;
    std::vector<const Connection *> connection_;
    std::vector<int> indicator_;
};

} // namespace schematic
