#include "screen/accessibility.h"

#include "draw/schematic_painter.h"
#include "draw/timing_diagram.h"

#include <QCoreApplication>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace accessibility {

namespace {

QString levelText(int32_t level)
{
    return level == kHiddenLevel ? QStringLiteral("?") : level == 1 ? QStringLiteral("1") : QStringLiteral("0");
}

// The part of a drawing that the keys have reached, as an index among its
// children; -1 before the drawing was first walked.
std::map<const QObject *, int> &currentParts()
{
    static std::map<const QObject *, int> map;
    return map;
}
int currentPart(const QObject *drawing)
{
    const auto it = currentParts().find(drawing);
    return it == currentParts().end() ? -1 : it->second;
}

// A part of a drawing read out on its own: it has no widget of its own and
// lives as long as the interface of the drawing that holds it.
class Part : public QAccessibleInterface {
public:
    explicit Part(QAccessibleInterface *whole) : whole_(whole) {}

    bool isValid() const override { return whole_->isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return whole_->window(); }
    QAccessibleInterface *parent() const override { return whole_; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = whole_->state().invisible;
        s.focusable = true;
        s.focused = whole_->state().focused && whole_->indexOfChild(this) == currentPart(whole_->object());
        return s;
    }

protected:
    QAccessibleInterface *whole_;
};

// Registers parts made on first use and removes them with the drawing's
// interface, so that every reader asking for part i gets the same one.
class Parts {
public:
    ~Parts()
    {
        for (auto &[key, part] : parts_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
    }
    QAccessibleInterface *get(int key, const std::function<QAccessibleInterface *()> &make) const
    {
        auto it = parts_.find(key);
        if (it == parts_.end()) {
            QAccessibleInterface *part = make();
            QAccessible::registerAccessibleInterface(part);
            it = parts_.emplace(key, part).first;
        }
        return it->second;
    }
    int keyOf(const QAccessibleInterface *part) const
    {
        for (const auto &[key, p] : parts_)
            if (p == part)
                return key;
        return -1;
    }

private:
    mutable std::map<int, QAccessibleInterface *> parts_;
};

// ---- the schematic ----


// A chip: its designation, and its role in the circuit.
class ChipPart : public Part {
public:
    ChipPart(QAccessibleInterface *whole, QWidget *canvas, const schematic::Chip &chip, QString role)
        : Part(whole), canvas_(canvas), chip_(chip), role_(std::move(role))
    {
    }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return chip_.designation();
        case QAccessible::Description:
            return role_;
        default:
            return {};
        }
    }
    QRect rect() const override { return {canvas_->mapToGlobal(chip_.at), chip_.size}; }
    QAccessible::Role role() const override { return QAccessible::Graphic; }

private:
    QWidget *canvas_;
    const schematic::Chip &chip_;
    QString role_;
};

// A node: the signal's name, and its level as a value, 0 or 1.
class NodePart : public Part, public QAccessibleValueInterface {
public:
    NodePart(QAccessibleInterface *whole, const SchematicNodes &nodes, QWidget *canvas, int index)
        : Part(whole), nodes_(nodes), canvas_(canvas), index_(index)
    {
    }
    const ReadNode &node() const { return nodes_.nodes->at(static_cast<size_t>(index_)); }
    int32_t level() const { return nodes_.level(node().node); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // Reached by the keys, the node is named with its level: a
            // reader speaks no value of a text.
            return state().focused ? QStringLiteral("%1 = %2").arg(node().name, levelText(level())) : node().name;
        case QAccessible::Value:
            return levelText(level());
        default:
            return {};
        }
    }
    QRect rect() const override { return {canvas_->mapToGlobal(node().rect.topLeft()), node().rect.size()}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
    }

    QVariant currentValue() const override
    {
        return level() == kHiddenLevel ? QVariant(levelText(level())) : QVariant(level());
    }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return 1; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const SchematicNodes &nodes_;
    QWidget *canvas_;
    int index_;
};

