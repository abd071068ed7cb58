#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

// Plays the rest of a word at a pace a class can follow: a timer presses
// "Шаг" once per interval, so each step is exactly a manual one. While it
// plays, "+" and "-" change the pace between kFastest and kSlowest; any other
// key or a mouse click anywhere stops it and does nothing else, so nothing
// but the timer steps meanwhile. It stops by itself when the word ends. Each
// play starts at kStart, whatever pace the last one ended at; one press of
// "+" or "-" moves the pace one notch.
class PacedPlay : public QObject {
    Q_OBJECT
public:
    static constexpr int kFastest = 60;   // ms per step
    static constexpr int kSlowest = 1000; // ms per step
    static constexpr int kStart = 250;    // ms per step
    // The paces "+" and "-" move between, fastest first.
    static constexpr int kPaces[] = {kFastest, 100, 160, kStart, 400, 630, kSlowest};

    // `step` takes one step and says whether the word goes on.
    explicit PacedPlay(std::function<bool()> step, QObject *parent = nullptr);
    ~PacedPlay() override;

    void start();
    void stop();
    bool playing() const { return timer_.isActive(); }
    int interval() const { return timer_.interval(); }

    void faster();
    void slower();

signals:
    void stopped();
    // The play started, or "+" or "-" changed its pace.
    void paceChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tick();

    std::function<bool()> step_;
    QTimer timer_{this}; // a child, so that a test can find it
};
