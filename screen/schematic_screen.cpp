#include "screen/schematic_screen.h"
#include "screen/message_texts.h"

#include "model/circuit.h"
#include "draw/indicator.h"
#include "draw/schematic_painter.h"
#include "draw/schematic_reading.h"
#include "screen/hidden_levels.h"
#include "screen/messages.h"
#include "screen/paced_play.h"
#include "screen/prediction_mark.h"

#include <QAbstractButton>
#include <QStringList>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QCoreApplication>

#include <algorithm>

SchematicScreen::SchematicScreen(Navigation &nav, ScreenId id, const ScreenDesign &design,
                                 const schematic::Schematic &drawing, Circuit &circuit, LessonSettings &lesson,
                                 const HiddenLevels &hidden)
    : Screen(nav, id, design), circuit_(circuit), lesson_(lesson), hidden_(hidden),
      canvas_(new schematic::SchematicView(drawing, client()))
{
    canvas_->lower();
    canvas_->setNetText([this](int net) { return netText(net); });
    for (const schematic::IndicatorPlace &p : drawing.indicators) {
        // The indicators stand on the canvas, which covers the client from
        // its corner: a screen reader meets each node once, as the canvas's
        // part, and not again as the label that shows its level.
        auto *indicator = new Indicator(canvas_, p.at.x(), p.at.y());
        // The pointer on an indicator rests on the canvas beneath it.
        indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
        indicators_[p.label] = indicator;
        byNode_[p.node].push_back(indicator);
        nodeOfLabel_[p.label] = p.node;
        nodePlace_.emplace(p.node, p.at);
    }
    // The nodes a screen reader reads, in the order of their indicators,
    // each named as the tooltip of the net its indicator stands on.
    const schematic::Reading &reading = canvas_->reading();
    std::map<int, int> netOfLabel;
    for (int net = 0; net < reading.nets().count; ++net)
        if (const int label = reading.indicator(net))
            netOfLabel.emplace(label, net);
    for (const schematic::IndicatorPlace &p : drawing.indicators) {
        const auto net = netOfLabel.find(p.label);
        QString name = net == netOfLabel.end() ? QString() : reading.signalName(net->second);
        if (name.isEmpty())
            name = QCoreApplication::translate("SchematicScreen", "Индикатор %1").arg(p.label);
        const Indicator *shown = indicators_.at(p.label);
        const bool known = std::any_of(readNodes_.begin(), readNodes_.end(),
                                       [&](const ReadNode &r) { return r.node == p.node; });
        if (p.node != schematic::kNoNode && known)
            continue;
        readNodes_.push_back({p.node, p.label, name, shown->geometry()});
    }
    circuit_.setShowLevel([this](int node, int32_t level) { showLevel(node, level); });
    // A screen made after its circuit has moved shows where the circuit stands.
    showCircuitLevels();
    for (const ReadNode &r : readNodes_)
        heard_.push_back(nodeLevel(r.node));
    heardSteps_ = circuit_.steps();
    accessibility::exposeSchematic(canvas_, {&readNodes_, [this](int node) {
                                               return hidden_.hides(node) ? accessibility::kHiddenLevel
                                                                          : nodeLevel(node);
                                           }});
    // The lab hides levels or shows them again: every indicator, tooltip,
    // panel line and what a reader hears follow.
    connect(&hidden_, &HiddenLevels::changed, this, [this] {
        showCircuitLevels();
        canvas_->levelsChanged();
        announceLevels(News::Quiet);
        refreshPanel();
    });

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
    // The keypad's keys are the screen reader's own (Orca's KP_Enter "where
    // am I", KP_4 and KP_6 review): they must not step. Qt tries a key from
    // the keypad without its keypad flag when nothing is bound with it, so
    // they are bound here, with the flag, to nothing.
    keypadKeys = keys({QKeySequence(Qt::KeypadModifier | Qt::Key_Enter), QKeySequence(Qt::KeypadModifier | Qt::Key_Return),
                       QKeySequence(Qt::KeypadModifier | Qt::Key_Left), QKeySequence(Qt::KeypadModifier | Qt::Key_Right),
                       QKeySequence(Qt::KeypadModifier | Qt::Key_4), QKeySequence(Qt::KeypadModifier | Qt::Key_6)});
    // A click on "Шаг" does nothing while it is disabled.
    connect(stepKeys, &QAction::triggered, this, [this] { Button1->click(); });
    connect(stepBackKeys, &QAction::triggered, this, &SchematicScreen::stepBack);

    play = new PacedPlay(
        [this] {
            // A prediction asked on the way stops the play: the student
            // predicts, then steps.
            if (predicting())
                return false;
            Button1->click();
            return Button1->isEnabled() && !predicting();
        },
        this);
    playKeys = keys({QKeySequence(Qt::SHIFT | Qt::Key_F5)});
    connect(playKeys, &QAction::triggered, this, [this] {
        if (Button1->isEnabled() && !predicting())
            play->start();
    });
    connect(play, &PacedPlay::stopped, this, &SchematicScreen::refreshPanel);
    connect(play, &PacedPlay::paceChanged, this, &SchematicScreen::refreshPanel);

    // The word panel stands right of the screen, at the screen's height.
    panel = new WordPanel(this, QPoint(632, design.position.y()));
    connect(panel, &WordPanel::closed, this, [this] { panelItem->trigger(); });
}

