#pragma once

#include "app/screen.h"

class QAction;
class QTabWidget;

// A help screen: the encoder and decoder descriptions and the about page.
// The encoder's (TForm8) and the decoder's (TForm9) differ only in the
// circuit screen they return to.
class HelpScreen : public Screen {
    Q_OBJECT
public:
    HelpScreen(Program &program, ScreenId id, ScreenId circuit);

    QAction *N1; // "Убрать справку"
    QTabWidget *PageControl1;

    void N1Click();
    void FormClose() override;

private:
    ScreenId circuit_;
};

class TForm8 : public HelpScreen {
    Q_OBJECT
public:
    explicit TForm8(Program &program) : HelpScreen(program, Form8, Form1) {}
};

class TForm9 : public HelpScreen {
    Q_OBJECT
public:
    explicit TForm9(Program &program) : HelpScreen(program, Form9, Form3) {}
};