class CanvasAccessible;

// The canvases that a reader has asked for, with their interfaces: only they
// are told of level changes.
std::map<const QWidget *, CanvasAccessible *> &readCanvases()
{
    static std::map<const QWidget *, CanvasAccessible *> map;
    return map;
}

// The canvas: the chips in the order of the schematic, then the nodes.
class CanvasAccessible : public QAccessibleWidget {
public:
    CanvasAccessible(schematic::SchematicView *canvas, SchematicNodes nodes)
        : QAccessibleWidget(canvas, QAccessible::Canvas), canvas_(canvas), nodes_(std::move(nodes))
    {
        readCanvases()[canvas] = this;
    }
    ~CanvasAccessible() override
    {
        if (auto it = readCanvases().find(canvas_); it != readCanvases().end() && it->second == this)
            readCanvases().erase(it);
    }

    int chipCount() const { return static_cast<int>(canvas_->reading().schematic().chips.size()); }
    int nodeCount() const { return static_cast<int>(nodes_.nodes->size()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return QCoreApplication::translate("Accessibility", "Схема");
        case QAccessible::Description:
            return QCoreApplication::translate("Accessibility", "Микросхемы схемы и уровни её узлов");
        default:
            return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return chipCount() + nodeCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        auto *self = const_cast<CanvasAccessible *>(this);
        return parts_.get(index, [&]() -> QAccessibleInterface * {
            if (index < chipCount()) {
                const schematic::Schematic &drawing = canvas_->reading().schematic();
                const schematic::Chip &chip = drawing.chips[static_cast<size_t>(index)];
                const schematic::ChipRole *role = drawing.role(chip.number);
                return new ChipPart(self, canvas_, chip,
                                    role ? QCoreApplication::translate("SchematicTooltips", role->text.toUtf8().constData())
                                         : QString());
            }
            return new NodePart(self, nodes_, canvas_, index - chipCount());
        });
    }
    int indexOfChild(const QAccessibleInterface *child) const override { return parts_.keyOf(child); }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Nodes lie over the chips' edges: they come first.
        for (int i = childCount() - 1; i >= 0; --i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }

    // The node read out at `index` among the nodes.
    QAccessibleInterface *node(int index) const { return child(chipCount() + index); }

private:
    schematic::SchematicView *canvas_;
    SchematicNodes nodes_;
    Parts parts_;
};

// ---- the timing diagram ----

class TableAccessible;

// One cell: the level of a signal at a step.
class CellPart : public Part, public QAccessibleTableCellInterface {
public:
    CellPart(QAccessibleInterface *whole, QWidget *table, int row, int column)
        : Part(whole), table_(table), row_(row), column_(column)
    {
    }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override
    {
        const QRect r = timing_diagram::cellAt(row_ + 1, column_ + 1).levelOne;
        return {table_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        // While the keys walk the diagram, the cell reached is the only one
        // on view to a reader: a reader that reads the whole row of a table
        // as the focus comes into it (Orca does, whenever it takes the row
        // for a new one) would otherwise read every level of the signal,
        // the cell just left first, before the cell reached.
        QAccessible::State s = Part::state();
        if (whole_->state().focused && !s.focused)
            s.invisible = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return whole_; }

private:
    QWidget *table_;
    int row_;
    int column_;
};

// The diagram: a row per signal, a column per step recorded.
class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TableAccessible(QWidget *table, std::function<timing_diagram::Picture()> content)
        : QAccessibleWidget(table, QAccessible::Table), content_(std::move(content))
    {
    }

