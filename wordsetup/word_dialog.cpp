#include "wordsetup/word_dialog.h"

#include "model/word_setup.h"
#include "screen/accessibility.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>

WordDialog::WordDialog(Navigation &nav, ScreenId id, const ScreenDesign &design, WordSetup &words, int valueTop,
                       const Columns &columns)
    : Screen(nav, id, design), words_(words)
{
    BitBox **const headers[] = {&Panel1, &Panel2, &Panel3, &Panel4, &Panel5, &Panel6, &Panel7};
    BitBox **const values[] = {&Panel8, &Panel9, &Panel10, &Panel14, &Panel11, &Panel12, &Panel13};
    BitDigit **const digits[] = {&Label8, &Label9, &Label10, &Label11, &Label12, &Label13, &Label14};
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column &c = columns[i];
        auto *header = new BitBox(client(), {c.left, 8, c.width, 33}, c.header, QString::fromLatin1(c.name),
                                  c.captionAt);
        if (!c.hint.isEmpty())
            header->setToolTip(c.hint);
        header->setAccessibleName(QString::fromLatin1(c.name));
        *headers[i] = header;
        auto *value = new BitBox(client(), {c.left, valueTop, c.width, 33}, c.value);
        *values[i] = value;
        *digits[i] = new BitDigit(value);
    }
    // A screen reader reads each value box as its bit, "a5", and the level.
    for (int position = 1; position <= 7; ++position)
        accessibility::exposeBit(value(position), header(position)->caption(),
                                 [this, position] { return level(position); }, {});
    wordChanged_ = words_.onChange([this] { showWord(); });
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &WordDialog::showEnterButton);
}

// The focus moves while the widgets below are taken down: by then this
// dialog no longer listens.
WordDialog::~WordDialog() { disconnect(focusWatch_); }

BitBox *WordDialog::header(int position) const
{
    BitBox *const boxes[] = {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7};
    return position >= 1 && position <= 7 ? boxes[position - 1] : nullptr;
}

BitBox *WordDialog::value(int position) const
{
    BitBox *const boxes[] = {Panel8, Panel9, Panel10, Panel14, Panel11, Panel12, Panel13};
    return position >= 1 && position <= 7 ? boxes[position - 1] : nullptr;
}

BitDigit *WordDialog::digit(int position) const
{
    BitDigit *const digits[] = {Label8, Label9, Label10, Label11, Label12, Label13, Label14};
    return position >= 1 && position <= 7 ? digits[position - 1] : nullptr;
}

void WordDialog::showWord()
{
    QStringList changed;
    for (int position = 1; position <= 7; ++position) {
        const int32_t now = level(position);
        digit(position)->showLevel(now);
        // A reader on the box hears its new level.
        std::optional<int32_t> &shown = shown_[static_cast<size_t>(position)];
        if (shown && *shown != now) {
            accessibility::tellBitLevel(value(position), now);
            changed << QStringLiteral("%1 = %2").arg(header(position)->caption()).arg(now);
        }
        shown = now;
    }
    // A reader hears no value of a button: the bits that changed, the one
    // set and the check bits that follow it, are told as news, in the
    // order of the word.
    if (!changed.isEmpty())
        accessibility::announce(this, changed.join(QStringLiteral(", ")) + QLatin1Char('.'));
}

void WordDialog::markClickable(int position)
{
    BitBox *box = value(position);
    box->makeClickable();
    // It can be pressed from a screen reader as well.
    accessibility::exposeBit(box, header(position)->caption(), [this, position] { return level(position); },
                             [box] { emit box->clicked(); });
}

void WordDialog::setDefaultButton(QPushButton *button)
{
    defaultButton_ = button;
    showEnterButton();
}

QPushButton *WordDialog::enterButton() const
{
    QWidget *focus = focusWidget();
    if (auto *button = qobject_cast<QPushButton *>(focus); button && button->window() == this)
        return button;
    if (qobject_cast<BitBox *>(focus))
        return nullptr;
    return defaultButton_;
}

void WordDialog::showEnterButton()
{
    QPushButton *enter = enterButton();
    for (QPushButton *b : client()->findChildren<QPushButton *>())
        b->setDefault(b == enter);
}

void WordDialog::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        if (QPushButton *b = enterButton(); b && b->isEnabled()) {
            e->accept();
            b->click();
            return;
        }
    }
    Screen::keyPressEvent(e);
}

void WordDialog::showEvent(QShowEvent *e)
{
    Screen::showEvent(e);
    if (e->spontaneous())
        return;
    // Each opening starts on the first bit that can be set, so that Space
    // and Enter do not press a button at once.
    for (int position = 1; position <= 7; ++position)
        if (value(position)->focusPolicy() != Qt::NoFocus) {
            value(position)->setFocus(Qt::OtherFocusReason);
            break;
        }
}
