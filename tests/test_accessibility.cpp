#include "fixture.h"

#include "draw/indicator.h"
#include "draw/schematic_painter.h"
#include "lab/lab_screen.h"
#include "lab/lab_sign_in.h"
#include "lab/lab_task_page.h"
#include "labcore/work.h"
#include "screen/accessibility.h"
#include "screen/prediction_mark.h"
#include "wordsetup/bit_box.h"

#include <QAccessible>
#include <QAccessibleValueChangeEvent>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

// The value changes a screen reader is sent, by the interface that changed.
std::map<QAccessibleInterface *, QVariant> g_valueChanges;
// The news spoken unasked: notifications that came on view, in order.
QStringList g_news;
// The parts of drawings that got the focus, in order.
std::vector<QAccessibleInterface *> g_focused;
// The diagram cells told gone from a reader's view, in order.
std::vector<QAccessibleInterface *> g_cellsLeft;

void recordUpdate(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus)
        g_focused.push_back(event->accessibleInterface());
    if (event->type() == QAccessible::ObjectHide && event->accessibleInterface()->role() == QAccessible::Cell)
        g_cellsLeft.push_back(event->accessibleInterface());
    if (event->type() == QAccessible::ValueChanged)
        g_valueChanges[event->accessibleInterface()] = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    if (event->type() == QAccessible::ObjectShow && event->accessibleInterface()->role() == QAccessible::Notification) {
        QAccessibleInterface *news = event->accessibleInterface();
        // A reader leaves out the word "notification" inside a status bar.
        EXPECT_EQ(news->parent()->role(), QAccessible::StatusBar);
        EXPECT_FALSE(news->state().focusable);
        g_news << news->text(QAccessible::Name);
    }
}

// The program as a screen reader sees it, with every event it is sent
// recorded.
class AccessibleTest : public ProgramTest {
protected:
    void SetUp() override
    {
        accessibility::setWatcher(recordUpdate);
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        accessibility::setWatcher({});
        g_valueChanges.clear();
        g_news.clear();
        g_focused.clear();
        g_cellsLeft.clear();
    }

    static QAccessibleInterface *of(QObject *object) { return QAccessible::queryAccessibleInterface(object); }
};

// ---- the schematics ----------------------------------------------------------

struct CircuitCase {
    const char *name;
    ScreenId id;
};

class SchematicReading : public AccessibleTest, public ::testing::WithParamInterface<CircuitCase> {
protected:
    SchematicScreen &screen()
    {
        return GetParam().id == Form1 ? static_cast<SchematicScreen &>(program->form1())
                                      : static_cast<SchematicScreen &>(program->form3());
    }
    // Sets a word with ones and zeros on both circuits.
    void setWord()
    {
        if (GetParam().id == Form1) {
            click(program->form1().CheckBox2); // a7
            click(program->form1().CheckBox1); // a3
        } else {
            program->words().clickCodeBit(1); // a7
            program->words().clickCodeBit(3); // a5
            program->words().clickErrorBit(2); // an error in a6
        }
    }
};

// Every chip reads as its designation and role, every node read out as the
// signal its net's tooltip names, with the level the circuit shows.
TEST_P(SchematicReading, ChipsAndNodesReadAsTheirTooltipsTell)
{
    reach(GetParam().id);
    SchematicScreen &s = screen();
    QAccessibleInterface *canvas = of(s.canvas());
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->role(), QAccessible::Canvas);
    EXPECT_EQ(canvas->parent(), of(s.client()));
    EXPECT_GE(canvas->parent()->indexOfChild(canvas), 0) << "the canvas is among the client's children";

    const schematic::Schematic &drawing = s.canvas()->reading().schematic();
    const auto &nodes = s.readNodes();
    ASSERT_EQ(canvas->childCount(), static_cast<int>(drawing.chips.size() + nodes.size()));
    for (size_t i = 0; i < drawing.chips.size(); ++i) {
        QAccessibleInterface *chip = canvas->child(static_cast<int>(i));
        const schematic::Chip &c = drawing.chips[i];
        EXPECT_EQ(chip->text(QAccessible::Name), c.designation());
        ASSERT_NE(drawing.role(c.number), nullptr) << c.designation().toStdString();
        EXPECT_EQ(chip->text(QAccessible::Description), drawing.role(c.number)->text);
        EXPECT_EQ(chip->parent(), canvas);
        EXPECT_EQ(canvas->indexOfChild(chip), static_cast<int>(i));
        EXPECT_EQ(canvas->child(static_cast<int>(i)), chip) << "the same interface every time";
    }
    std::set<QString> names;
    for (size_t i = 0; i < nodes.size(); ++i) {
        QAccessibleInterface *node = canvas->child(static_cast<int>(drawing.chips.size() + i));
        const QString name = node->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_TRUE(names.insert(name).second) << "two nodes read as " << name.toStdString();
        // The tooltip over the indicator tells the same signal and level.
        const QPoint middle = nodes[i].rect.center();
        EXPECT_EQ(s.canvas()->toolTipAt(middle), name + QStringLiteral(" = ") + node->text(QAccessible::Value))
            << name.toStdString();
        ASSERT_NE(node->valueInterface(), nullptr);
        EXPECT_EQ(node->valueInterface()->currentValue().toInt(), node->text(QAccessible::Value).toInt());
        EXPECT_EQ(canvas->childAt(node->rect().center().x(), node->rect().center().y()), node);
    }
}

