#pragma once

#include "screen/screen.h"
#include "model/observers.h"
#include "wordsetup/bit_box.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <functional>

class QPushButton;
class WordSetup;

// A word setup dialog: seven columns a7 ... a1 (or e7 ... e1), each a header
// box with the bit's name over a value box with its digit, every box lying
// over the right edge of its left neighbour. The digits follow the word setup
// on every change.
//
// From the keyboard: Tab goes from clickable value box to value box, left to
// right, and on to the buttons; Space clicks the box or presses the button
// with the focus; Enter presses the button with the focus, or the dialog's
// default button ("Принять") when the focus is on no button and no box; on a
// box it does nothing. Each opening puts the focus on the first clickable box.
class WordDialog : public Screen {
    Q_OBJECT
public:
    // Header boxes of positions 1 ... 7.
    BitBox *Panel1, *Panel2, *Panel3, *Panel4, *Panel5, *Panel6, *Panel7;
    // Value boxes of positions 1, 2, 3, 5, 6, 7, 4 and the digits of
    // positions 1 ... 7 (position 4: Panel14, Label11).
    BitBox *Panel8, *Panel9, *Panel10, *Panel11, *Panel12, *Panel13, *Panel14;
    BitDigit *Label8, *Label9, *Label10, *Label11, *Label12, *Label13, *Label14;

    BitBox *header(int position) const;
    BitBox *value(int position) const;
    BitDigit *digit(int position) const;

    // Brings the seven digits in line with the word setup.
    void showWord();

    // One column, left to right by position.
    struct Column {
        int left;
        int width;
        QPoint captionAt; // the name inside the header box
        const char *name;
        QColor header;
        QColor value;
        QString hint; // the header's hint, empty for none
    };
    using Columns = std::array<Column, 7>;

    // Runs when "Принять" accepts the word, before the decoder screen
    // shows: the decoder takes the new word at once if its own has ended.
    std::function<void()> accepted;

    ~WordDialog() override;

protected:
    WordDialog(Navigation &nav, ScreenId id, const ScreenDesign &design, WordSetup &words, int valueTop,
               const Columns &columns);

    // A click on the value box of a position, or on its digit, runs handler;
    // the box shows the hand cursor.
    template <class Dialog>
    void takeClicks(int position, void (Dialog::*handler)())
    {
        markClickable(position);
        connect(value(position), &BitBox::clicked, static_cast<Dialog *>(this), handler);
        connect(digit(position), &BitDigit::clicked, static_cast<Dialog *>(this), handler);
    }

    // The digit shown at a position.
    virtual int32_t level(int position) const = 0;

    // The button that Enter presses when the focus is on no button and on no
    // box; it shows as the default one then.
    void setDefaultButton(QPushButton *button);
    // The button that Enter presses now: the focused one, else the default
    // one; none while a box has the focus.
    QPushButton *enterButton() const;

    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

    WordSetup &words_;

private:
    void markClickable(int position);

    Observers::Subscription wordChanged_;
    QMetaObject::Connection focusWatch_;
    // Shows as the default button the one that Enter presses.
    void showEnterButton();

    QPushButton *defaultButton_ = nullptr;
    // The level each bit showed last, told to a reader when it changes;
    // none before the first showing.
    std::array<std::optional<int32_t>, 8> shown_{};
};
