#include "screen/schematic_screen.h"

#include "circuit/circuit.h"
#include "draw/indicator.h"
#include "draw/schematic_painter.h"
#include "screen/messages.h"

#include <QAction>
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

    // Keys act like the controls they stand for, wherever the focus is.
    auto keys = [this](std::initializer_list<QKeySequence> sequences) {
        auto *action = new QAction(this);
        action->setShortcuts(QList<QKeySequence>(sequences));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    stepKeys = keys({Qt::Key_Return, Qt::Key_Enter, Qt::Key_Right});
    stepBackKeys = keys({Qt::Key_Backspace, Qt::Key_Left, QKeySequence::Undo});
    // A click on "Шаг" does nothing while it is disabled.
    connect(stepKeys, &QAction::triggered, this, [this] { Button1->click(); });
    connect(stepBackKeys, &QAction::triggered, this, &SchematicScreen::stepBack);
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

void SchematicScreen::stepBack()
{
    circuit_.stepBack();
    syncStepButton();
}

void SchematicScreen::syncStepButton() { Button1->setEnabled(circuit_.stepEnabled()); }

void SchematicScreen::bindMenuKeys(QAction *automatic, QAction *diagram, QAction *help, const QString &more)
{
    automatic->setShortcut(Qt::Key_F5);
    diagram->setShortcut(Qt::Key_F2);
    help->setShortcut(Qt::Key_F1);
    for (QAction *a : {automatic, diagram, help})
        a->setShortcutContext(Qt::WindowShortcut);
    QString tip = QStringLiteral("Шаг: Enter или →\n"
                                 "Шаг назад: Backspace, ← или Ctrl+Z\n"
                                 "Автоматический режим: F5\n"
                                 "Диаграмма: F2\n"
                                 "Справка: F1");
    if (!more.isEmpty())
        tip += QLatin1Char('\n') + more;
    Button1->setToolTip(tip);
}

void SchematicScreen::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    // "Шаг" takes the focus whenever the screen opens.
    if (Button1 && Button1->isEnabled())
        Button1->setFocus();
}
