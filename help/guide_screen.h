#pragma once

#include "screen/screen.h"

class QAction;
class QPlainTextEdit;

// "Как работать с программой": a guide to the program itself rather than to
// the circuits: the keys of each screen, the word panel, handing a word over,
// adding an error, stepping back, the automatic run and paced play, lesson
// scenarios and the lab. Made in the look of the help screens (their font,
// colours and text box), in a window of its own. One is opened from each of
// the encoder (FormGuide1), the decoder (FormGuide3) and the start screen
// (FormGuide10), and goes back there.
class GuideScreen : public Screen {
    Q_OBJECT
public:
    // `from`: the screen it opens from, Form1, Form3 or Form10.
    GuideScreen(Navigation &nav, ScreenId from);

    QAction *N1; // "Убрать справку", also Escape
    QPlainTextEdit *RichEdit1;

    void N1Click();
    void FormClose() override;
};
