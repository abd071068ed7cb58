/*
 * Carries out the program's moves between screens, each a fixed list of show, hide and close steps
 * kept in one table. Navigation::go looks a move up through steps() and performs its steps in
 * order on the screens registered by id; a screen left for later is made when Show, Close or
 * screen() first needs it. Close runs the screen's own close handler before hiding it, except for
 * Form10, where it calls the replaceable program end. The free functions pick the move that suits
 * a given screen, so callers need not tell the encoder's side from the decoder's.
 */
#include "screen/navigation.h"

#include "screen/screen.h"

#include <QCoreApplication>

namespace {
using S = NavigationStep;
// Short names that let a table row read as a list of steps.
constexpr auto Show = NavigationStep::Show;
constexpr auto Hide = NavigationStep::Hide;
constexpr auto Close = NavigationStep::Close;

// The move is repeated in its row only so that steps() can check the row's place.
struct MoveRow {
    Move move;
    std::vector<NavigationStep> steps;
};

// The table of moves: a row for each, in the order of Move.
const std::vector<MoveRow> &moveTable()
{
    // A row is found by its position, so a new Move needs its row at the same place as in the
    // enum. The order of steps matters too: in ChooseEncoder, if closing Form4 makes that screen's
    // ChoiceClosed move, Form10 comes on view, and the final Hide takes it off again.
    static const std::vector<MoveRow> table{
        {Move::Enter, {S{Show, Form4}, S{Hide, Form10}}},
        {Move::ChooseEncoder, {S{Close, Form4}, S{Show, Form1}, S{Hide, Form10}}},
        {Move::ChooseDecoder, {S{Close, Form4}, S{Show, Form6}, S{Hide, Form10}}},
        {Move::LeaveChoice, {S{Close, Form4}, S{Show, Form10}}},
        {Move::ChoiceClosed, {S{Show, Form10}}},
        {Move::EncoderExit, {S{Close, Form1}, S{Show, Form4}}},
        {Move::EncoderDiagram, {S{Close, Form1}, S{Show, Form2}, S{Close, Form4}, S{Hide, Form10}}},
        {Move::EncoderHelp, {S{Show, Form8}, S{Close, Form1}, S{Hide, Form4}}},
        {Move::EncoderToDecoder, {S{Close, Form1}, S{Show, Form3}, S{Close, Form4}, S{Hide, Form10}}},
        {Move::EncoderToLab, {S{Close, Form1}, S{Show, FormLab}, S{Hide, Form4}}},
        {Move::EncoderClosed, {S{Show, Form4}, S{Hide, Form10}}},
        {Move::EncoderDiagramOff, {S{Close, Form2}, S{Show, Form1}}},
        {Move::EncoderDiagramClosed, {S{Show, Form1}}},
        {Move::EncoderHelpOff, {S{Close, Form8}, S{Show, Form1}, S{Hide, Form10}}},
        {Move::EncoderHelpClosed, {S{Show, Form1}}},
        {Move::DecoderExit, {S{Close, Form3}, S{Show, Form4}}},
        {Move::DecoderDiagram, {S{Show, Form5}, S{Close, Form3}, S{Close, Form4}, S{Hide, Form10}}},
        {Move::DecoderHelp, {S{Show, Form9}, S{Close, Form3}, S{Hide, Form4}}},
        {Move::DecoderToLab, {S{Close, Form3}, S{Show, FormLab}, S{Hide, Form4}}},
        {Move::DecoderToError, {S{Hide, Form3}, S{Show, Form7}}},
        {Move::DecoderClosed, {S{Show, Form4}, S{Hide, Form10}}},
        {Move::DecoderDiagramOff, {S{Close, Form5}, S{Show, Form3}}},
        {Move::DecoderDiagramClosed, {S{Show, Form3}}},
        {Move::DecoderHelpOff, {S{Close, Form9}, S{Show, Form3}, S{Hide, Form10}}},
        {Move::DecoderHelpClosed, {S{Show, Form3}}},
        {Move::AcceptWord, {S{Close, Form6}, S{Show, Form3}, S{Close, Form4}, S{Hide, Form10}}},
        {Move::ToErrorVector, {S{Close, Form6}, S{Show, Form7}, S{Close, Form4}, S{Hide, Form10}}},
        {Move::LeaveWord, {S{Close, Form6}, S{Show, Form4}}},
        {Move::WordClosed, {S{Show, Form4}}},
        {Move::AcceptError, {S{Close, Form7}, S{Show, Form3}, S{Close, Form6}, S{Close, Form4}, S{Hide, Form10}}},
        {Move::LeaveError, {S{Close, Form7}, S{Show, Form6}}},
        {Move::ErrorClosed, {S{Show, Form6}}},
        {Move::LabToEncoder, {S{Hide, FormLab}, S{Show, Form1}}},
        {Move::LabToDecoder, {S{Hide, FormLab}, S{Show, Form3}}},
        {Move::LeaveLab, {S{Close, FormLab}}},
        {Move::LabClosed, {S{Show, Form10}}},
        {Move::EncoderGuide, {S{Show, FormGuide1}, S{Close, Form1}, S{Hide, Form4}}},
        {Move::EncoderGuideOff, {S{Close, FormGuide1}, S{Show, Form1}, S{Hide, Form10}}},
        {Move::EncoderGuideClosed, {S{Show, Form1}}},
        {Move::DecoderGuide, {S{Show, FormGuide3}, S{Close, Form3}, S{Hide, Form4}}},
        {Move::DecoderGuideOff, {S{Close, FormGuide3}, S{Show, Form3}, S{Hide, Form10}}},
        {Move::DecoderGuideClosed, {S{Show, Form3}}},
        {Move::StartGuide, {S{Show, FormGuide10}, S{Hide, Form10}}},
        {Move::StartGuideOff, {S{Close, FormGuide10}, S{Show, Form10}}},
        {Move::StartGuideClosed, {S{Show, Form10}}},
        {Move::ScenarioToEncoder, {S{Hide, Form3}, S{Show, Form1}, S{Hide, Form10}}},
        {Move::ScenarioToDecoder, {S{Hide, Form1}, S{Show, Form3}, S{Hide, Form10}}},
        {Move::End, {S{Close, Form10}}},
    };
    return table;
}
} // namespace

