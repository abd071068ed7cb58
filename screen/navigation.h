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
};

// The whole navigation vocabulary: Show, Hide and Close. Every screen change of
// the program is a short sequence of these calls, performed in order inside the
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
