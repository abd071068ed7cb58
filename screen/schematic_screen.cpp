#include "screen/schematic_screen.h"

#include "draw/indicator.h"
#include "screen/messages.h"
#include "draw/schematic_painter.h"

SchematicScreen::SchematicScreen(Navigation &nav, ScreenId id, const ScreenDesign &design,
                                 const schematic::Schematic &drawing)
    : Screen(nav, id, design)
{
    auto *canvas = new schematic::SchematicView(drawing, client());
    canvas->lower();
    for (const schematic::IndicatorPlace &p : drawing.indicators)
        indicators_[p.label] = new Indicator(client(), p.at.x(), p.at.y());
}

Indicator *SchematicScreen::indicator(int label) const
{
    auto it = indicators_.find(label);
    return it == indicators_.end() ? nullptr : it->second;
}

void SchematicScreen::showLevel(int label, int32_t level)
{
    if (Indicator *i = indicator(label))
        i->setLevel(level);
}

void SchematicScreen::refuseModeChange()
{
    showInformation(this, QStringLiteral("Режим не может быть изменён по ходу выполнения программы !"));
}
