#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace {

constexpr char kAsk[] = "forward\n";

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
    const QString socket = place + QStringLiteral(".socket");
    lock_ = std::make_unique<QLockFile>(place + QStringLiteral(".lock"));
    // A lock left by a program that was killed is stale: its process is gone.
    if (!lock_->tryLock(0)) {
        if (lock_->error() == QLockFile::LockFailedError && askRunning(socket)) {
            handedOver_ = true;
            return;
        }
        // The folder cannot hold a lock, or the program holding it does not
        // answer: this one runs on its own rather than not at all.
        return;
    }
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a killed program goes; the lock says none runs.
    QLocalServer::removeServer(socket);
    if (!server_->listen(socket))
        return;
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *asking = server_->nextPendingConnection()) {
            connect(asking, &QLocalSocket::disconnected, asking, &QObject::deleteLater);
            connect(asking, &QLocalSocket::readyRead, this, [this, asking] {
                if (!asking->readAll().startsWith("forward"))
                    return;
                if (comeForward_)
                    comeForward_();
                asking->disconnectFromServer();
            });
        }
    });
}

SingleInstance::~SingleInstance()
{
    if (server_)
        server_->close();
}

void SingleInstance::onAsked(std::function<void()> comeForward) { comeForward_ = std::move(comeForward); }

bool SingleInstance::askRunning(const QString &socket)
{
    // The running program may be starting still: it listens soon after it
    // takes the lock.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QLocalSocket asking;
        asking.connectToServer(socket);
        if (asking.waitForConnected(250)) {
            asking.write(kAsk);
            const bool sent = asking.waitForBytesWritten(1000);
            // The running program hangs up once it has come forward.
            asking.waitForDisconnected(1000);
            return sent;
        }
        QThread::msleep(100);
    }
    return false;
}