    timing_diagram::Picture content() const { return content_(); }
    QString rowCaption(int row) const
    {
        const timing_diagram::Picture p = content();
        return row >= 0 && row < static_cast<int>(p.captions.size()) ? p.captions[static_cast<size_t>(row)].text
                                                                     : QString();
    }
    // The step of a column (from 0) as a reader says it: "?" while the lab
    // keeps the step count from view.
    QString stepText(int column) const
    {
        return content().data.stepsHidden ? QStringLiteral("?") : QString::number(column + 1);
    }
    int32_t level(int row, int column) const
    {
        const timing_diagram::Picture p = content();
        if (row < 0 || row >= static_cast<int>(p.data.rows.size()) || column < 0 ||
            column >= timing_diagram::drawnColumns(p.data.stepCount))
            return 0;
        if (p.data.hides(row))
            return kHiddenLevel;
        return p.data.rows[static_cast<size_t>(row)][static_cast<size_t>(column + 1)] == 1 ? 1 : 0;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return widget()->window()->windowTitle();
        case QAccessible::Description: {
            // The legend, where the diagram shows one, says what a caption
            // stands for.
            const QString legend = content().legend.text;
            const QString layout =
                QCoreApplication::translate("Accessibility", "Строка на сигнал, столбец на шаг; в клетке уровень 0 или 1");
            return legend.isEmpty() ? layout : layout + QStringLiteral(". ") + legend;
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        const int columns = columnCount();
        if (index < 0 || columns == 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int key = parts_.keyOf(child);
        if (key < 0)
            return -1;
        const int row = key / timing_diagram::kColumns;
        const int column = key % timing_diagram::kColumns;
        return column < columnCount() ? row * columnCount() + column : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        const timing_diagram::Picture p = content();
        const int rows = static_cast<int>(p.captions.size());
        const int column = timing_diagram::columnAt(at, rows, p.data.stepCount);
        if (column == 0)
            return nullptr;
        for (int row = 0; row < rows; ++row)
            if (at.y() <= timing_diagram::baselineY(row + 1))
                return cellAt(row, column - 1);
        return nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        auto *self = const_cast<TableAccessible *>(this);
        return parts_.get(row * timing_diagram::kColumns + column,
                          [&] { return new CellPart(self, widget(), row, column); });
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return QCoreApplication::translate("Accessibility", "Шаг %1").arg(stepText(column)); }
    QString rowDescription(int row) const override { return rowCaption(row); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return timing_diagram::drawnColumns(content().data.stepCount); }
    int rowCount() const override { return static_cast<int>(content().captions.size()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    std::function<timing_diagram::Picture()> content_;
    Parts parts_;
};

QString CellPart::text(QAccessible::Text t) const
{
    const auto *table = static_cast<const TableAccessible *>(whole_);
    switch (t) {
    case QAccessible::Name:
        // Reached by the keys, the cell is named with its signal and step.
        if (state().focused)
            return QCoreApplication::translate("Accessibility", "%1, шаг %2: %3")
                .arg(table->rowCaption(row_), table->stepText(column_), levelText(table->level(row_, column_)));
        return levelText(table->level(row_, column_));
    case QAccessible::Value:
        return levelText(table->level(row_, column_));
    case QAccessible::Description:
        // Reached by the keys, the name says it already.
        if (state().focused)
            return {};
        return QCoreApplication::translate("Accessibility", "%1, шаг %2").arg(table->rowCaption(row_), table->stepText(column_));
    default:
        return {};
    }
}

// ---- the bits of a word ----

struct Bit {
    QString name;
    std::function<int32_t()> level;
    std::function<void()> press;
};

class BitAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    BitAccessible(QWidget *box, const Bit &bit) : QAccessibleWidget(box, QAccessible::StaticText), bit_(bit) {}
    // A box the student may set is a button; it may become one after its
    // interface was made.
    QAccessible::Role role() const override { return bit_.press ? QAccessible::Button : QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return bit_.name;
        case QAccessible::Value:
            return levelText(bit_.level());
        default:
            return QAccessibleWidget::text(t);
        }
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The digit inside is the value itself.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (bit_.press)
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && bit_.press)
            bit_.press();
        else
            QAccessibleWidget::doAction(name);
    }

    QVariant currentValue() const override { return levelText(bit_.level()); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return 1; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const Bit &bit_;
};

// ---- the news of a window ----

// The status bar that holds a window's news, and the news on view in it.
class NewsBarAccessible : public QAccessibleWidget {
public:
    explicit NewsBarAccessible(QWidget *bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
    }
};

class NewsAccessible : public QAccessibleWidget {
public:
    explicit NewsAccessible(QWidget *news) : QAccessibleWidget(news, QAccessible::Notification) {}
    // The text is the name alone: a reader adds the description after it.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->accessibleName() : QString();
    }
};

std::set<const QObject *> &newsBars()
{
    static std::set<const QObject *> set;
    return set;
}
std::set<const QObject *> &news()
{
    static std::set<const QObject *> set;
    return set;
}

// A widget the layer keeps in `set` while it lives.
QWidget *keptWidget(std::set<const QObject *> &set, QWidget *parent)
{
    auto *w = new QWidget(parent);
    set.insert(w);
    QObject::connect(w, &QObject::destroyed, [&set, w] { set.erase(w); });
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setFocusPolicy(Qt::NoFocus);
    w->setGeometry(0, 0, 1, 1);
    return w;
}

// ---- walking a schematic by keys ----

Watcher &watcher();
void announceIn(QWidget *window, const QString &text);

// The dotted frame round the part the keys have reached; it draws nothing
// else and takes no pointer and no focus.
class PartFrame : public QWidget {
public:
    explicit PartFrame(QWidget *canvas) : QWidget(canvas)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    void frame(const QRect &part)
    {
        setGeometry(part.adjusted(-3, -3, 3, 3));
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DotLine);
        p.setPen(pen);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

// Whether the focus came by the keys (Tab, Shift+Tab), which the frame
// round the part reached then shows.
bool isByKeys(Qt::FocusReason reason) { return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason; }

// A drawing walked by keys: Tab gives it the focus, and while it has it the
// arrows, Home and End (and any key of its own) are its own, not the
// screen's step keys; the keypad stays the reader's. What the keys do, and
// where the focus lands, is the drawing's.
class DrawingWalker : public QObject {
public:
    explicit DrawingWalker(QWidget *drawing) : QObject(drawing), drawing_(drawing), frame_(new PartFrame(drawing))
    {
        drawing->setFocusPolicy(Qt::TabFocus);
        drawing->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != drawing_)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            focusIn(static_cast<QFocusEvent *>(event)->reason());
            return false;
        case QEvent::FocusOut:
            frame_->hide();
            return false;
        case QEvent::ShortcutOverride:
            if (isOwnKey(static_cast<QKeyEvent *>(event))) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            if (isOwnKey(static_cast<QKeyEvent *>(event))) {
                press(static_cast<QKeyEvent *>(event)->key());
                return true;
            }
            return false;
        default:
            return false;
        }
    }

protected:
    virtual void focusIn(Qt::FocusReason reason) = 0;
    virtual void press(int key) = 0;
    // A key the drawing takes beside the arrows, Home and End.
    virtual bool isExtraKey(int) const { return false; }

