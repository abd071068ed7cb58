// The circuit models as the page sees them: the encoder and the decoder
// sessions of circuit_session.h, bound for JavaScript with embind. Their
// TypeScript declarations stand in web/src/models.d.ts.

#include "circuit_session.h"

#include <emscripten/bind.h>

using namespace emscripten;

// Registers a value type and two classes with embind, so that script can create sessions and call
// them directly. The block holds no logic of its own: each entry ties a JavaScript name to a
// pointer to a C++ member, and a call from the page goes straight to that member. Registration
// runs while the module starts up, so the names exist on the module only once it has loaded. The
// strings are the interface: renaming a C++ member breaks the build here, but changing a string
// breaks callers only at run time.
EMSCRIPTEN_BINDINGS(hamming)
{
    // Crosses the boundary by value, as a plain object with these four properties: script holds a
    // copy, writing to it changes nothing in C++, and it needs no delete(). The script name
    // differs from the C++ one.
    value_object<web::LineFacts>("LineSymbol")
        .field("kind", &web::LineFacts::kind)
        .field("position", &web::LineFacts::position)
        .field("pulse", &web::LineFacts::pulse)
        .field("bit", &web::LineFacts::bit);
    // An instance made with new lives in the module's memory, and script must call delete() on it,
    // as garbage collection does not reliably free it. The class_function entries are static: they
    // are called on Encoder itself, without a session.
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
        .function("lineSymbol", &web::EncoderSession::lineSymbol)
        .function("word", &web::EncoderSession::word)
        .function("checkBits", &web::EncoderSession::checkBits)
        .class_function("checkTrigger", &web::EncoderSession::checkTrigger)
        .class_function("nodeNames", &web::EncoderSession::nodeNames)
        .class_function("traceCaptions", &web::EncoderSession::traceCaptions);
    // The same ownership rule holds here.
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
        .function("lineSymbol", &web::DecoderSession::lineSymbol)
        .function("sentWord", &web::DecoderSession::sentWord)
        .function("errorWord", &web::DecoderSession::errorWord)
        .function("syndrome", &web::DecoderSession::syndrome)
        .function("mainMemory", &web::DecoderSession::mainMemory)
        .function("waitingWord", &web::DecoderSession::waitingWord)
        .class_function("nodeNames", &web::DecoderSession::nodeNames)
        .class_function("traceCaptions", &web::DecoderSession::traceCaptions);
}
