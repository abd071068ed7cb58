// The circuit models as the page sees them: the encoder and the decoder
// sessions of circuit_session.h, bound for JavaScript with embind. Their
// TypeScript declarations stand in web/src/models.d.ts.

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
        .function("automaticRun", &web::EncoderSession::automaticRun)
        .function("stepEnabled", &web::EncoderSession::stepEnabled)
        .function("steps", &web::EncoderSession::steps)
        .function("levels", &web::EncoderSession::levels)
        .function("traces", &web::EncoderSession::traces)
        .class_function("nodeNames", &web::EncoderSession::nodeNames)
        .class_function("traceCaptions", &web::EncoderSession::traceCaptions);
    class_<web::DecoderSession>("Decoder")
        .constructor<>()
        .function("exit", &web::DecoderSession::exit)
        .function("clickCodeBit", &web::DecoderSession::clickCodeBit)
        .function("clickErrorBit", &web::DecoderSession::clickErrorBit)
        .function("acceptWord", &web::DecoderSession::acceptWord)
        .function("acceptError", &web::DecoderSession::acceptError)
        .function("shownWord", &web::DecoderSession::shownWord)
        .function("errorVector", &web::DecoderSession::errorVector)
        .function("newerWordWaits", &web::DecoderSession::newerWordWaits)
        .function("received", &web::DecoderSession::received)
        .function("holdWord", &web::DecoderSession::holdWord)
        .function("step", &web::DecoderSession::step)
        .function("stepBack", &web::DecoderSession::stepBack)
        .function("automaticRun", &web::DecoderSession::automaticRun)
        .function("stepEnabled", &web::DecoderSession::stepEnabled)
        .function("steps", &web::DecoderSession::steps)
        .function("levels", &web::DecoderSession::levels)
        .function("traces", &web::DecoderSession::traces)
        .class_function("nodeNames", &web::DecoderSession::nodeNames)
        .class_function("traceCaptions", &web::DecoderSession::traceCaptions);
}