// The reference stays valid for the whole run, as the table is a static that is never changed.
const std::vector<NavigationStep> &steps(Move move)
{
    // at() throws for a move beyond the last row, while the assertion, active in debug builds,
    // catches rows out of order.
    const MoveRow &row = moveTable().at(static_cast<size_t>(move));
    Q_ASSERT(row.move == move);
    return row.steps;
}

// Form10 has no closing move of its own and falls through to End, whose single step ends the
// program.
Move closeMove(ScreenId screen)
{
    switch (screen) {
    case Form1: return Move::EncoderClosed;
    case Form2: return Move::EncoderDiagramClosed;
    case Form3: return Move::DecoderClosed;
    case Form4: return Move::ChoiceClosed;
    case Form5: return Move::DecoderDiagramClosed;
    case Form6: return Move::WordClosed;
    case Form7: return Move::ErrorClosed;
    case Form8: return Move::EncoderHelpClosed;
    case Form9: return Move::DecoderHelpClosed;
    case FormLab: return Move::LabClosed;
    case FormGuide1: return Move::EncoderGuideClosed;
    case FormGuide3: return Move::DecoderGuideClosed;
    case FormGuide10: return Move::StartGuideClosed;
    case Form10: break;
    }
    return Move::End;
}

// Anything other than Form1 counts as the decoder here and in helpOffMove.
Move diagramOffMove(ScreenId circuit) { return circuit == Form1 ? Move::EncoderDiagramOff : Move::DecoderDiagramOff; }
Move helpOffMove(ScreenId circuit) { return circuit == Form1 ? Move::EncoderHelpOff : Move::DecoderHelpOff; }