// Every interface a reader can reach from `i` down, tables' cells aside.
void collectReachable(QAccessibleInterface *i, std::vector<QAccessibleInterface *> &all, int depth = 0)
{
    if (!i || depth > 12)
        return;
    all.push_back(i);
    if (i->role() == QAccessible::Table)
        return;
    for (int k = 0; k < i->childCount(); ++k)
        collectReachable(i->child(k), all, depth + 1);
}

// A reader going over the whole window (Orca's flat review) meets each node
// once: as the canvas's part, never again as the indicator that shows its
// level, after a few steps as before the first.
TEST_P(SchematicReading, EachNodeIsMetOnceInTheWholeWindow)
{
    setWord();
    reach(GetParam().id);
    SchematicScreen &s = screen();
    for (int round = 0; round < 2; ++round) {
        std::vector<QAccessibleInterface *> all;
        collectReachable(of(&s), all);
        QAccessibleInterface *canvas = of(s.canvas());
        ASSERT_NE(std::find(all.begin(), all.end(), canvas), all.end());
        for (QAccessibleInterface *i : all)
            EXPECT_EQ(qobject_cast<Indicator *>(i->object()), nullptr)
                << "an indicator is read beside its node: " << i->text(QAccessible::Name).toStdString();
        for (const accessibility::ReadNode &node : s.readNodes()) {
            std::vector<QAccessibleInterface *> met;
            for (QAccessibleInterface *i : all) {
                const QString name = i->text(QAccessible::Name);
                if (name == node.name || name.startsWith(node.name + QStringLiteral(" = ")))
                    met.push_back(i);
            }
            ASSERT_EQ(met.size(), 1u) << node.name.toStdString() << ", round " << round;
            EXPECT_EQ(met.front()->parent(), canvas) << node.name.toStdString();
        }
        // The indicators still show every level, on the canvas.
        for (const accessibility::ReadNode &node : s.readNodes()) {
            Indicator *shown = s.indicator(node.label);
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(shown->isVisible()) << node.name.toStdString();
            EXPECT_EQ(shown->geometry().topLeft(), node.rect.topLeft()) << node.name.toStdString();
        }
        for (int k = 0; k < 5; ++k)
            click(s.Button1);
    }
}

// Whether the news of a step names this node's change: "…: name = 1, …" or
// "…, name = 0."
bool mentions(const QString &told, const QString &part)
{
    for (const QString &before : {QStringLiteral(": "), QStringLiteral(", ")})
        for (const QString &after : {QStringLiteral(","), QStringLiteral(".")})
            if (told.contains(before + part + after))
                return true;
    return false;
}