void SchematicScreen::makeLessonMenu()
{
    lessonMenu = menuBar()->addMenu(QCoreApplication::translate("SchematicScreen", "Урок"));
    panelItem = lessonMenu->addAction(QCoreApplication::translate("SchematicScreen", "Ход передачи"));
    panelItem->setCheckable(true);
    panelItem->setShortcut(Qt::Key_F3);
    panelItem->setShortcutContext(Qt::WindowShortcut);
    connect(panelItem, &QAction::triggered, this, [this](bool on) {
        lesson_.panelShown = on;
        refreshPanel();
    });
    labItem = lessonMenu->addAction(QCoreApplication::translate("SchematicScreen", "Лабораторная работа"));
    labItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    labItem->setShortcutContext(Qt::WindowShortcut);
    connect(labItem, &QAction::triggered, this, [this] {
        nav.go(id() == Form1 ? Move::EncoderToLab : Move::DecoderToLab);
    });
}

void SchematicScreen::addLessonFileItems()
{
    lessonMenu->addSeparator();
    const auto item = [this](const char *caption, const QKeySequence &key) {
        QAction *a = lessonMenu->addAction(QCoreApplication::translate("SchematicScreen", caption));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    saveScenarioItem = item(QT_TRANSLATE_NOOP("SchematicScreen", "Сохранить сценарий…"), QKeySequence(Qt::CTRL | Qt::Key_S));
    openScenarioItem = item(QT_TRANSLATE_NOOP("SchematicScreen", "Открыть сценарий…"), QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(saveScenarioItem, &QAction::triggered, this, [this] {
        play->stop();
        if (saveScenario)
            saveScenario();
    });
    connect(openScenarioItem, &QAction::triggered, this, [this] {
        play->stop();
        if (openScenario)
            openScenario();
    });
    lessonMenu->addSeparator();
    guideItem = lessonMenu->addAction(QCoreApplication::translate("SchematicScreen", "Как работать с программой"));
    connect(guideItem, &QAction::triggered, this, [this] { nav.go(guideMove(id())); });
}

void SchematicScreen::refreshPanel()
{
    const bool on = lesson_.panelShown && isVisible();
    if (panelItem)
        panelItem->setChecked(lesson_.panelShown);
    if (!on) {
        panel->hide();
        return;
    }
    PanelText text = panelText();
    text.title = lesson_.title;
    text.note = lesson_.note;
    panel->setText(text);
    panel->show();
}

void SchematicScreen::circuitSetAnew()
{
    dropPrediction();
    showCircuitLevels();
    afterStep(News::Quiet);
}

QString SchematicScreen::paceNote() const
{
    return play->playing() ? QCoreApplication::translate("SchematicScreen", "Показ по шагам: %1 мс на шаг (+ и - меняют темп)").arg(play->interval())
                           : QString();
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
    for (Indicator *i : it->second) {
        i->setLevel(level);
        i->setConcealed(hidden_.hides(node));
    }
}

QString SchematicScreen::levelText(int node) const
{
    return hidden_.hides(node) ? HiddenLevels::mark() : QString::number(nodeLevel(node));
}

QString SchematicScreen::stepsText() const
{
    return hidden_.hidesSteps() ? HiddenLevels::mark() : QString::number(circuit_.steps());
}

int32_t SchematicScreen::nodeLevel(int node) const
{
    return node != schematic::kNoNode && circuit_.shownLevel(node) == 1 ? 1 : 0;
}

void SchematicScreen::announceLevels(News news)
{
    QStringList changed;
    QStringList ones;
    for (size_t i = 0; i < readNodes_.size(); ++i) {
        // A hidden level is not told: it is heard once the lab shows it.
        if (hidden_.hides(readNodes_[i].node))
            continue;
        const int32_t level = nodeLevel(readNodes_[i].node);
        // Spoken, the name runs on into its level: "DD14 выход 1 = 0".
        QString spoken = readNodes_[i].name;
        spoken.remove(QLatin1Char(','));
        if (level == 1)
            ones << spoken;
        if (level == heard_[i])
            continue;
        heard_[i] = level;
        changed << QStringLiteral("%1 = %2").arg(spoken).arg(level);
        accessibility::tellNodeLevel(canvas_, static_cast<int>(i), level);
    }
    const int steps = circuit_.steps();
    const bool moved = steps != heardSteps_;
    heardSteps_ = steps;
    // The circuit stood still (a refused run, a step back at the word's
    // start, the screen coming back from the diagram): nothing is news.
    if (news == News::Quiet || (!moved && changed.isEmpty())) {
        if (steps == 0)
            announcement_.clear();
        return;
    }
    if (steps == 0)
        announcement_ = changed.isEmpty()
                            ? QCoreApplication::translate("SchematicScreen", "Начало слова.")
                            : QCoreApplication::translate("SchematicScreen", "Начало слова: %1.").arg(changed.join(QStringLiteral(", ")));
    else if (news == News::Run)
        // A run tells where it ended, in one sentence: the step and the
        // nodes that show 1.
        announcement_ = ones.isEmpty()
                            ? QCoreApplication::translate("SchematicScreen", "Шаг %1, конец слова: все узлы 0.").arg(stepsText())
                            : QCoreApplication::translate("SchematicScreen", "Шаг %1, конец слова; уровень 1: %2.").arg(stepsText(), ones.join(QStringLiteral(", ")));
    else if (changed.isEmpty())
        announcement_ = QCoreApplication::translate("SchematicScreen", "Шаг %1: без изменений.").arg(stepsText());
    else
        announcement_ = QCoreApplication::translate("SchematicScreen", "Шаг %1: %2.").arg(stepsText(), changed.join(QStringLiteral(", ")));
    if (!verdictNews_.isEmpty())
        announcement_ += QLatin1Char(' ') + verdictNews_ + QLatin1Char('.');
    accessibility::announce(this, announcement_);
}

QString SchematicScreen::netText(int net) const
{
    const schematic::Reading &reading = canvas_->reading();
    QString level;
    if (const int label = reading.indicator(net)) {
        if (const auto node = nodeOfLabel_.find(label); node != nodeOfLabel_.end())
            level = levelText(node->second);
    } else if (const auto fixed = reading.fixedLevel(net)) {
        level = QString::number(*fixed);
    } else if (const schematic::Connection *c = reading.connection(net)) {
        // A control of the circuit that holds the wire's free end drives it.
        for (const schematic::Terminal &t : c->ends)
            if (t.chip == 0)
                if (const auto driven = freeEndLevel(t.pixel))
                    level = QString::number(*driven);
    }
    const QString name = reading.signalName(net);
    return level.isEmpty() ? name : QStringLiteral("%1 = %2").arg(name, level);
}

QPushButton *SchematicScreen::makeStepButton(const QRect &geometry)
{
    Button1 = new QPushButton(QCoreApplication::translate("SchematicScreen", "Шаг"), client());
    Button1->setGeometry(geometry);
    syncStepButton();
    return Button1;
}

void SchematicScreen::stepManually()
{
    std::vector<int32_t> predicted;
    if (predicting()) {
        for (const PredictionMark *m : marks_) {
            if (!m->value()) {
                showInformation(this, QCoreApplication::translate("SchematicScreen", "Сначала предскажите уровень каждого узла, отмеченного «?»: "
                                                     "щёлкните «?» (или нажмите пробел, 0 или 1)."));
                return;
            }
            predicted.push_back(*m->value());
        }
    }
    const PredictionDone done = std::exchange(predictionDone_, {});
    clearMarks();
    circuit_.manualStep();
    if (done) {
        // Each prediction tells whether the step proved it right, until the next step.
        for (size_t i = 0; i < predictedNodes_.size(); ++i) {
            auto *mark = new PredictionMark(client(), nodePlace_.at(predictedNodes_[i]));
            mark->setAccessibleName(predictionName(predictedNodes_[i]));
            mark->setValue(predicted[i]);
            mark->reveal(circuit_.shownLevel(predictedNodes_[i]));
            mark->show();
            verdicts_.push_back(mark);
        }
        done(predicted);
    }
    // The step's news ends with the verdict of each prediction.
    QStringList verdicts;
    for (const PredictionMark *m : verdicts_)
        verdicts << m->spokenText();
    verdictNews_ = verdicts.join(QStringLiteral("; "));
    afterStep();
    verdictNews_.clear();
    syncStepButton();
}

void SchematicScreen::askPrediction(const std::vector<int> &nodes, PredictionDone done)
{
    clearMarks(false);
    predictedNodes_ = nodes;
    predictionDone_ = std::move(done);
    play->stop();
    QWidget *previous = Button1;
    for (int node : nodes) {
        auto *mark = new PredictionMark(client(), nodePlace_.at(node));
        mark->setAccessibleName(predictionName(node));
        mark->show();
        marks_.push_back(mark);
        setTabOrder(previous, mark);
        previous = mark;
    }
    if (!marks_.empty() && isVisible())
        marks_.front()->setFocus();
}

QString SchematicScreen::predictionName(int node) const
{
    const auto read = std::find_if(readNodes_.begin(), readNodes_.end(), [node](const ReadNode &r) { return r.node == node; });
    return read == readNodes_.end() ? QString()
                                    : QCoreApplication::translate("SchematicScreen", "Предсказание: %1").arg(read->name);
}

void SchematicScreen::dropPrediction()
{
    predictionDone_ = {};
    clearMarks();
}

void SchematicScreen::clearMarks(bool verdicts)
{
    std::vector<PredictionMark *> gone = std::exchange(marks_, {});
    if (verdicts) {
        gone.insert(gone.end(), verdicts_.begin(), verdicts_.end());
        verdicts_.clear();
    }
    // A mark that goes with the focus hands it to "Шаг", the key the
    // student goes on with; hidden, it would drop it on the schematic.
    const bool hadFocus = std::any_of(gone.begin(), gone.end(), [](const PredictionMark *m) { return m->hasFocus(); });
    if (hadFocus && Button1 && Button1->isEnabled())
        Button1->setFocus(Qt::OtherFocusReason);
    for (PredictionMark *m : gone) {
        m->hide();
        m->deleteLater();
    }
}

void SchematicScreen::showCircuitLevels()
{
    for (const auto &[node, indicators] : byNode_)
        for (Indicator *i : indicators) {
            i->setLevel(node == schematic::kNoNode ? 0 : circuit_.shownLevel(node));
            i->setConcealed(node != schematic::kNoNode && hidden_.hides(node));
        }
    syncStepButton();
}

void SchematicScreen::runAutomatically()
{
    if (predicting()) {
        showInformation(this, QCoreApplication::translate("SchematicScreen", "Сначала предскажите уровни узлов, отмеченных «?», и сделайте шаг "
                                             "кнопкой «Шаг»."));
        return;
    }
    const bool ran = circuit_.automaticRun();
    if (!ran)
        showInformation(this, message_texts::modeRefusal());
    afterStep(News::Run);
    syncStepButton();
}

void SchematicScreen::stepBack()
{
    dropPrediction();
    circuit_.stepBack();
    afterStep();
    syncStepButton();
}

void SchematicScreen::syncStepButton()
{
    if (Button1)
        Button1->setEnabled(circuit_.stepEnabled());
}

void SchematicScreen::bindMenuKeys(QAction *automatic, QAction *diagram, QAction *help, const QString &more)
{
    automatic->setShortcut(Qt::Key_F5);
    diagram->setShortcut(Qt::Key_F2);
    help->setShortcut(Qt::Key_F1);
    for (QAction *a : {automatic, diagram, help})
        a->setShortcutContext(Qt::WindowShortcut);
    QString tip = QCoreApplication::translate("SchematicScreen", "Шаг: Enter или →\n"
                                 "Шаг назад: Backspace, ← или Ctrl+Z\n"
                                 "Автоматический режим: F5\n"
                                 "Показ по шагам: Shift+F5, темп: + и -\n"
                                 "Диаграмма: F2\n"
                                 "Справка: F1");
    if (!more.isEmpty())
        tip += QLatin1Char('\n') + more;
    Button1->setToolTip(tip);
    // A screen reader reads the keys (the tooltip) as the description of
    // "Шаг" the first time the focus lands on it; once the focus has left
    // it, the description only says which key reads them again.
    Button1->installEventFilter(this);
    auto *listKeys = new QAction(this);
    listKeys->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    listKeys->setShortcutContext(Qt::WindowShortcut);
    addAction(listKeys);
    connect(listKeys, &QAction::triggered, this, [this] { accessibility::announce(this, Button1->toolTip()); });
}

bool SchematicScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Button1 && event->type() == QEvent::FocusOut && Button1->accessibleDescription().isEmpty())
        Button1->setAccessibleDescription(QCoreApplication::translate("SchematicScreen", "Клавиши: Ctrl+K"));
    return Screen::eventFilter(watched, event);
}

void SchematicScreen::hideEvent(QHideEvent *event)
{
    play->stop();
    panel->hide();
    Screen::hideEvent(event);
}

void SchematicScreen::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    // The circuit may have been reset from elsewhere while the screen was
    // hidden (a word handed over from the encoder).
    syncStepButton();
    // The circuit may have moved while the screen was hidden: the levels
    // it shows now are the ones a reader knows, without news told.
    announceLevels(News::Quiet);
    // "Шаг" takes the focus whenever the screen opens.
    if (Button1 && Button1->isEnabled())
        Button1->setFocus();
    refreshPanel();
}

void SchematicScreen::afterStep(News news)
{
    canvas_->levelsChanged();
    announceLevels(news);
    refreshPanel();
    emit stepped();
}