    QWidget *drawing_;
    PartFrame *frame_;

private:
    bool isOwnKey(const QKeyEvent *key) const
    {
        if (key->modifiers() != Qt::NoModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return isExtraKey(key->key());
        }
    }
};

// Tab reaches the canvas; the arrows then go from part to part in reading
// order (left to right along a band of the drawing, bands from the top):
// Left and Right to the part before and after, Up and Down to the nearest
// part of the band above and below, Home and End to the first and the last.
// A reader hears the part reached as the focus; L tells every node at 1.
// While the canvas has the focus these keys are its own, not the screen's
// step keys.
class SchematicWalker : public DrawingWalker {
public:
    SchematicWalker(schematic::SchematicView *canvas, const SchematicNodes &nodes)
        : DrawingWalker(canvas), canvas_(canvas), nodes_(nodes)
    {
    }

private:
    struct Place {
        int child;
        QRect rect;
        int band;
    };

    void focusIn(Qt::FocusReason) override { reach(currentPart(canvas_) < 0 ? order().front() : currentPart(canvas_)); }
    bool isExtraKey(int key) const override { return key == Qt::Key_L; }

    int chipCount() const { return static_cast<int>(canvas_->reading().schematic().chips.size()); }

    // Every part with its place, in reading order; the drawing never changes.
    const std::vector<Place> &places() const
    {
        if (!places_.empty())
            return places_;
        const auto &chips = canvas_->reading().schematic().chips;
        for (size_t i = 0; i < chips.size(); ++i)
            places_.push_back({static_cast<int>(i), chips[i].rect(), 0});
        for (size_t i = 0; i < nodes_.nodes->size(); ++i)
            places_.push_back({chipCount() + static_cast<int>(i), nodes_.nodes->at(i).rect, 0});
        // A band is a strip of the drawing kBand pixels high, by the part's top.
        constexpr int kBand = 24;
        for (Place &p : places_)
            p.band = p.rect.top() / kBand;
        std::stable_sort(places_.begin(), places_.end(), [](const Place &a, const Place &b) {
            return a.band != b.band ? a.band < b.band : a.rect.left() < b.rect.left();
        });
        return places_;
    }
    std::vector<int> order() const
    {
        std::vector<int> children;
        for (const Place &p : places())
            children.push_back(p.child);
        return children;
    }
    size_t positionOf(int child) const
    {
        const auto &all = places();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].child == child)
                return i;
        return 0;
    }

    void press(int key) override
    {
        const auto &all = places();
        const size_t at = positionOf(currentPart(canvas_) < 0 ? all.front().child : currentPart(canvas_));
        switch (key) {
        case Qt::Key_Left:
            reach(all[at == 0 ? 0 : at - 1].child);
            break;
        case Qt::Key_Right:
            reach(all[std::min(at + 1, all.size() - 1)].child);
            break;
        case Qt::Key_Home:
            reach(all.front().child);
            break;
        case Qt::Key_End:
            reach(all.back().child);
            break;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // The nearest band above or below that holds a part, and in it
            // the part nearest across.
            const int band = all[at].band;
            const bool down = key == Qt::Key_Down;
            int next = down ? INT32_MAX : -1;
            for (const Place &p : all)
                if (down ? p.band > band && p.band < next : p.band < band && p.band > next)
                    next = p.band;
            if (next == INT32_MAX || next < 0)
                break;
            const int x = all[at].rect.center().x();
            const Place *best = nullptr;
            for (const Place &p : all)
                if (p.band == next && (!best || std::abs(p.rect.center().x() - x) < std::abs(best->rect.center().x() - x)))
                    best = &p;
            reach(best->child);
            break;
        }
        case Qt::Key_L:
            tellOnes();
            break;
        default:
            break;
        }
    }

    // The part becomes the one reached: framed, and told to a reader as the
    // focus.
    void reach(int child)
    {
        currentParts()[canvas_] = child;
        frame_->frame(places()[positionOf(child)].rect);
        QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(canvas_);
        if (!canvas)
            return;
        if (QAccessibleInterface *part = canvas->child(child)) {
            QAccessibleEvent focus(part, QAccessible::Focus);
            if (watcher())
                watcher()(&focus);
            QAccessible::updateAccessibility(&focus);
        }
    }

    // Every node at 1, in reading order; a hidden node is not told.
    void tellOnes()
    {
        QStringList ones;
        for (const Place &p : places()) {
            if (p.child < chipCount())
                continue;
            const ReadNode &node = nodes_.nodes->at(static_cast<size_t>(p.child - chipCount()));
            if (nodes_.level(node.node) != 1)
                continue;
            QString spoken = node.name;
            spoken.remove(QLatin1Char(','));
            ones << spoken;
        }
        announceIn(canvas_->window(), ones.isEmpty()
                                          ? QCoreApplication::translate("Accessibility", "Ни один узел не в единице.")
                                          : QCoreApplication::translate("Accessibility", "Уровень 1: %1.")
                                                .arg(ones.join(QStringLiteral(", "))));
    }

    schematic::SchematicView *canvas_;
    SchematicNodes nodes_;
    mutable std::vector<Place> places_;
};