// After every step of a word, each node reads the level its indicator shows;
// exactly the nodes whose level changed are sent a value change, and the
// step is told once, unasked: its number, then those nodes.
TEST_P(SchematicReading, EveryStepTellsTheLevelsItChanged)
{
    setWord();
    reach(GetParam().id);
    SchematicScreen &s = screen();
    QAccessibleInterface *canvas = of(s.canvas());
    const int chips = static_cast<int>(s.canvas()->reading().schematic().chips.size());
    const auto &nodes = s.readNodes();
    auto values = [&] {
        std::vector<QString> v;
        for (size_t i = 0; i < nodes.size(); ++i)
            v.push_back(canvas->child(chips + static_cast<int>(i))->text(QAccessible::Value));
        return v;
    };
    std::vector<QString> before = values();
    int steps = 0;
    int changes = 0;
    while (s.Button1->isEnabled()) {
        g_valueChanges.clear();
        g_news.clear();
        click(s.Button1);
        ++steps;
        const std::vector<QString> after = values();
        ASSERT_EQ(g_news.size(), 1) << "step " << steps << ": " << g_news.join(QLatin1Char('|')).toStdString();
        const QString told = g_news.front();
        EXPECT_EQ(told, s.stepAnnouncement());
        EXPECT_TRUE(told.startsWith(QStringLiteral("Шаг %1:").arg(steps))) << told.toStdString();
        for (size_t i = 0; i < nodes.size(); ++i) {
            QAccessibleInterface *node = canvas->child(chips + static_cast<int>(i));
            Indicator *indicator = s.indicator(nodes[i].label);
            EXPECT_EQ(after[i], indicator->text()) << "step " << steps << ", " << nodes[i].name.toStdString();
            const auto sent = g_valueChanges.find(node);
            const QString part = QString(nodes[i].name).remove(QLatin1Char(',')) + QStringLiteral(" = ") + after[i];
            if (after[i] != before[i]) {
                ++changes;
                ASSERT_NE(sent, g_valueChanges.end()) << "step " << steps << ", " << nodes[i].name.toStdString();
                EXPECT_EQ(sent->second.toInt(), after[i].toInt());
                EXPECT_TRUE(mentions(told, part)) << told.toStdString();
            } else {
                EXPECT_EQ(sent, g_valueChanges.end()) << "step " << steps << ", " << nodes[i].name.toStdString();
                EXPECT_FALSE(mentions(told, part)) << told.toStdString();
            }
        }
        before = after;
    }
    EXPECT_GT(steps, 40);
    EXPECT_GT(changes, steps) << "a word changes many levels";

    // A step back tells the levels it restores.
    g_valueChanges.clear();
    g_news.clear();
    s.stepBack();
    ASSERT_EQ(g_news.size(), 1);
    EXPECT_TRUE(g_news.front().startsWith(QStringLiteral("Шаг %1:").arg(steps - 1))) << g_news.front().toStdString();
    EXPECT_EQ(values() != before, !g_valueChanges.empty());

    // The screen coming back from the diagram has no news: the circuit
    // stood still.
    g_news.clear();
    choose(GetParam().id == Form1 ? program->form1().File1 : program->form3().N1);
    nav().Hide(GetParam().id == Form1 ? Form2 : Form5);
    nav().Show(GetParam().id);
    ASSERT_TRUE(s.isVisible());
    EXPECT_TRUE(g_news.isEmpty()) << g_news.join(QLatin1Char('|')).toStdString();
    // Nor has the automatic run it refuses after "Шаг", over its message.
    choose(GetParam().id == Form1 ? program->form1().N4 : program->form3().N5);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(g_news.isEmpty()) << g_news.join(QLatin1Char('|')).toStdString();
}

// An automatic run tells where it ended, once, in one sentence.
TEST_P(SchematicReading, AnAutomaticRunTellsItsEndOnce)
{
    setWord();
    reach(GetParam().id);
    SchematicScreen &s = screen();
    g_news.clear();
    choose(GetParam().id == Form1 ? program->form1().N4 : program->form3().N5);
    ASSERT_FALSE(s.Button1->isEnabled()) << "the run reached the end of the word";
    ASSERT_EQ(g_news.size(), 1) << g_news.join(QLatin1Char('|')).toStdString();
    const QString told = g_news.front();
    const int steps = GetParam().id == Form1 ? program->encoder().steps() : program->decoder().steps();
    EXPECT_TRUE(told.startsWith(QStringLiteral("Шаг %1, конец слова").arg(steps))) << told.toStdString();
    EXPECT_EQ(told.count(QLatin1Char('.')), 1) << "one sentence: " << told.toStdString();
}

