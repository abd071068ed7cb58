#pragma once

#include <QObject>
#include <QString>

#include <set>

// What the lab keeps from view on one circuit while a task asks for it: the
// nodes whose levels are the answer, and the step count. Whatever shows a
// level of the circuit (the schematic's indicators, the word panel, the
// timing diagram, what a screen reader hears) asks here first, and shows the
// "?" of the prediction task where a level is hidden. Nothing moves: a
// hidden indicator keeps its place and size.
class HiddenLevels : public QObject {
    Q_OBJECT
public:
    bool hides(int node) const { return nodes_.count(node) > 0; }
    bool hidesSteps() const { return steps_; }
    bool hidesAny() const { return steps_ || !nodes_.empty(); }
    const std::set<int> &nodes() const { return nodes_; }

    // Hides these nodes and, with `steps`, the step count; shows every other
    // level again.
    void hide(const std::set<int> &nodes, bool steps);
    void showAll() { hide({}, false); }

    // What stands in place of a hidden level or step count.
    static QString mark() { return QStringLiteral("?"); }

signals:
    void changed();

private:
    std::set<int> nodes_;
    bool steps_ = false;
};
