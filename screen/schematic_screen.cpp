#include "screen/schematic_screen.h"

#include "draw/indicator.h"
#include "draw/schematic_painter.h"
#include "draw/schematic_reading.h"
#include "screen/messages.h"

#include <QAbstractButton>

SchematicScreen::SchematicScreen(Navigation &nav, ScreenId id, const ScreenDesign &design,
                                 const schematic::Schematic &drawing)
    : Screen(nav, id, design), canvas_(new schematic::SchematicView(drawing, client()))
{
    canvas_->lower();
    canvas_->setNetText([this](int net) { return netText(net); });
    for (const schematic::IndicatorPlace &p : drawing.indicators) {
        indicators_[p.label] = new Indicator(client(), p.at.x(), p.at.y());
        // The pointer on an indicator rests on the canvas beneath it.
        indicators_[p.label]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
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

QString SchematicScreen::netText(int net) const
{
    const schematic::Reading &reading = canvas_->reading();
    QString level;
    if (const int label = reading.indicator(net)) {
        if (const Indicator *i = indicator(label))
            level = i->text();
    } else if (const auto fixed = reading.fixedLevel(net)) {
        level = QString::number(*fixed);
    } else if (const schematic::Connection *c = reading.connection(net)) {
        // A check box that holds the wire's free end drives it.
        for (const schematic::Terminal &t : c->ends) {
            if (t.chip != 0)
                continue;
            const auto *box = qobject_cast<const QAbstractButton *>(client()->childAt(t.pixel));
            if (box && box->isCheckable())
                level = box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        }
    }
    const QString name = reading.signalName(net);
    return level.isEmpty() ? name : QStringLiteral("%1 = %2").arg(name, level);
}

void SchematicScreen::refuseModeChange()
{
    showInformation(this, QStringLiteral("Режим не может быть изменён по ходу выполнения программы !"));
}

void SchematicScreen::afterStep() { canvas_->clearLight(); }
