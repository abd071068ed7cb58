#pragma once

#include "screen/schematic_screen.h"

#include "model/decoder_circuit.h"

class WordSetup;
class QAction;
class QMenu;

// TForm3, the decoder's schematic: the chips, bus lines and wiring, an
// indicator on every modelled node and "Шаг".
class TForm3 : public SchematicScreen {
    Q_OBJECT
public:
    TForm3(Navigation &nav, DecoderCircuit &decoder, WordSetup &words, LessonSettings &lesson,
           const HiddenLevels &hidden);

    DecoderCircuit &circuit() { return circuit_; }

    // Menu: "Диаграмма", "Режим" / "Автоматический", "Справка", "Выход".
    QAction *N1;
    QMenu *N2;
    QAction *N5;
    QAction *N3;
    QAction *N4;

    void Button1Click();
    void N5Click();
    void N2Click();
    void N1Click();
    void N3Click();
    void FormClose() override;

    PanelText panelText() const override;
    // The word panel shows only the word received, not the word set and its
    // error (the lab hides where the error is).
    bool hideTransmission = false;

private:
    DecoderCircuit &circuit_;
    WordSetup &words_;
};