// Tab reaches the canvas; the arrows, Home and End go from part to part in
// reading order, each part told as the focus and framed; the arrows do not
// step while the canvas has the focus; L tells every node at 1.
TEST_P(SchematicReading, TheCanvasIsWalkedPartByPartByKeys)
{
    setWord();
    reach(GetParam().id);
    SchematicScreen &s = screen();
    for (int i = 0; i < 5; ++i)
        click(s.Button1);
    const int steps = GetParam().id == Form1 ? program->encoder().steps() : program->decoder().steps();
    QAccessibleInterface *canvas = of(s.canvas());
    ASSERT_TRUE(s.canvas()->focusPolicy() & Qt::TabFocus);
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    g_focused.clear();
    s.canvas()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(g_focused.size(), 1u) << "the canvas tells the part it stands on";
    auto current = [&] { return g_focused.back(); };
    EXPECT_EQ(current()->parent(), canvas);
    EXPECT_TRUE(current()->state().focused);

    // Right from the first part to the last visits every part once, going
    // down the drawing band by band.
    std::set<QAccessibleInterface *> visited{current()};
    int lastTop = current()->rect().top();
    for (int i = 1; i < canvas->childCount(); ++i) {
        QTest::keyClick(s.canvas(), Qt::Key_Right);
        QAccessibleInterface *part = current();
        EXPECT_TRUE(visited.insert(part).second) << "part " << i << " visited twice";
        EXPECT_GE(part->rect().top(), lastTop - 24) << part->text(QAccessible::Name).toStdString();
        lastTop = std::max(lastTop, part->rect().top());
        // Only the part reached reads as focused; a node reached is named
        // with its level.
        EXPECT_TRUE(part->state().focused);
        if (!part->text(QAccessible::Value).isEmpty()) {
            EXPECT_TRUE(part->text(QAccessible::Name).endsWith(QStringLiteral(" = ") + part->text(QAccessible::Value)))
                << part->text(QAccessible::Name).toStdString();
        }
    }
    EXPECT_EQ(static_cast<int>(visited.size()), canvas->childCount());
    EXPECT_EQ(GetParam().id == Form1 ? program->encoder().steps() : program->decoder().steps(), steps)
        << "the arrows walk the drawing, they do not step";
    QAccessibleInterface *last = current();
    QTest::keyClick(s.canvas(), Qt::Key_Right);
    EXPECT_EQ(current(), last) << "the last part stays the last";
    QTest::keyClick(s.canvas(), Qt::Key_Home);
    QAccessibleInterface *first = current();
    EXPECT_FALSE(last->state().focused);
    QTest::keyClick(s.canvas(), Qt::Key_End);
    EXPECT_EQ(current(), last);
    QTest::keyClick(s.canvas(), Qt::Key_Home);
    EXPECT_EQ(current(), first);
    QTest::keyClick(s.canvas(), Qt::Key_Down);
    EXPECT_GT(current()->rect().top(), first->rect().top()) << "Down goes to a band further down";
    QTest::keyClick(s.canvas(), Qt::Key_Up);
    EXPECT_LT(current()->rect().top(), first->rect().top() + 24);

    // L: the nodes at 1, every one, and no other.
    g_news.clear();
    QTest::keyClick(s.canvas(), Qt::Key_L);
    ASSERT_EQ(g_news.size(), 1);
    const QString told = g_news.front();
    const int chips = static_cast<int>(s.canvas()->reading().schematic().chips.size());
    int ones = 0;
    for (size_t i = 0; i < s.readNodes().size(); ++i) {
        const QString spoken = QString(s.readNodes()[i].name).remove(QLatin1Char(','));
        const bool one = canvas->child(chips + static_cast<int>(i))->text(QAccessible::Value) == QStringLiteral("1");
        ones += one;
        EXPECT_EQ(told.contains(spoken), one) << spoken.toStdString() << " in " << told.toStdString();
    }
    EXPECT_GT(ones, 0);

    // Off the canvas, the arrows step again.
    s.Button1->setFocus();
    QTest::keyClick(s.Button1, Qt::Key_Right);
    EXPECT_EQ(GetParam().id == Form1 ? program->encoder().steps() : program->decoder().steps(), steps + 1);
}

