#pragma once

#include "screen/schematic_screen.h"

#include "model/encoder_circuit.h"

class DecoderCircuit;
class WordSetup;
class QAction;
class QCheckBox;
class QMenu;

// TForm1, the encoder's schematic: the chips and their wiring, an indicator
// on every modelled node, the four information-bit boxes and "Шаг".
class TForm1 : public SchematicScreen {
    Q_OBJECT
public:
    TForm1(Navigation &nav, EncoderCircuit &encoder, DecoderCircuit &decoder, WordSetup &words,
           LessonSettings &lesson, const HiddenLevels &hidden);

    EncoderCircuit &circuit() { return circuit_; }

    // Menu: "Диаграмма", "Режим" / "Автоматический", "Справка", "Выход".
    QAction *File1;
    QMenu *N1;
    QAction *N4;
    QAction *N2;
    QAction *N3;

    // In the menu "Урок": "Передать декодеру" (Ctrl+D).
    QAction *toDecoderItem;

    QCheckBox *CheckBox1; // a3
    QCheckBox *CheckBox4; // a5
    QCheckBox *CheckBox3; // a6
    QCheckBox *CheckBox2; // a7

    void Button1Click();
    void N4Click();
    void N1Click();
    void File1Click();
    void N2Click();
    void FormClose() override;
    // "Передать декодеру": the decoder, reset, receives the code word of the
    // bits ticked here; its screen opens as after "Принять".
    void passToDecoder();
    // The four boxes as the circuit's information bits stand, set from
    // elsewhere (a lesson scenario opened).
    void showInformationBits();

    PanelText panelText() const override;

protected:
    std::optional<int32_t> freeEndLevel(QPoint pixel) const override;

private:
    EncoderCircuit &circuit_;
    DecoderCircuit &decoder_;
    WordSetup &words_;
};