// ---- walking a diagram by keys ----

// Tab (and the window coming on view) gives the diagram the focus; the
// arrows then go from cell to cell, Home and End to the first and the last
// step of the row. A reader hears each cell reached as the focus: its level,
// with the row's signal and the step as its description.
class DiagramWalker : public DrawingWalker {
public:
    DiagramWalker(QWidget *table, std::function<timing_diagram::Picture()> content)
        : DrawingWalker(table), table_(table), content_(std::move(content))
    {
    }

private:
    void focusIn(Qt::FocusReason reason) override
    {
        // The frame shows once the keys are in use: not for the focus the
        // diagram takes as its window comes on view.
        framed_ = isByKeys(reason);
        reach(row_, column_);
    }

    void press(int key) override
    {
        framed_ = true;
        switch (key) {
        case Qt::Key_Left:
            reach(row_, column_ - 1);
            break;
        case Qt::Key_Right:
            reach(row_, column_ + 1);
            break;
        case Qt::Key_Up:
            reach(row_ - 1, column_);
            break;
        case Qt::Key_Down:
            reach(row_ + 1, column_);
            break;
        case Qt::Key_Home:
            reach(row_, 0);
            break;
        case Qt::Key_End:
            reach(row_, INT32_MAX);
            break;
        default:
            break;
        }
    }

