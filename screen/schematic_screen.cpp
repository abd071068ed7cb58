#include "screen/schematic_screen.h"

#include "circuit/circuit.h"
#include "draw/indicator.h"
#include "draw/schematic_painter.h"
#include "screen/messages.h"

#include <QPushButton>

SchematicScreen::SchematicScreen(Navigation &nav, ScreenId id, const ScreenDesign &design,
                                 const schematic::Schematic &drawing, Circuit &circuit)
    : Screen(nav, id, design), circuit_(circuit)
{
    auto *canvas = new schematic::SchematicView(drawing, client());
    canvas->lower();
    for (const schematic::IndicatorPlace &p : drawing.indicators) {
        auto *indicator = new Indicator(client(), p.at.x(), p.at.y());
        indicators_[p.label] = indicator;
        byNode_[p.node].push_back(indicator);
    }
    circuit_.setShowLevel([this](int node, int32_t level) { showLevel(node, level); });
}

Indicator *SchematicScreen::indicator(int label) const
{
    auto it = indicators_.find(label);
    return it == indicators_.end() ? nullptr : it->second;
}

void SchematicScreen::showLevel(int node, int32_t level)
{
    if (node == schematic::kNoNode)
        return;
    auto it = byNode_.find(node);
    if (it == byNode_.end())
        return;
    for (Indicator *i : it->second)
        i->setLevel(level);
}

QPushButton *SchematicScreen::makeStepButton(const QRect &geometry)
{
    Button1 = new QPushButton(QStringLiteral("Шаг"), client());
    Button1->setGeometry(geometry);
    return Button1;
}

void SchematicScreen::stepManually()
{
    circuit_.manualStep();
    syncStepButton();
}

void SchematicScreen::runAutomatically()
{
    if (!circuit_.automaticRun())
        showInformation(this, QStringLiteral("Режим не может быть изменён по ходу выполнения программы !"));
    syncStepButton();
}

void SchematicScreen::syncStepButton() { Button1->setEnabled(circuit_.stepEnabled()); }
