#pragma once

#include "app/screen.h"

#include <map>

class DecoderCircuit;
class Indicator;
class QAction;
class QMenu;
class QPushButton;

// TForm3, the decoder's schematic: the chips, bus lines and wiring, an
// indicator on every modelled node and "Шаг".
class TForm3 : public Screen {
    Q_OBJECT
public:
    explicit TForm3(Program &program);

    DecoderCircuit &circuit();

    // Menu: "Диаграмма", "Режим" / "Автоматический", "Справка", "Выход".
    QAction *N1;
    QMenu *N2;
    QAction *N5;
    QAction *N3;
    QAction *N4;

    QPushButton *Button1; // "Шаг"

    // The indicator of LabelN, or nullptr.
    Indicator *indicator(int label) const;

    void Button1Click();
    void N5Click();
    void N2Click();
    void N1Click();
    void N3Click();
    void FormClose() override;

private:
    void syncStepButton();
    std::map<int, Indicator *> indicators_;
};
