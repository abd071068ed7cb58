#include "app/program.h"

#include "app/operation_choice.h"
#include "app/pictures.h"
#include "app/start_screen.h"
#include "decoder/decoder_diagram_screen.h"
#include "decoder/decoder_screen.h"
#include "encoder/encoder_diagram_screen.h"
#include "encoder/encoder_screen.h"
#include "help/help_screen.h"
#include "wordsetup/code_word_dialog.h"
#include "wordsetup/error_vector_dialog.h"

#include <QGuiApplication>

Program::Program()
{
    // Every window of the program, message boxes included, carries the main icon.
    QGuiApplication::setWindowIcon(pictures::mainIcon());

    // Creation order: the start screen first, it is the main window.
    form10_ = std::make_unique<TForm10>(nav_);
    form4_ = std::make_unique<TForm4>(nav_, encoder_, decoder_);
    form1_ = std::make_unique<TForm1>(nav_, encoder_);
    form2_ = std::make_unique<TForm2>(nav_, encoder_);
    form3_ = std::make_unique<TForm3>(nav_, decoder_, words_);
    form5_ = std::make_unique<TForm5>(nav_, decoder_);
    form6_ = std::make_unique<TForm6>(nav_, words_);
    form7_ = std::make_unique<TForm7>(nav_, words_);
    form8_ = std::make_unique<TForm8>(nav_);
    form9_ = std::make_unique<TForm9>(nav_);
}

Program::~Program() = default;

void Program::start() { nav_.Show(Form10); }