    // The cell at (row, column), both kept within the table as it is now,
    // becomes the one reached: framed, and told to a reader as the focus.
    void reach(int row, int column)
    {
        const timing_diagram::Picture p = content_();
        const int rows = static_cast<int>(p.captions.size());
        const int columns = timing_diagram::drawnColumns(p.data.stepCount);
        if (rows == 0 || columns == 0) {
            frame_->hide();
            return;
        }
        row_ = std::clamp(row, 0, rows - 1);
        column_ = std::clamp(column, 0, columns - 1);
        if (framed_)
            frame_->frame(timing_diagram::cellAt(row_ + 1, column_ + 1).levelOne);
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(table_);
        QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
        if (!cells)
            return;
        currentParts()[table_] = row_ * columns + column_;
        // The cell left goes from a reader's view and the cell reached comes
        // on it (see CellPart::state): told, so that a reader that keeps
        // what it learnt of the cells does not read the cell left again.
        const auto tell = [](QAccessibleInterface *cell, QAccessible::Event type) {
            if (!cell)
                return;
            QAccessibleEvent event(cell, type);
            if (watcher())
                watcher()(&event);
            QAccessible::updateAccessibility(&event);
        };
        if (left_ != std::pair(row_, column_)) {
            tell(cells->cellAt(left_.first, left_.second), QAccessible::ObjectHide);
            tell(cells->cellAt(row_, column_), QAccessible::ObjectShow);
            left_ = {row_, column_};
        }
        tell(cells->cellAt(row_, column_), QAccessible::Focus);
    }

    QWidget *table_;
    std::function<timing_diagram::Picture()> content_;
    int row_ = 0, column_ = 0;
    // The cell reached last, (-1, -1) before the first.
    std::pair<int, int> left_{-1, -1};
    bool framed_ = false;
};

// ---- the factory ----

Watcher &watcher()
{
    static Watcher w;
    return w;
}

// The widgets read as drawings, with what a reader hears of them.
std::map<const QObject *, SchematicNodes> &canvases()
{
    static std::map<const QObject *, SchematicNodes> map;
    return map;
}
std::map<const QObject *, std::function<timing_diagram::Picture()>> &tables()
{
    static std::map<const QObject *, std::function<timing_diagram::Picture()>> map;
    return map;
}

