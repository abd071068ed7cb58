#pragma once

#include "screen/schematic_screen.h"

#include "model/decoder_circuit.h"
#include "model/observers.h"

class WordSetup;
class QAction;
class QMenu;
class QLabel;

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
    // "Ошибка в слове…" (Ctrl+E) in the menu "Урок": the error vector dialog
    // for the word set.
    QAction *errorItem;
    // Below "Шаг": "Новое слово будет принято после «Выход»" while the
    // dialogs hold another word than the one under way; empty otherwise.
    QLabel *newWordNote;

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

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The note below "Шаг" as the word under way and the dialogs stand.
    void showNewWordNote();

    DecoderCircuit &circuit_;
    WordSetup &words_;
    Observers::Subscription wordChanged_;
};
