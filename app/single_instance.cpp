#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char kAsk[] = "forward\n";

// The socket's address; false when the path does not fit one.
bool addressOf(const QByteArray &path, sockaddr_un *address)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

// Whether the other end of a connection runs as this user: only the user's
// own later start may bring the program forward.
bool sameUser(int connection)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

} // namespace

QString SingleInstance::placeFor(const QString &platform)
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::tempPath();
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = QDir::homePath();
    const QString display = qEnvironmentVariable(platform == QLatin1String("wayland") ? "WAYLAND_DISPLAY" : "DISPLAY");
    const QByteArray key = QCryptographicHash::hash((user + QLatin1Char('\n') + platform + QLatin1Char('\n') + display).toUtf8(),
                                                    QCryptographicHash::Sha256)
                               .toHex()
                               .left(16);
    return QDir(folder).filePath(QStringLiteral("hamming-") + QString::fromLatin1(key));
}

SingleInstance::SingleInstance(const QString &platform)
{
    const QString place = placeFor(platform);
    const QByteArray socket = QFile::encodeName(place + QStringLiteral(".socket"));
    const QByteArray lock = QFile::encodeName(place + QStringLiteral(".lock"));
    lock_ = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // The folder cannot hold a lock: this program runs on its own rather
    // than not at all.
    if (lock_ < 0)
        return;
    if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(lock_);
        lock_ = -1;
        // Another program of this user runs on the display: it comes
        // forward. One that does not answer is left be, and this one runs.
        if (held && askRunning(socket))
            handedOver_ = true;
        return;
    }
    listen(socket);
}

bool SingleInstance::listen(const QByteArray &socket)
{
    sockaddr_un address;
    if (!addressOf(socket, &address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // A socket left by a killed program goes; the lock says none runs.
    ::unlink(socket.constData());
    // Made for the user alone, whatever the umask.
    const mode_t mask = ::umask(0077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(fd, 4) != 0) {
        ::close(fd);
        return false;
    }
    listening_ = fd;
    socketPath_ = socket;
    notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        for (;;) {
            const int connection = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                return;
            answer(connection);
        }
    });
    return true;
}

void SingleInstance::answer(int connection)
{
    // The asking start writes its one line at once; a peer that does not
    // is not waited for long.
    char line[16] = {};
    pollfd ready{connection, POLLIN, 0};
    const bool asked = sameUser(connection) && ::poll(&ready, 1, 1000) == 1 &&
                       ::recv(connection, line, sizeof line - 1, 0) >= static_cast<ssize_t>(std::strlen("forward")) &&
                       std::strncmp(line, "forward", 7) == 0;
    if (asked && comeForward_)
        comeForward_();
    // Hanging up tells the asking start that its request was served.
    ::close(connection);
}

SingleInstance::~SingleInstance()
{
    if (listening_ >= 0) {
        delete notifier_;
        ::close(listening_);
        ::unlink(socketPath_.constData());
    }
    if (lock_ >= 0)
        ::close(lock_);
}

void SingleInstance::onAsked(std::function<void()> comeForward) { comeForward_ = std::move(comeForward); }

bool SingleInstance::askRunning(const QByteArray &socket)
{
    sockaddr_un address;
    if (!addressOf(socket, &address))
        return false;
    // The running program may be starting still: it listens soon after it
    // takes the lock.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
            const bool sent = ::send(fd, kAsk, sizeof kAsk - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kAsk - 1);
            // The running program hangs up once it has come forward.
            pollfd hangUp{fd, POLLIN, 0};
            ::poll(&hangUp, 1, 1000);
            ::close(fd);
            return sent;
        }
        ::close(fd);
        QThread::msleep(100);
    }
    return false;
}
