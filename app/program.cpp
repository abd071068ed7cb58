#include "app/program.h"

#include "app/operation_choice.h"
#include "app/pictures.h"
#include "app/start_screen.h"
#include "decoder/decoder_diagram_screen.h"
#include "decoder/decoder_screen.h"
#include "encoder/encoder_diagram_screen.h"
#include "encoder/encoder_screen.h"
#include "help/help_screen.h"
#include "screen/diagram_file.h"
#include "draw/fonts.h"
#include "wordsetup/code_word_dialog.h"
#include "wordsetup/error_vector_dialog.h"

#include <QApplication>
#include <QGuiApplication>

Program::Program(std::optional<LabStart> lab) : labStart_(std::move(lab))
{
    // Every window of the program, message boxes included, carries the main icon.
    QGuiApplication::setWindowIcon(pictures::mainIcon());
    // Whole words at a fractional scale, in the application's font too.
    fonts::fitApplicationFont();
    // A new program remembers no folder of a saved picture.
    diagram_file::lastSave() = {};

    // The start screen first, it is the main window. Each other screen is
    // made when it is first asked for (a few milliseconds, below a frame)
    // and shows the state it finds, which the circuits, the word and the
    // lesson settings below hold from the start: so every screen behaves as
    // if made at start, and a student who stays at the start screen holds
    // only that screen in memory.
    form10_ = std::make_unique<TForm10>(nav_);
    nav_.addLater(Form4, [this] { form4_ = std::make_unique<TForm4>(nav_, encoder_, decoder_); });
    nav_.addLater(Form1, [this] { form1_ = std::make_unique<TForm1>(nav_, encoder_, decoder_, words_, lesson_, encoderHidden_); });
    nav_.addLater(Form2, [this] { form2_ = std::make_unique<TForm2>(nav_, encoder_, encoderHidden_); });
    nav_.addLater(Form3, [this] { form3_ = std::make_unique<TForm3>(nav_, decoder_, words_, lesson_, decoderHidden_); });
    nav_.addLater(Form5, [this] { form5_ = std::make_unique<TForm5>(nav_, decoder_, decoderHidden_); });
    // A word accepted after the decoder's word has ended starts at once.
    nav_.addLater(Form6, [this] {
        form6_ = std::make_unique<TForm6>(nav_, words_);
        form6_->accepted = [this] { decoder_.startNewWordIfEnded(); };
    });
    nav_.addLater(Form7, [this] {
        form7_ = std::make_unique<TForm7>(nav_, words_);
        form7_->accepted = [this] { decoder_.startNewWordIfEnded(); };
    });
    nav_.addLater(Form8, [this] { form8_ = std::make_unique<TForm8>(nav_); });
    nav_.addLater(Form9, [this] { form9_ = std::make_unique<TForm9>(nav_); });
    nav_.addLater(FormLab, [this] {
        lab_ = std::make_unique<LabScreen>(nav_, encoder_, decoder_, words_, LabHiding{encoderHidden_, decoderHidden_},
                                           labStart_.value_or(LabStart{}));
    });
}

Program::~Program() = default;

void Program::start()
{
    if (labStart_)
        nav_.Show(FormLab);
    else
        nav_.Show(Form10);
}

void Program::comeForward()
{
    QWidget *active = nullptr;
    for (ScreenId id : nav_.visibleScreens()) {
        QWidget *w = nav_.screen(id);
        if (w->isMinimized())
            w->showNormal();
        w->raise();
        active = w;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->raise();
        active = modal;
    }
    if (active)
        active->activateWindow();
}
