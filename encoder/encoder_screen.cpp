#include "encoder/encoder_screen.h"

#include "encoder/encoder_schematic.h"
#include "model/decoder_circuit.h"
#include "model/word_setup.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>

#include <iterator>
#include <QCoreApplication>

namespace {
// The information bits a3, a5, a6, a7 in the circuit, in the order of their
// boxes from the top, and where each box stands.
bool EncoderCircuit::*const kBits[] = {&EncoderCircuit::checkBox1, &EncoderCircuit::checkBox4,
                                       &EncoderCircuit::checkBox3, &EncoderCircuit::checkBox2};
static_assert(std::size(kBits) == std::size(kInformationBitRows));
QRect bitBox(size_t i) { return {23, kInformationBitRows[i].top, 18, 17}; }
} // namespace

TForm1::TForm1(Navigation &nav, EncoderCircuit &encoder, DecoderCircuit &decoder, WordSetup &words,
               LessonSettings &lesson, const HiddenLevels &hidden)
    : SchematicScreen(nav, Form1, {QCoreApplication::translate("TForm1", "Кодер кода Хэмминга"), {573, 268}, {42, 79}, true},
                      encoderSchematic(), encoder, lesson, hidden),
      circuit_(encoder), decoder_(decoder), words_(words)
{
    File1 = menuBar()->addAction(QCoreApplication::translate("TForm1", "Диаграмма"));
    N1 = menuBar()->addMenu(QCoreApplication::translate("TForm1", "Режим"));
    N4 = N1->addAction(QCoreApplication::translate("TForm1", "Автоматический"));
    N2 = menuBar()->addAction(QCoreApplication::translate("TForm1", "Справка"));
    N3 = menuBar()->addAction(QCoreApplication::translate("TForm1", "Выход"));
    connect(File1, &QAction::triggered, this, &TForm1::File1Click);
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
    connect(N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(N3, &QAction::triggered, this, &TForm1::N1Click);

    // The information bits, each right of its purple caption (drawn with the
    // schematic) and wired to its input of the register DD17.
    QCheckBox **const boxes[] = {&CheckBox1, &CheckBox4, &CheckBox3, &CheckBox2};
    static_assert(std::size(boxes) == std::size(kInformationBitRows));
    for (size_t i = 0; i < std::size(boxes); ++i) {
        auto *box = new QCheckBox(client());
        box->setGeometry(bitBox(i));
        // Its caption is drawn with the schematic; a screen reader reads the
        // bit's name and what the wire from the box tells under the pointer.
        box->setAccessibleName(QStringLiteral("a%1").arg(QLatin1String(kInformationBitRows[i].digit)));
        const QString wire = QStringLiteral("CheckBox%1").arg(i == 0 ? 1 : 5 - static_cast<int>(i));
        if (const schematic::SignalName *name = encoderSchematic().signalName(wire))
            box->setAccessibleDescription(name->text);
        *boxes[i] = box;
        bool EncoderCircuit::*bit = kBits[i];
        box->setChecked(circuit_.*bit);
        connect(box, &QCheckBox::toggled, this, [this, bit](bool on) { circuit_.*bit = on; });
    }

    connect(makeStepButton({256, 232, 75, 25}), &QPushButton::clicked, this, &TForm1::Button1Click);

    // The digit keys tick or clear the information bits, as a click would.
    const struct {
        QCheckBox *box;
        Qt::Key key;
    } bitKeys[] = {{CheckBox1, Qt::Key_3}, {CheckBox4, Qt::Key_5}, {CheckBox3, Qt::Key_6}, {CheckBox2, Qt::Key_7}};
    for (const auto &k : bitKeys) {
        auto *action = new QAction(this);
        action->setShortcut(k.key);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, k.box, &QCheckBox::click);
    }
    bindMenuKeys(N4, File1, N2, QCoreApplication::translate("TForm1", "a3, a5, a6, a7: клавиши 3, 5, 6, 7"));

    makeLessonMenu();
    toDecoderItem = lessonMenu->addAction(QCoreApplication::translate("TForm1", "Передать декодеру"));
    toDecoderItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    toDecoderItem->setShortcutContext(Qt::WindowShortcut);
    connect(toDecoderItem, &QAction::triggered, this, &TForm1::passToDecoder);
    addLessonFileItems();
}

void TForm1::showInformationBits()
{
    QCheckBox *const boxes[] = {CheckBox1, CheckBox4, CheckBox3, CheckBox2};
    for (size_t i = 0; i < std::size(boxes); ++i) {
        // The box shows the circuit's bit; toggling it would write the same.
        const QSignalBlocker quiet(boxes[i]);
        boxes[i]->setChecked(circuit_.*kBits[i]);
    }
}

void TForm1::passToDecoder()
{
    // As "Выход" on the decoder, then the decoder's choice with the dialog
    // set to the word sent here, then "Принять". The word sent is the one the
    // register DD17 took in at the last step (a word under way or just
    // ended: boxes ticked since do not change it); before a word begins, the
    // bits ticked.
    decoder_.decoderReset();
    words_.clear();
    const EncoderCircuit &c = circuit_;
    const EncoderState &held = c.state();
    const bool begun = c.steps() > 0;
    const bool sent[] = {begun ? held.dd17Out3 == 1 : c.checkBox2, begun ? held.dd17Out2 == 1 : c.checkBox3,
                         begun ? held.dd17Out1 == 1 : c.checkBox4, false,
                         begun ? held.dd17Out0 == 1 : c.checkBox1};
    for (int position = 1; position <= 5; ++position)
        if (sent[position - 1])
            words_.clickCodeBit(position);
    decoder_.presetForDecoderChoice();
    nav.go(Move::EncoderToDecoder);
}

void TForm1::Button1Click() { stepManually(); }

void TForm1::N4Click() { runAutomatically(); }

void TForm1::N1Click()
{
    circuit().encoderReset();
    syncStepButton();
    nav.go(Move::EncoderExit);
}

void TForm1::File1Click()
{
    nav.go(Move::EncoderDiagram);
}

void TForm1::N2Click()
{
    nav.go(Move::EncoderHelp);
}

void TForm1::FormClose() { nav.go(closeMove(Form1)); }

std::optional<int32_t> TForm1::freeEndLevel(QPoint pixel) const
{
    for (size_t i = 0; i < std::size(kBits); ++i)
        if (bitBox(i).contains(pixel))
            return circuit_.*kBits[i] ? 1 : 0;
    return std::nullopt;
}
