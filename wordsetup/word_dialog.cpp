#include "wordsetup/word_dialog.h"

#include "model/word_setup.h"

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
        *headers[i] = header;
        auto *value = new BitBox(client(), {c.left, valueTop, c.width, 33}, c.value);
        *values[i] = value;
        *digits[i] = new BitDigit(value);
    }
    wordChanged_ = words_.onChange([this] { showWord(); });
}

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
    for (int position = 1; position <= 7; ++position)
        digit(position)->showLevel(level(position));
}

void WordDialog::markClickable(int position) { value(position)->setCursor(Qt::PointingHandCursor); }