// Any screen but Form1 and Form3 gets the start screen's guide; guideMove chooses in the same way.
ScreenId guideOf(ScreenId from)
{
    return from == Form1 ? FormGuide1 : from == Form3 ? FormGuide3 : FormGuide10;
}

Move guideMove(ScreenId from)
{
    return from == Form1 ? Move::EncoderGuide : from == Form3 ? Move::DecoderGuide : Move::StartGuide;
}

// Takes the guide's id, not that of the screen it opened from: FormGuide1 gives EncoderGuideOff,
// but Form1 would give StartGuideOff.
Move guideOffMove(ScreenId guide)
{
    return guide == FormGuide1 ? Move::EncoderGuideOff : guide == FormGuide3 ? Move::DecoderGuideOff : Move::StartGuideOff;
}

Navigation::Navigation() : programEnd_([] { QCoreApplication::exit(0); }) {}

// Only the pointer is kept: Navigation does not delete screens, so a registered screen has to
// outlive its use here. Adding the same id again replaces the earlier pointer.
void Navigation::add(ScreenId id, Screen *screen) { screens_[id] = screen; }

void Navigation::addLater(ScreenId id, std::function<void()> make) { later_[id] = std::move(make); }

Screen *Navigation::screen(ScreenId id)
{
    if (auto it = later_.find(id); it != later_.end()) {
        // The maker is moved out and its entry erased before it runs, so a maker that asks for its
        // own screen does not start itself again. It has to call add(); otherwise the search below
        // finds nothing and the result is null.
        const std::function<void()> make = std::move(it->second);
        later_.erase(it);
        make();
    }
    auto it = screens_.find(id);
    return it == screens_.end() ? nullptr : it->second;
}

// May create the screen. An id neither added nor left for later is passed over in silence.
void Navigation::Show(ScreenId id)
{
    Screen *s = screen(id);
    if (!s)
        return;
    s->show();
    s->raise();
    s->activateWindow();
}

void Navigation::Hide(ScreenId id)
{
    // A screen not made yet is hidden already.
    if (made(id))
        screens_[id]->hide();
}

void Navigation::Close(ScreenId id)
{
    // The program end takes the place of the usual steps: Form10's FormClose is not called from
    // here, and it does not enter the log.
    if (id == Form10) {
        programEnd_();
        return;
    }
    // A screen left for later is made even for this, because its close handler has to run whether
    // it was ever shown or not.
    Screen *s = screen(id);
    if (!s)
        return;
    // Logged before the handler runs, so screens closed from within that handler come after this
    // one in the log.
    closeLog_.push_back(id);
    // The screen must still exist when its handler returns, since it is hidden right after.
    s->FormClose();
    s->hide();
}

// Steps run at once, not through the event queue. If a close handler calls go() itself, that inner
// move is finished before the next step of the outer one, which therefore has the last word on
// what is visible.
void Navigation::go(Move move)
{
    for (const NavigationStep &step : steps(move)) {
        switch (step.op) {
        case NavigationStep::Show: Show(step.screen); break;
        case NavigationStep::Hide: Hide(step.screen); break;
        case NavigationStep::Close: Close(step.screen); break;
        }
    }
}

// The function must not be empty, as Close calls it without a test.
void Navigation::setProgramEnd(std::function<void()> end) { programEnd_ = std::move(end); }

// The result is in the order of ScreenId, the map's key, not in the order of showing. Screens not
// made yet are not in the map and so do not appear.
std::vector<ScreenId> Navigation::visibleScreens() const
{
    std::vector<ScreenId> visible;
    for (const auto &[id, s] : screens_)
        if (s->isVisible())
            visible.push_back(id);
    return visible;
}