std::map<const QObject *, Bit> &bits()
{
    static std::map<const QObject *, Bit> map;
    return map;
}

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (news().count(object))
        return new NewsAccessible(static_cast<QWidget *>(object));
    if (newsBars().count(object))
        return new NewsBarAccessible(static_cast<QWidget *>(object));
    if (auto it = bits().find(object); it != bits().end())
        return new BitAccessible(static_cast<QWidget *>(object), it->second);
    if (auto it = canvases().find(object); it != canvases().end())
        return new CanvasAccessible(static_cast<schematic::SchematicView *>(object), it->second);
    if (auto it = tables().find(object); it != tables().end() && it->second)
        return new TableAccessible(static_cast<QWidget *>(object), it->second);
    return nullptr;
}

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

// A reader may have asked for the widget while it was being made, before it
// was known as a drawing: that plain interface goes, and the next question
// gets the drawing's.
void forgetEarlyInterface(QWidget *widget)
{
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface *early = QAccessible::queryAccessibleInterface(widget);
        early && !dynamic_cast<CanvasAccessible *>(early) && !dynamic_cast<TableAccessible *>(early) &&
        !dynamic_cast<BitAccessible *>(early))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
}

template <class Map, class What>
void expose(Map &map, QWidget *widget, What what)
{
    install();
    map[widget] = std::move(what);
    QObject::connect(widget, &QObject::destroyed, [&map, widget] { map.erase(widget); });
    forgetEarlyInterface(widget);
}

} // namespace

void exposeSchematic(schematic::SchematicView *canvas, SchematicNodes nodes)
{
    new SchematicWalker(canvas, nodes);
    QObject::connect(canvas, &QObject::destroyed, [canvas] { currentParts().erase(canvas); });
    expose(canvases(), canvas, std::move(nodes));
}

void exposeDiagram(QWidget *table, std::function<timing_diagram::Picture()> content)
{
    new DiagramWalker(table, content);
    QObject::connect(table, &QObject::destroyed, [table] { currentParts().erase(table); });
    expose(tables(), table, std::move(content));
}

void exposeBit(QWidget *box, const QString &name, std::function<int32_t()> level, std::function<void()> press)
{
    expose(bits(), box, Bit{name, std::move(level), std::move(press)});
}

void announce(QWidget *window, const QString &text) { announceIn(window, text); }

namespace {

void announceIn(QWidget *window, const QString &text)
{
    if (!window || !window->isVisible() || text.isEmpty())
        return;
    install();
    QWidget *bar = nullptr;
    for (QObject *child : window->children())
        if (newsBars().count(child))
            bar = static_cast<QWidget *>(child);
    if (!bar) {
        bar = keptWidget(newsBars(), window);
        bar->lower();
        bar->show();
    }
    // The last news goes: only the latest is on view.
    for (QObject *child : bar->children())
        if (news().count(child)) {
            static_cast<QWidget *>(child)->hide();
            child->deleteLater();
        }
    QWidget *item = keptWidget(news(), bar);
    item->setAccessibleName(text);
    // Shown, it tells a reader that it came on view; the watcher hears the same.
    item->show();
    if (watcher()) {
        QAccessibleEvent shown(item, QAccessible::ObjectShow);
        watcher()(&shown);
    }
}

} // namespace

void setWatcher(Watcher w) { watcher() = std::move(w); }

void tellBitLevel(QWidget *box, int32_t level)
{
    if (!bits().count(box))
        return;
    QAccessibleValueChangeEvent event(box, levelText(level));
    if (watcher())
        watcher()(&event);
    QAccessible::updateAccessibility(&event);
}

void tellNodeLevel(QWidget *canvas, int index, int32_t level)
{
    // Nobody reads a canvas whose interface was never asked for.
    const auto it = readCanvases().find(canvas);
    if (it == readCanvases().end())
        return;
    if (QAccessibleInterface *node = it->second->node(index)) {
        QAccessibleValueChangeEvent event(node, level);
        if (watcher())
            watcher()(&event);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace accessibility