INSTANTIATE_TEST_SUITE_P(Circuits, SchematicReading,
                         ::testing::Values(CircuitCase{"Encoder", Form1}, CircuitCase{"Decoder", Form3}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- the timing diagrams --------------------------------------------------------

TEST_F(AccessibleTest, DiagramReadsAsATableOfLevelsCellByCell)
{
    click(program->form1().CheckBox3); // a6
    reach(Form1);
    choose(program->form1().N4); // the whole word
    choose(program->form1().File1);
    TForm2 &d = program->form2();
    QAccessibleInterface *table = of(d.table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), d.windowTitle());
    QAccessibleTableInterface *t = table->tableInterface();
    ASSERT_NE(t, nullptr);
    const EncoderCircuit &encoder = program->encoder();
    const int steps = encoder.steps();
    ASSERT_GT(steps, 40);
    ASSERT_EQ(t->rowCount(), EncoderCircuit::kTraceCount);
    ASSERT_EQ(t->columnCount(), steps);
    EXPECT_EQ(table->childCount(), EncoderCircuit::kTraceCount * steps);
    for (int row = 0; row < t->rowCount(); ++row) {
        EXPECT_EQ(t->rowDescription(row), d.label(row + 1)->text());
        for (int column = 0; column < steps; ++column) {
            QAccessibleInterface *cell = t->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            const int32_t level = encoder.state().traces[static_cast<size_t>(row)][static_cast<size_t>(column + 1)];
            EXPECT_EQ(cell->text(QAccessible::Name), level == 1 ? QStringLiteral("1") : QStringLiteral("0"))
                << "row " << row << ", step " << column + 1;
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
            EXPECT_EQ(table->indexOfChild(cell), row * steps + column);
        }
    }
    EXPECT_EQ(t->columnDescription(11), QStringLiteral("Шаг 12"));
    EXPECT_EQ(t->cellAt(0, steps), nullptr);
    EXPECT_EQ(t->cellAt(t->rowCount(), 0), nullptr);
    // The cell under a point of the screen is the one drawn there.
    QAccessibleInterface *cell = t->cellAt(3, 9);
    EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
}

// The diagram takes the focus when it comes on view; the arrows, Home and
// End go from cell to cell, each told as the focus with its signal and step.
TEST_F(AccessibleTest, DiagramIsWalkedCellByCellByKeys)
{
    click(program->form1().CheckBox3); // a6
    reach(Form1);
    for (int i = 0; i < 6; ++i)
        click(program->form1().Button1);
    choose(program->form1().File1);
    TForm2 &d = program->form2();
    ASSERT_TRUE(d.isVisible());
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(QApplication::focusWidget(), d.table()) << "the diagram has the focus on view";
    QAccessibleTableInterface *t = of(d.table())->tableInterface();
    ASSERT_FALSE(g_focused.empty());
    const auto at = [&](int row, int column) { return t->cellAt(row, column); };
    EXPECT_EQ(g_focused.back(), at(0, 0));
    const struct {
        Qt::Key key;
        int row, column;
    } walk[] = {{Qt::Key_Right, 0, 1}, {Qt::Key_Down, 1, 1}, {Qt::Key_End, 1, 5}, {Qt::Key_Right, 1, 5},
                {Qt::Key_Up, 0, 5},    {Qt::Key_Up, 0, 5},   {Qt::Key_Home, 0, 0}, {Qt::Key_Left, 0, 0}};
    QAccessibleInterface *before = at(0, 0);
    for (const auto &w : walk) {
        g_cellsLeft.clear();
        QTest::keyClick(d.table(), w.key);
        QAccessibleInterface *cell = at(w.row, w.column);
        // The cell left is told gone from view, so that a reader that keeps
        // its state does not read it with the row; staying put tells nothing.
        if (cell != before) {
            ASSERT_EQ(g_cellsLeft.size(), 1u) << "row " << w.row << ", step " << w.column + 1;
            EXPECT_EQ(g_cellsLeft.front(), before);
        } else {
            EXPECT_TRUE(g_cellsLeft.empty());
        }
        before = cell;
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(g_focused.back(), cell) << "row " << w.row << ", step " << w.column + 1;
        EXPECT_TRUE(cell->state().focused);
        EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("%1, шаг %2: %3")
                                                     .arg(d.label(w.row + 1)->text())
                                                     .arg(w.column + 1)
                                                     .arg(cell->text(QAccessible::Value)));
        EXPECT_EQ(cell->text(QAccessible::Description), QString()) << "the name says it all";
        // A reader that reads the whole row as the focus comes into it
        // (Orca's full row in tables) meets the cell reached alone: not
        // the cell just left, nor any other level of the signal.
        EXPECT_FALSE(cell->state().invisible);
        for (int column = 0; column < t->columnCount(); ++column)
            if (column != w.column) {
                EXPECT_TRUE(at(w.row, column)->state().invisible) << "row " << w.row << ", step " << column + 1;
            }
    }
    // Off the diagram, every cell is on view again.
    d.table()->clearFocus();
    for (int column = 0; column < t->columnCount(); ++column)
        EXPECT_FALSE(at(0, column)->state().invisible) << "step " << column + 1;
    d.table()->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(at(1, 5)->state().focused);
    // Escape still takes the diagram away.
    QTest::keyClick(d.table(), Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(AccessibleTest, DecoderDiagramHasARowPerSignal)
{
    reach(Form3);
    choose(program->form3().N5);
    choose(program->form3().N1);
    QAccessibleTableInterface *t = of(program->form5().table())->tableInterface();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rowCount(), DecoderCircuit::kTraceCount);
    EXPECT_EQ(t->columnCount(), program->decoder().steps());
}

// ---- the word dialogs --------------------------------------------------------------

TEST_F(AccessibleTest, BitBoxesReadAsTheirBitAndLevel)
{
    reach(Form6);
    TForm6 &f = program->form6();
    QTest::mouseClick(f.value(1), Qt::LeftButton); // a7
    for (int position = 1; position <= 7; ++position) {
        QAccessibleInterface *box = of(f.value(position));
        const QString name = QStringLiteral("a%1").arg(8 - position);
        EXPECT_EQ(box->text(QAccessible::Name), name);
        EXPECT_EQ(of(f.header(position))->text(QAccessible::Name), name);
        EXPECT_EQ(box->text(QAccessible::Value), f.digit(position)->text()) << name.toStdString();
        ASSERT_NE(box->valueInterface(), nullptr);
        EXPECT_EQ(box->valueInterface()->currentValue().toString(), f.digit(position)->text());
    }
    EXPECT_EQ(of(f.value(1))->text(QAccessible::Value), QStringLiteral("1"));
    EXPECT_EQ(of(f.value(3))->role(), QAccessible::Button) << "a5 can be set";
    EXPECT_EQ(of(f.value(4))->role(), QAccessible::StaticText) << "a4 follows the others";
    // A settable bit is pressed through its action as by a click.
    QAccessibleInterface *a5 = of(f.value(3));
    ASSERT_NE(a5->actionInterface(), nullptr);
    EXPECT_TRUE(a5->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QStringList before;
    for (int position = 1; position <= 7; ++position)
        before << f.digit(position)->text();
    g_valueChanges.clear();
    g_news.clear();
    a5->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(a5->text(QAccessible::Value), QStringLiteral("1"));
    // Every bit that changed, the one pressed and the check bits that follow
    // it, tells its new level; the others tell nothing. A reader, which
    // speaks no value of a button, hears them as news, in the word's order.
    QStringList changed;
    for (int position = 1; position <= 7; ++position) {
        const auto told = g_valueChanges.find(of(f.value(position)));
        const QString now = f.digit(position)->text();
        if (now != before[position - 1]) {
            ASSERT_NE(told, g_valueChanges.end()) << "a" << 8 - position;
            EXPECT_EQ(told->second.toString(), now);
            changed << QStringLiteral("a%1 = %2").arg(8 - position).arg(now);
        } else {
            EXPECT_EQ(told, g_valueChanges.end()) << "a" << 8 - position;
        }
    }
    ASSERT_EQ(g_news.size(), 1) << g_news.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(g_news.front(), changed.join(QStringLiteral(", ")) + QLatin1Char('.'));
    EXPECT_TRUE(g_news.front().startsWith(QStringLiteral("a5 = 1"))) << g_news.front().toStdString();
    EXPECT_GE(g_valueChanges.size(), 2u) << "a5 and at least one check bit";
    EXPECT_EQ(program->words().codeWord()[3], 1);
    // The check bits follow the others and cannot be pressed.
    EXPECT_FALSE(of(f.value(4))->actionInterface() &&
                 of(f.value(4))->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// ---- the lab ------------------------------------------------------------------------

// The lab tells a reader what it is, then each question as it is asked and
// each verdict as "Проверить" gives it, the right answer only once it is
// earned; a bit set keeps the focus and reads its new level.
TEST_F(AccessibleTest, TheLabTellsItsQuestionsAndVerdicts)
{
    useOwnDataFolder();
    LabScreen &lab = program->lab();
    g_news.clear();
    nav().Show(FormLab);
    ASSERT_EQ(g_news.size(), 1) << g_news.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(g_news.front(), lab.signIn->introLabel->text().simplified());

    lab.signIn->studentEdit->setText(QStringLiteral("Иванов Иван"));
    g_news.clear();
    lab.signIn->beginButton->click();
    ASSERT_EQ(g_news.size(), 1) << g_news.join(QLatin1Char('|')).toStdString();
    const QString question = lab.taskPage->questionLabel->text();
    EXPECT_EQ(g_news.front(), (lab.taskPage->titleLabel->text() + QStringLiteral(". ") + question).simplified());
    ASSERT_TRUE(lab.work() && lab.work()->current());
    const lab::Part part = *lab.work()->current();
    const std::vector<int> right = lab::rightAnswer(lab.work()->key(), part);
    ASSERT_EQ(lab.work()->mark(part), lab::Mark::NotAnswered);
    ASSERT_GE(right.size(), 2u);

    // A bit set by the keys keeps the focus and reads its new level; the
    // page says nothing of it beside (a reader hears the button's name).
    lab.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lab));
    QPushButton *first = lab.taskPage->bitButtons.front();
    first->setFocus();
    g_news.clear();
    QTest::keyClick(first, Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), first) << "the bit set keeps the focus";
    EXPECT_TRUE(of(first)->text(QAccessible::Name).endsWith(QStringLiteral(" = 0")))
        << of(first)->text(QAccessible::Name).toStdString();
    QTest::keyClick(first, Qt::Key_1);
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_TRUE(of(first)->text(QAccessible::Name).endsWith(QStringLiteral(" = 1")));
    EXPECT_TRUE(g_news.isEmpty()) << g_news.join(QLatin1Char('|')).toStdString();

    // A wrong answer, twice: the first verdict leaves a try and tells no
    // answer; the last tells the right one, then the next question.
    const auto answerWrong = [&] {
        for (size_t i = 0; i < right.size(); ++i)
            lab.setBit(i, i == 0 ? 1 - right[0] : right[i]);
        g_news.clear();
        lab.taskPage->checkButton->click();
    };
    const QString rightText = QStringLiteral("Правильный ответ");
    answerWrong();
    ASSERT_EQ(g_news.size(), 1) << g_news.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(g_news.front(), QStringLiteral("Неверно. Осталась ещё одна попытка."));
    if (lab::triesAllowed(part) == 2) {
        answerWrong();
        ASSERT_EQ(g_news.size(), 1) << g_news.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(g_news.front().startsWith(QStringLiteral("Неверно. Правильный ответ: "))) << g_news.front().toStdString();
        EXPECT_TRUE(g_news.front().endsWith(lab.taskPage->questionLabel->text().simplified())) << "then the next question";
        EXPECT_NE(lab.taskPage->questionLabel->text(), question);
        EXPECT_FALSE(lab.taskPage->questionLabel->text().contains(rightText));
    }
    QFile::remove(lab.workPath());
}

// Task 2 from the keys: each "?" set by a key is told with its node and
// value, and the step tells each prediction's verdict after its levels.
TEST_F(AccessibleTest, TheLabPredictionTellsEachMarkAndItsVerdict)
{
    useOwnDataFolder();
    LabScreen &lab = program->lab();
    nav().Show(FormLab);
    lab.signIn->studentEdit->setText(QStringLiteral("Иванов Иван"));
    lab.signIn->beginButton->click();
    ASSERT_TRUE(lab.work() && lab.work()->current());
    const std::vector<int> first = lab::rightAnswer(lab.work()->key(), *lab.work()->current());
    for (size_t i = 0; i < first.size(); ++i)
        lab.setBit(i, first[i]);
    lab.taskPage->checkButton->click();
    ASSERT_TRUE(lab.work()->current());
    const lab::Part part = *lab.work()->current();
    ASSERT_EQ(lab::taskOf(part), lab::Task::Prediction);
    const std::vector<int> levels = lab::rightAnswer(lab.work()->key(), part);

    click(lab.taskPage->circuitButton);
    TForm1 &e = program->form1();
    ASSERT_TRUE(activate(&e));
    while (!e.predicting())
        click(e.Button1);
    ASSERT_EQ(e.predictionMarks().size(), 3u);
    ASSERT_EQ(levels.size(), 3u);
    const std::vector<int> predicted = {levels[0], levels[1], 1 - levels[2]};
    QStringList names;
    for (size_t i = 0; i < 3; ++i) {
        PredictionMark *m = e.predictionMarks()[i];
        EXPECT_EQ(QApplication::focusWidget(), m) << "Tab reaches mark " << i;
        names << of(m)->text(QAccessible::Name);
        EXPECT_TRUE(names.back().startsWith(QStringLiteral("Предсказание: "))) << names.back().toStdString();
        g_news.clear();
        // Space gives 0, then the digit wanted.
        QTest::keyClick(m, Qt::Key_Space);
        QTest::keyClick(m, predicted[i] == 1 ? Qt::Key_1 : Qt::Key_0);
        ASSERT_EQ(g_news.size(), 2) << g_news.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(g_news[0], names.back() + QStringLiteral(", предсказано 0."));
        EXPECT_EQ(g_news[1], names.back() + QStringLiteral(", предсказано %1.").arg(predicted[i]));
        EXPECT_EQ(of(m)->text(QAccessible::Description), QStringLiteral("предсказано %1").arg(predicted[i]));
        QTest::keyClick(&e, Qt::Key_Tab);
    }
    // A mark set by the program itself is not news.
    g_news.clear();
    e.predictionMarks()[2]->setValue(predicted[2]);
    EXPECT_TRUE(g_news.isEmpty()) << g_news.join(QLatin1Char('|')).toStdString();

    // The step taken by Enter from the last mark: the marks go, and the
    // focus with them to "Шаг", not to the schematic.
    e.predictionMarks()[2]->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_FALSE(e.predicting());
    EXPECT_EQ(QApplication::focusWidget(), e.Button1);
    ASSERT_EQ(g_news.size(), 1) << g_news.join(QLatin1Char('|')).toStdString();
    const QString told = g_news.front();
    EXPECT_TRUE(told.startsWith(QStringLiteral("Шаг "))) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral(" %1, предсказано %2, верно; %3, предсказано %4, верно; %5, предсказано %6, неверно.")
                                  .arg(names[0]).arg(predicted[0]).arg(names[1]).arg(predicted[1]).arg(names[2]).arg(predicted[2])))
        << told.toStdString();
    QFile::remove(lab.workPath());
}

