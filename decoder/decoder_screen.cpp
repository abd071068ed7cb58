/*
 * Builds the decoder's window on top of SchematicScreen: the constructor makes the menus, the step
 * button and a note label, and connects them to short handlers. Those handlers step the circuit
 * through the base class, reset it, or ask Navigation for another screen. The note is worked out
 * afresh from the circuit on every step, on every change of the word setup and on each showing.
 */
#include "decoder/decoder_screen.h"

#include "draw/fonts.h"
#include "decoder/decoder_schematic.h"
#include "model/word_setup.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QCoreApplication>

TForm3::TForm3(Navigation &nav, DecoderCircuit &decoder, WordSetup &words, LessonSettings &lesson,
               const HiddenLevels &hidden)
    : SchematicScreen(nav, Form3, {QCoreApplication::translate("TForm3", "Декодер кода Хэмминга"), {550, 343}, {50, 39}, true},
                      decoderSchematic(), decoder, lesson, hidden),
      circuit_(decoder), words_(words)
{
    client()->setFont(fonts::serif(11));
    N1 = menuBar()->addAction(QCoreApplication::translate("TForm3", "Диаграмма"));
    N2 = menuBar()->addMenu(QCoreApplication::translate("TForm3", "Режим"));
    N5 = N2->addAction(QCoreApplication::translate("TForm3", "Автоматический"));
    N3 = menuBar()->addAction(QCoreApplication::translate("TForm3", "Справка"));
    N4 = menuBar()->addAction(QCoreApplication::translate("TForm3", "Выход"));
    connect(N1, &QAction::triggered, this, &TForm3::N1Click);
    connect(N5, &QAction::triggered, this, &TForm3::N5Click);
    connect(N3, &QAction::triggered, this, &TForm3::N3Click);
    connect(N4, &QAction::triggered, this, &TForm3::N2Click);

    makeStepButton({248, 304, 75, 25})->setFont(fonts::sans(11));
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    bindMenuKeys(N5, N1, N3);
    makeLessonMenu();
    errorItem = lessonMenu->addAction(QCoreApplication::translate("TForm3", "Ошибка в слове…"));
    errorItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    errorItem->setShortcutContext(Qt::WindowShortcut);
    // Inside the lambda a bare nav would name the constructor's parameter, which is not captured;
    // this->nav reaches the member.
    connect(errorItem, &QAction::triggered, this, [this] { this->nav.go(Move::DecoderToError); });
    addLessonFileItems();

    // Under "Шаг", in the strip the schematic leaves free at the bottom.
    newWordNote = new QLabel(client());
    // The button ends at row 304 + 25 = 329, so these 14 px reach exactly the height of 343 given
    // to the base. The label's middle, 120 + 165 = 285, lies under the button's.
    newWordNote->setGeometry(120, 329, 330, 14);
    newWordNote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    newWordNote->setFont(fonts::sans(10));
    QPalette palette = newWordNote->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 0, 0));
    newWordNote->setPalette(palette);
    wordChanged_ = words_.onChange([this] {
        showNewWordNote();
        refreshPanel();
    });
    connect(this, &SchematicScreen::stepped, this, &TForm3::showNewWordNote);
    showNewWordNote();
}

void TForm3::showNewWordNote()
{
    newWordNote->setText(circuit_.newerWordWaits() && !hideTransmission
                             ? QCoreApplication::translate("TForm3", "Новое слово будет принято после «Выход»")
                             : QString());
}

void TForm3::showEvent(QShowEvent *event)
{
    // hideTransmission is a plain field whose change tells nobody, so the note is brought up to
    // date here before the window appears.
    showNewWordNote();
    SchematicScreen::showEvent(event);
}

void TForm3::Button1Click() { stepManually(); }

void TForm3::N5Click() { runAutomatically(); }

// Runs from N4, the exit item. The circuit is reset first, so that the step button is then
// synchronised with the reset state before the window is left.
void TForm3::N2Click()
{
    circuit().decoderReset();
    words_.clear();
    syncStepButton();
    nav.go(Move::DecoderExit);
}

void TForm3::N1Click()
{
    nav.go(Move::DecoderDiagram);
}

void TForm3::N3Click()
{
    nav.go(Move::DecoderHelp);
}

void TForm3::FormClose() { nav.go(closeMove(Form3)); }
