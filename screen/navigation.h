#pragma once

#include <functional>
#include <map>
#include <vector>

class Screen;

// The ten top-level windows of the program. Form10 is the start screen and the
// main window: closing it ends the program.
enum ScreenId {
    Form1 = 1,
    Form2,
    Form3,
    Form4,
    Form5,
    Form6,
    Form7,
    Form8,
    Form9,
    Form10,
    // The lab window "Лабораторная работа".
    FormLab,
    // "Как работать с программой", opened from the encoder, the decoder and
    // the start screen: one window for each, each going back where it came
    // from, as the two help screens do.
    FormGuide1,
    FormGuide3,
    FormGuide10,
};

// Every move between screens the program makes, by what makes it. Each is a
// short sequence of Show, Hide and Close (see steps()), run in order by
// Navigation::go from the handler of its trigger.
enum class Move {
    Enter,                // start screen, "Вход"
    ChooseEncoder,        // choice, "Кодер кода Хэмминга"
    ChooseDecoder,        // choice, "Декодер кода Хэмминга"
    LeaveChoice,          // choice, "Вернуться"
    ChoiceClosed,         // choice, its close handler
    EncoderExit,          // encoder, "Выход"
    EncoderDiagram,       // encoder, "Диаграмма"
    EncoderHelp,          // encoder, "Справка"
    EncoderToDecoder,     // encoder, "Передать декодеру"
    EncoderToLab,         // encoder, "Лабораторная работа"
    EncoderClosed,        // encoder, its close handler
    EncoderDiagramOff,    // encoder's diagram, "Убрать диаграмму"
    EncoderDiagramClosed, // encoder's diagram, its close handler
    EncoderHelpOff,       // encoder's help, "Убрать справку"
    EncoderHelpClosed,    // encoder's help, its close handler
    DecoderExit,          // decoder, "Выход"
    DecoderDiagram,       // decoder, "Диаграмма"
    DecoderHelp,          // decoder, "Справка"
    DecoderToLab,         // decoder, "Лабораторная работа"
    DecoderToError,       // decoder, "Ошибка в слове…"
    DecoderClosed,        // decoder, its close handler
    DecoderDiagramOff,    // decoder's diagram, "Убрать диаграмму"
    DecoderDiagramClosed, // decoder's diagram, its close handler
    DecoderHelpOff,       // decoder's help, "Убрать справку"
    DecoderHelpClosed,    // decoder's help, its close handler
    AcceptWord,           // code word dialog, "Принять"
    ToErrorVector,        // code word dialog, on to the error vector
    LeaveWord,            // code word dialog, "Вернуться"
    WordClosed,           // code word dialog, its close handler
    AcceptError,          // error vector dialog, "Принять"
    LeaveError,           // error vector dialog, "Вернуться"
    ErrorClosed,          // error vector dialog, its close handler
    LabToEncoder,         // lab, "К кодеру"
    LabToDecoder,         // lab, "К декодеру"
    LeaveLab,             // lab, "Закрыть" and the sign-in's cancel
    LabClosed,            // lab, its close handler
    EncoderGuide,         // encoder, "Как работать с программой"
    EncoderGuideOff,      // its guide, "Убрать справку"
    EncoderGuideClosed,   // its guide, its close handler
    DecoderGuide,         // decoder, "Как работать с программой"
    DecoderGuideOff,      // its guide, "Убрать справку"
    DecoderGuideClosed,   // its guide, its close handler
    StartGuide,           // start screen, F1
    StartGuideOff,        // its guide, "Убрать справку"
    StartGuideClosed,     // its guide, its close handler
    ScenarioToEncoder,    // a lesson scenario of the encoder opened
    ScenarioToDecoder,    // a lesson scenario of the decoder opened
    End,                  // start screen, "Выход"
};
inline constexpr int kMoveCount = static_cast<int>(Move::End) + 1;

struct NavigationStep {
    enum Op { Show, Hide, Close } op;
    ScreenId screen;
};
// The steps of a move, in order.
const std::vector<NavigationStep> &steps(Move move);
// What a screen's close handler does to the screens (after whatever else
// the handler does); the start screen's close ends the program instead.
Move closeMove(ScreenId screen);
// The diagram and the help of a circuit screen (Form1 or Form3): the move
// that takes each off and the circuit's way to each.
Move diagramOffMove(ScreenId circuit);
Move helpOffMove(ScreenId circuit);
// The guide "Как работать с программой" of a screen it opens from (Form1,
// Form3, Form10), the move that opens it and the one that takes it off.
ScreenId guideOf(ScreenId from);
Move guideMove(ScreenId from);
Move guideOffMove(ScreenId guide);

// The whole navigation vocabulary: Show, Hide and Close. Every screen change of
// the program is a move of the table above, performed in order inside the
// handler that makes it.
class Navigation {
public:
    Navigation();

    // A screen registers itself when it is made.
    void add(ScreenId id, Screen *screen);
    // A screen made on first use: `make` creates it (and so adds it). Until
    // then it counts as hidden, and whatever asks for it makes it.
    void addLater(ScreenId id, std::function<void()> make);
    // The screen, made now if it was left for later.
    Screen *screen(ScreenId id);
    // Whether the screen has been made.
    bool made(ScreenId id) const { return screens_.count(id) != 0; }

    // X becomes visible and comes to the front.
    void Show(ScreenId id);
    // X becomes invisible; hiding the start screen never ends the program.
    void Hide(ScreenId id);
    // Form10: the program ends. Any other X: its close handler runs first
    // (whether X was visible or not), then X is hidden.
    void Close(ScreenId id);
    // The steps of the move, in order.
    void go(Move move);

    // What ending the program means; the default leaves the event loop with
    // exit code 0. Tests replace it with a recorder.
    void setProgramEnd(std::function<void()> end);

    // The screens whose close handler ran, in order, since the log was cleared.
    const std::vector<ScreenId> &closeHandlersRun() const { return closeLog_; }
    void clearCloseLog() { closeLog_.clear(); }

    std::vector<ScreenId> visibleScreens() const;

private:
    std::map<ScreenId, Screen *> screens_;
    std::map<ScreenId, std::function<void()>> later_;
    std::function<void()> programEnd_;
    std::vector<ScreenId> closeLog_;
};
