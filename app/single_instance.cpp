#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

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

// A request: this word, then, when the asking start was given a file,
// kOpen and the file's absolute path, its bytes as the file system names
// them. The asking start then shuts its side: the end of the request.
constexpr char kAsk[] = "forward\n";
constexpr char kOpen[] = "open\n";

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

SingleInstance::SingleInstance(const QString &platform, const QString &file)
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
        QByteArray request(kAsk);
        if (!file.isEmpty())
            request += kOpen + QFile::encodeName(file);
        if (held && askRunning(socket, request))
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
    // The asking start writes its request at once and shuts its side; a
    // peer that does not is not waited for long, nor one that writes more
    // than any request holds.
    QByteArray request;
    bool whole = false;
    if (sameUser(connection)) {
        QElapsedTimer waited;
        waited.start();
        char part[1024];
        while (request.size() <= kLongestRequest) {
            const qint64 left = 1000 - waited.elapsed();
            pollfd ready{connection, POLLIN, 0};
            if (left <= 0 || ::poll(&ready, 1, static_cast<int>(left)) != 1)
                break;
            const ssize_t got = ::recv(connection, part, sizeof part, 0);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                whole = got == 0;
                break;
            }
            request.append(part, static_cast<qsizetype>(got));
        }
    }
    // Hanging up tells the asking start that its request was served.
    ::close(connection);
    // The word alone, or cut short, brings the program forward with no file.
    const QByteArray ask(kAsk);
    if (!request.startsWith(ask) || request.size() > kLongestRequest)
        return;
    QString file;
    const QByteArray rest = request.mid(ask.size());
    if (whole && rest.startsWith(kOpen)) {
        const QByteArray path = rest.mid(static_cast<qsizetype>(std::strlen(kOpen)));
        if (!path.isEmpty() && !path.contains('\0'))
            file = QFile::decodeName(path);
    }
    // The program comes forward from the event loop, not from inside this
    // answer: what it shows (a message, a dialog) may wait for the user,
    // and a later start is answered meanwhile.
    if (comeForward_)
        QTimer::singleShot(0, this, [this, file] {
            if (comeForward_)
                comeForward_(file);
        });
}

bool SingleInstance::openableFile(const QString &path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || path.contains(QChar(0)))
        return false;
    const QByteArray name = QFile::encodeName(path);
    struct stat st{};
    return ::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::access(name.constData(), R_OK) == 0;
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

void SingleInstance::onAsked(std::function<void(const QString &)> comeForward) { comeForward_ = std::move(comeForward); }

bool SingleInstance::askRunning(const QByteArray &socket, const QByteArray &request)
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
            qsizetype sent = 0;
            while (sent < request.size()) {
                const ssize_t n = ::send(fd, request.constData() + sent, static_cast<size_t>(request.size() - sent), MSG_NOSIGNAL);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                sent += n;
            }
            ::shutdown(fd, SHUT_WR);
            // The running program hangs up once it has read the request.
            pollfd hangUp{fd, POLLIN, 0};
            ::poll(&hangUp, 1, 2000);
            ::close(fd);
            return sent == request.size();
        }
        ::close(fd);
        QThread::msleep(100);
    }
    return false;
}
