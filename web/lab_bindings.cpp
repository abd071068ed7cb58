// The lab's rules as a page would use them: web::LabSession (lab_session.h)
// bound for JavaScript with embind, built as a module of its own
// (scripts/web.sh) for the lab's page and for Node.

#include "lab_session.h"

#include <emscripten/bind.h>

using namespace emscripten;

// Registers the lab session's class with embind while the module initialises, so page script can
// construct it only once the module has loaded. A new object holds no work: start must return true
// or open an empty string before answer can record anything, and until then work-dependent getters
// give empty strings or zeros. Lists and enum values cross as text or plain numbers, so no vector
// or enum type needs registering here.
EMSCRIPTEN_BINDINGS(hamming_lab)
{
    // Each quoted name is what script calls, so renaming one breaks its callers even though the
    // C++ still compiles. Signatures are deduced from the member pointers, so overloading a bound
    // method would make its line ambiguous. Script must call delete() on each object it
    // constructs, since the C++ instance lives on the module's heap. Times cross as double because
    // a 32-bit int of milliseconds overflows after about 24.8 days (2147483647 / 86400000).
    class_<web::LabSession>("LabSession")
        .constructor<>()
        .function("start", &web::LabSession::start)
        .function("open", &web::LabSession::open)
        .function("started", &web::LabSession::started)
        .function("close", &web::LabSession::close)
        .function("toJson", &web::LabSession::toJson)
        .function("seal", &web::LabSession::seal)
        .function("student", &web::LabSession::student)
        .function("group", &web::LabSession::group)
        .function("variant", &web::LabSession::variant)
        .function("score", &web::LabSession::score)
        .function("outOf", &web::LabSession::outOf)
        .function("current", &web::LabSession::current)
        .function("values", &web::LabSession::values)
        .function("largest", &web::LabSession::largest)
        .function("tries", &web::LabSession::tries)
        .function("answer", &web::LabSession::answer)
        .function("mark", &web::LabSession::mark)
        .function("rightAnswer", &web::LabSession::rightAnswer)
        .function("kind", &web::LabSession::kind)
        .function("task", &web::LabSession::task)
        .function("smallest", &web::LabSession::smallest)
        .function("bitNames", &web::LabSession::bitNames)
        .function("prediction", &web::LabSession::prediction)
        .function("triesMade", &web::LabSession::triesMade)
        .function("taskMark", &web::LabSession::taskMark)
        .function("encoderInfo", &web::LabSession::encoderInfo)
        .function("words", &web::LabSession::words)
        .function("predictionStep", &web::LabSession::predictionStep)
        .function("predictionNodes", &web::LabSession::predictionNodes)
        .function("twoErrorBits", &web::LabSession::twoErrorBits)
        .function("hidden", &web::LabSession::hidden)
        .function("decoderWord", &web::LabSession::decoderWord)
        .function("studentId", &web::LabSession::studentId)
        .function("startedMs", &web::LabSession::startedMs)
        .function("parts", &web::LabSession::parts)
        .function("triesOf", &web::LabSession::triesOf)
        .function("encoderDiagram", &web::LabSession::encoderDiagram)
        .function("decoderDiagram", &web::LabSession::decoderDiagram);
}
