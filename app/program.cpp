#include "app/program.h"

#include "app/operation_choice.h"
#include "app/start_screen.h"
#include "decoder/decoder_diagram_screen.h"
#include "decoder/decoder_screen.h"
#include "encoder/encoder_diagram_screen.h"
#include "encoder/encoder_screen.h"
#include "help/help_screen.h"
#include "wordsetup/code_word_dialog.h"
#include "wordsetup/error_vector_dialog.h"

Program::Program()
{
    // Creation order: the start screen first, it is the main window.
    form10_ = std::make_unique<TForm10>(*this);
    form4_ = std::make_unique<TForm4>(*this);
    form1_ = std::make_unique<TForm1>(*this);
    form2_ = std::make_unique<TForm2>(*this);
    form3_ = std::make_unique<TForm3>(*this);
    form5_ = std::make_unique<TForm5>(*this);
    form6_ = std::make_unique<TForm6>(*this);
    form7_ = std::make_unique<TForm7>(*this);
    form8_ = std::make_unique<TForm8>(*this);
    form9_ = std::make_unique<TForm9>(*this);
}

Program::~Program() = default;

void Program::start() { nav_.Show(Form10); }

void Program::presetForEncoderChoice()
{
    decoder_.presetForEncoderChoice();
    encoder_.presetForEncoderChoice();
}

void Program::presetForDecoderChoice() { decoder_.presetForDecoderChoice(); }
