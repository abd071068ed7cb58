#pragma once

// Ways for a write to fail, for the tests of every file the program writes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <sys/resource.h>

// A folder in `parent` that nobody may write into; for the superuser, who
// writes anywhere else, the process file system.
inline QString lockedFolder(const QString &parent)
{
    QDir(parent).mkdir(QStringLiteral("locked"));
    const QString locked = QDir(parent).filePath(QStringLiteral("locked"));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    if (QFile probe(locked + QStringLiteral("/probe")); probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        return QStringLiteral("/proc");
    }
    return locked;
}

// Writes `bytes` as the whole of `path`.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A disk that fills up, while this lives: no file may grow past 64 bytes, and
// the signal that would end the program is ignored, so the write itself fails.
class FullDisk {
public:
    FullDisk()
    {
        if (getrlimit(RLIMIT_FSIZE, &was_) != 0)
            return;
        rlimit small = was_;
        small.rlim_cur = 64;
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        holds_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FullDisk()
    {
        if (holds_)
            setrlimit(RLIMIT_FSIZE, &was_);
        if (handler_ != SIG_ERR)
            std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // Whether the limit is set: a test that finds it not set has tested nothing.
    bool holds() const { return holds_; }

private:
    rlimit was_{};
    void (*handler_)(int) = SIG_ERR;
    bool holds_ = false;
};