// ---- every control of every screen ------------------------------------------------

// What a screen reader takes for a control: whatever the user acts on.
bool isControl(QAccessibleInterface *i)
{
    switch (i->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::MenuItem:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::PageTab:
    case QAccessible::Table:
    case QAccessible::Canvas:
    case QAccessible::Graphic:
    case QAccessible::Link:
        return true;
    default:
        return i->state().focusable;
    }
}

void collectUnnamed(QAccessibleInterface *i, const QString &path, QStringList &unnamed, int depth = 0)
{
    // What is not on view is not read.
    if (!i || depth > 12 || i->state().invisible)
        return;
    if (isControl(i) && i->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << QStringLiteral("%1 / role %2 (%3)")
                       .arg(path)
                       .arg(i->role())
                       .arg(i->object() ? QString::fromLatin1(i->object()->metaObject()->className()) : QString());
    // A table's cells are checked where it is read.
    if (i->role() == QAccessible::Table)
        return;
    for (int k = 0; k < i->childCount(); ++k)
        collectUnnamed(i->child(k), path + QLatin1Char('/') + QString::number(k), unnamed, depth + 1);
}

TEST_F(AccessibleTest, EveryControlOfEveryScreenHasAName)
{
    const ScreenId screens[] = {Form10, Form4, Form1, Form2, Form3, Form5, Form6, Form7, Form8, Form9, FormLab};
    for (ScreenId id : screens) {
        Screen *screen = nav().screen(id);
        nav().Show(id);
        QStringList unnamed;
        collectUnnamed(of(screen), screen->windowTitle(), unnamed);
        // The items of the menus that drop down from the bar, each read by its
        // text.
        for (QMenu *menu : screen->findChildren<QMenu *>()) {
            QAccessibleInterface *m = of(menu);
            for (int k = 0; k < m->childCount(); ++k)
                if (m->child(k)->role() == QAccessible::MenuItem && m->child(k)->text(QAccessible::Name).isEmpty())
                    unnamed << screen->windowTitle() + QStringLiteral(" menu ") + menu->title();
        }
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();
        nav().Hide(id);
    }
    // The lab's task page too; its work file goes where tests keep theirs.
    useOwnDataFolder();
    LabScreen &lab = program->lab();
    nav().Show(FormLab);
    lab.signIn->studentEdit->setText(QStringLiteral("Иванов Иван"));
    lab.signIn->groupEdit->setText(QStringLiteral("ТМ-11"));
    lab.signIn->beginButton->click();
    QStringList unnamed;
    collectUnnamed(of(&lab), lab.windowTitle(), unnamed);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();
    QFile::remove(lab.workPath());
}

// ---- the keyboard ----------------------------------------------------------------

// Tab goes over the controls of each screen as they are read: row by row from
// the top, left to right in a row, and comes round to where it started.
TEST_F(AccessibleTest, TabOrderFollowsReadingOrderOnEveryScreen)
{
    const ScreenId screens[] = {Form10, Form4, Form1, Form3, Form6, Form7, Form8, FormLab};
    for (ScreenId id : screens) {
        reach(id);
        Screen *screen = nav().screen(id);
        ASSERT_TRUE(screen->isVisible()) << screen->windowTitle().toStdString();
        std::vector<QWidget *> chain;
        QWidget *w = screen;
        for (int guard = 0; guard < 500; ++guard) {
            w = w->nextInFocusChain();
            if (w == screen)
                break;
            // A widget that hands its focus on (a tab widget to its tabs) is
            // not a stop of its own.
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
                !qobject_cast<QMenu *>(w->window()) && w->window() == screen)
                chain.push_back(w);
        }
        ASSERT_FALSE(chain.empty()) << screen->windowTitle().toStdString();
        for (size_t i = 1; i < chain.size(); ++i) {
            const QPoint a = chain[i - 1]->mapTo(screen, QPoint(0, 0));
            const QPoint b = chain[i]->mapTo(screen, QPoint(0, 0));
            // A row: tops within a few pixels of each other.
            const bool sameRow = std::abs(a.y() - b.y()) <= 8;
            EXPECT_TRUE(sameRow ? a.x() < b.x() : a.y() < b.y())
                << screen->windowTitle().toStdString() << ": " << chain[i - 1]->metaObject()->className() << " at "
                << a.x() << "," << a.y() << " before " << chain[i]->metaObject()->className() << " at " << b.x()
                << "," << b.y();
        }
        program->navigation().Hide(id);
        // Back to the start for the next screen.
        program.reset();
        ProgramTest::SetUp();
    }
}

} // namespace
