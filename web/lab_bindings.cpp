// The lab's rules as a page would use them: web::LabSession (lab_session.h)
// bound for JavaScript with embind, built as a module of its own
// (scripts/web.sh) until the page's lab screens take it in.

#include "lab_session.h"

#include <emscripten/bind.h>

using namespace emscripten;

EMSCRIPTEN_BINDINGS(hamming_lab)
{
    class_<web::LabSession>("LabSession")
        .constructor<>()
        .function("start", &web::LabSession::start)
        .function("open", &web::LabSession::open)
        .function("started", &web::LabSession::started)
        .function("toJson", &web::LabSession::toJson)
        .function("seal", &web::LabSession::seal)
        .function("student", &web::LabSession::student)
        .function("group", &web::LabSession::group)
        .function("variant", &web::LabSession::variant)
        .function("score", &web::LabSession::score)
        .function("current", &web::LabSession::current)
        .function("values", &web::LabSession::values)
        .function("largest", &web::LabSession::largest)
        .function("tries", &web::LabSession::tries)
        .function("answer", &web::LabSession::answer)
        .function("mark", &web::LabSession::mark)
        .function("rightAnswer", &web::LabSession::rightAnswer);
}
