#include "screen/navigation.h"

#include "screen/screen.h"

#include <QCoreApplication>

Navigation::Navigation() : programEnd_([] { QCoreApplication::exit(0); }) {}

void Navigation::add(ScreenId id, Screen *screen) { screens_[id] = screen; }

void Navigation::addLater(ScreenId id, std::function<void()> make) { later_[id] = std::move(make); }

Screen *Navigation::screen(ScreenId id)
{
    if (auto it = later_.find(id); it != later_.end()) {
        const std::function<void()> make = std::move(it->second);
        later_.erase(it);
        make();
    }
    auto it = screens_.find(id);
    return it == screens_.end() ? nullptr : it->second;
}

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
    if (id == Form10) {
        programEnd_();
        return;
    }
    Screen *s = screen(id);
    if (!s)
        return;
    closeLog_.push_back(id);
    s->FormClose();
    s->hide();
}

void Navigation::setProgramEnd(std::function<void()> end) { programEnd_ = std::move(end); }

std::vector<ScreenId> Navigation::visibleScreens() const
{
    std::vector<ScreenId> visible;
    for (const auto &[id, s] : screens_)
        if (s->isVisible())
            visible.push_back(id);
    return visible;
}
