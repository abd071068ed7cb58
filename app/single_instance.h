#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

// One program per desktop session: the first start on a display holds a
// lock and listens on a local socket, both named after the user, the window
// system and the display, in the user's runtime folder; a later start on the
// same display finds the lock held, asks the running program to bring its
// screens to the front (and to open the file it was started with, if any),
// and ends. The paper written from the command line does not ask: it opens
// no window.
//
// The socket is a plain Unix-domain one watched by the event loop: nothing
// of a network library is loaded for it, which keeps the start quick.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `platform`: the window system's name, as the application reports it;
    // `file`: the absolute path of the file this start was asked to open,
    // handed to the running program when there is one.
    explicit SingleInstance(const QString &platform, const QString &file = {});
    ~SingleInstance() override;

    // True when a program already runs on this display; it has been asked
    // to come to the front.
    bool handedOver() const { return handedOver_; }

    // Called when a later start asks this program to come to the front, with
    // the file that start was given (empty when none), from the event loop
    // once the asking start has been answered. The path comes from another
    // process: see openableFile().
    void onAsked(std::function<void(const QString &file)> comeForward);

    // Whether a path handed over by another start names a file to open: an
    // absolute path to a regular file (a link to one too) this user can
    // read. Nothing else is ever opened: no folder, device, pipe or socket.
    static bool openableFile(const QString &path);

    // The most a request may carry: the word, then the path.
    static constexpr int kLongestRequest = 8 + 5 + 4096;

    // The lock file and the socket, without their suffixes: one per user,
    // window system and display, in $XDG_RUNTIME_DIR (else the temporary
    // folder).
    static QString placeFor(const QString &platform);

private:
    static bool askRunning(const QByteArray &socket, const QByteArray &request);
    bool listen(const QByteArray &socket);
    void answer(int connection);
    // The lock: a file held with flock() for as long as this program runs;
    // the system lets go of it when the program ends, however it ends.
    int lock_ = -1;
    int listening_ = -1;
    QByteArray socketPath_;
    QSocketNotifier *notifier_ = nullptr;
    std::function<void(const QString &)> comeForward_;
    bool handedOver_ = false;
};
