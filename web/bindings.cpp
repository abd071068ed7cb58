// The circuit models as the page sees them: the encoder and the decoder
// sessions of circuit_session.h, bound for JavaScript with embind.

#include "circuit_session.h"

#include <emscripten/bind.h>

using namespace emscripten;

EMSCRIPTEN_BINDINGS(hamming)
{
    class_<web::EncoderSession>("Encoder")
        .constructor<>()
        .function("reset", &web::EncoderSession::reset)
        .function("setInformation", &web::EncoderSession::setInformation)
        .function("information", &web::EncoderSession::information)
        .function("step", &web::EncoderSession::step)
        .function("stepBack", &web::EncoderSession::stepBack)
        .function("stepEnabled", &web::EncoderSession::stepEnabled)
        .function("steps", &web::EncoderSession::steps)
        .function("levels", &web::EncoderSession::levels)
        .class_function("nodeNames", &web::EncoderSession::nodeNames);
    class_<web::DecoderSession>("Decoder")
        .constructor<>()
        .function("setWord", &web::DecoderSession::setWord)
        .function("information", &web::DecoderSession::information)
        .function("errorBit", &web::DecoderSession::errorBit)
        .function("received", &web::DecoderSession::received)
        .function("step", &web::DecoderSession::step)
        .function("stepBack", &web::DecoderSession::stepBack)
        .function("stepEnabled", &web::DecoderSession::stepEnabled)
        .function("steps", &web::DecoderSession::steps)
        .function("levels", &web::DecoderSession::levels)
        .class_function("nodeNames", &web::DecoderSession::nodeNames);
}
