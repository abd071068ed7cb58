#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

// One program per desktop session: the first start on a display holds a
// lock and listens on a local socket, both named after the user, the window
// system and the display, in the user's runtime folder; a later start on the
// same display finds the lock held, asks the running program to bring its
// screens to the front, and ends. The paper written from the command line
// does not ask: it opens no window.
//
// The socket is a plain Unix-domain one watched by the event loop: nothing
// of a network library is loaded for it, which keeps the start quick.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `platform`: the window system's name, as the application reports it.
    explicit SingleInstance(const QString &platform);
    ~SingleInstance() override;

    // True when a program already runs on this display; it has been asked
    // to come to the front.
    bool handedOver() const { return handedOver_; }

    // Called when a later start asks this program to come to the front.
    void onAsked(std::function<void()> comeForward);

    // The lock file and the socket, without their suffixes: one per user,
    // window system and display, in $XDG_RUNTIME_DIR (else the temporary
    // folder).
    static QString placeFor(const QString &platform);

private:
    static bool askRunning(const QByteArray &socket);
    bool listen(const QByteArray &socket);
    void answer(int connection);
    // The lock: a file held with flock() for as long as this program runs;
    // the system lets go of it when the program ends, however it ends.
    int lock_ = -1;
    int listening_ = -1;
    QByteArray socketPath_;
    QSocketNotifier *notifier_ = nullptr;
    std::function<void()> comeForward_;
    bool handedOver_ = false;
};
