#include "wordsetup/code_word_dialog.h"

#include "wordsetup/bit_box.h"
#include "model/word_setup.h"

#include <QPushButton>
#include <QCoreApplication>

namespace {

const char *const kChangeable = QT_TRANSLATE_NOOP("TForm6", "Изменение значения возможно");
const char *const kFixed = QT_TRANSLATE_NOOP("TForm6", "Изменение значения не возможно");

// Columns a7 ... a1: the information bits on silver headers, the check bits
// a4, a2, a1 grey throughout; a1 is narrower, a7's name stands further in.
WordDialog::Columns columns()
{
    const QColor grey = boxColours::grey, silver = boxColours::silver, face = boxColours::buttonFace();
    const QString changeable = QCoreApplication::translate("TForm6", kChangeable);
    const QString fixed = QCoreApplication::translate("TForm6", kFixed);
    return {{
        {40, 41, {11, 8}, "a7", silver, face, changeable},
        {72, 41, {8, 8}, "a6", silver, face, changeable},
        {104, 41, {8, 8}, "a5", silver, face, changeable},
        {136, 41, {8, 8}, "a4", grey, grey, fixed},
        // The program's hint on a3 reads so.
        {168, 41, {8, 8}, "a3", silver, face, QCoreApplication::translate("TForm6", "Изменеие значения возможно")},
        {200, 41, {8, 8}, "a2", grey, grey, fixed},
        {232, 33, {8, 8}, "a1", grey, grey, fixed},
    }};
}

} // namespace

TForm6::TForm6(Navigation &nav, WordSetup &words)
    : WordDialog(nav, Form6, {QCoreApplication::translate("TForm6", "Задание кодового слова"), {314, 136}, {191, 118}}, words, 48,
                 columns())
{
    // The information bits take clicks on the box and on its digit alike.
    takeClicks(1, &TForm6::Panel8Click);
    takeClicks(2, &TForm6::Panel9Click);
    takeClicks(3, &TForm6::Panel10Click);
    takeClicks(5, &TForm6::Panel11Click);

    auto button = [this](const QString &caption, int left, int width) {
        auto *b = new QPushButton(caption, client());
        b->setGeometry(left, 96, width, 25);
        return b;
    };
    Button1 = button(QCoreApplication::translate("TForm6", "Принять"), 16, 97);
    Button2 = button(QCoreApplication::translate("TForm6", "Внести ошибку"), 120, 91);
    Button3 = button(QCoreApplication::translate("TForm6", "Вернуться"), 216, 81);
    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm6::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm6::Button3Click);
    setDefaultButton(Button1);
    // Made after the word was set, the dialog shows it.
    showWord();
}

int32_t TForm6::level(int position) const { return words_.shownCodeBit(position); }

void TForm6::Panel8Click() { words_.clickCodeBit(1); }
void TForm6::Panel9Click() { words_.clickCodeBit(2); }
void TForm6::Panel10Click() { words_.clickCodeBit(3); }
void TForm6::Panel11Click() { words_.clickCodeBit(5); }

void TForm6::Button1Click()
{
    if (accepted)
        accepted();
    nav.go(Move::AcceptWord);
}

void TForm6::Button2Click()
{
    nav.go(Move::ToErrorVector);
}

void TForm6::Button3Click()
{
    nav.go(Move::LeaveWord);
}

void TForm6::FormClose() { nav.go(closeMove(Form6)); }
