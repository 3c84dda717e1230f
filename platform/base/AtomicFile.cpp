#include "platform/base/AtomicFile.h"

#include "platform/base/ErrorCause.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Large enough that a PDF's many small writes cost few system calls.
constexpr qsizetype BufferLimit = 64 * 1024;
// As deep as the kernel follows links before it gives up with ELOOP.
constexpr int MostLinks = 40;

} // namespace

AtomicFile::AtomicFile(const QString &path)
    : m_file(AtomicSave::resolvedTarget(path))
{
}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::open(OpenMode mode)
{
    if (mode != QIODevice::WriteOnly) {
        m_failure = AtomicSave::causeOf(EINVAL);
        return false;
    }
    // A rename over a device node, a FIFO or a socket would replace the
    // node itself (as root, /dev/zero); only a regular file is replaced.
    if (const QString refusal = AtomicSave::refusalOf(m_file.fileName()); !refusal.isEmpty()) {
        m_failure = refusal;
        return false;
    }
    // QSaveFile refuses a read-only file without an error number; the
    // user is told it is a matter of permission.
    const QByteArray path = QFile::encodeName(m_file.fileName());
    if (::access(path.constData(), F_OK) == 0 && ::access(path.constData(), W_OK) != 0) {
        fail(errno);
        return false;
    }
    errno = 0;
    if (!m_file.open(QIODevice::WriteOnly)) {
        fail(errno);
        return false;
    }
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

qint64 AtomicFile::readData(char *, qint64)
{
    return -1;
}

qint64 AtomicFile::writeData(const char *data, qint64 size)
{
    if (!m_failure.isEmpty())
        return -1;
    m_buffer.append(data, size);
    if (m_buffer.size() >= BufferLimit && !writeOut())
        return -1;
    return size;
}

// Hands the buffer to the kernel straight through the file descriptor, so
// a short write is seen here with its error number.
bool AtomicFile::writeOut()
{
    const int fd = m_file.handle();
    const char *next = m_buffer.constData();
    qsizetype left = m_buffer.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            fail(written < 0 ? errno : ENOSPC);
            return false;
        }
        next += written;
        left -= written;
    }
    m_buffer.clear();
    return true;
}

QString AtomicFile::writeToDisk()
{
    if (m_failure.isEmpty() && !m_file.isOpen())
        m_failure = AtomicSave::causeOf(EBADF);
    if (m_failure.isEmpty() && writeOut()) {
        // Some file systems report a full disk only when the data is synced.
        if (::fsync(m_file.handle()) != 0 && errno != EINVAL && errno != EROFS)
            fail(errno);
    }
    return m_failure;
}

QString AtomicFile::commit()
{
    if (!writeToDisk().isEmpty()) {
        discard();
        return m_failure;
    }
    errno = 0;
    if (!m_file.commit())
        fail(errno);
    QIODevice::close();
    return m_failure;
}

void AtomicFile::fail(int errorNumber)
{
    if (m_failure.isEmpty())
        m_failure = errorNumber != 0
            ? AtomicSave::causeOf(errorNumber)
            : QStringLiteral("書き込めませんでした（%1）。").arg(m_file.errorString());
}

void AtomicFile::discard()
{
    if (m_file.isOpen())
        m_file.cancelWriting();
    m_buffer.clear();
    if (isOpen())
        QIODevice::close();
}

QString AtomicSave::write(const QString &path, const QByteArray &bytes)
{
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.failure();
    file.write(bytes);
    return file.commit();
}

QString AtomicSave::resolvedTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < MostLinks && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

QString AtomicSave::refusalOf(const QString &path)
{
    const QString target = resolvedTarget(path);
    struct stat status
    { };
    if (::lstat(QFile::encodeName(target).constData(), &status) != 0)
        return errno == ENOENT ? QString() : causeOf(errno);
    if (S_ISLNK(status.st_mode))
        return causeOf(ELOOP);
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("保存先「%1」は通常のファイルではないため、書き込みませんでした。")
            .arg(QDir::toNativeSeparators(target));
    return {};
}

QString AtomicSave::causeOf(int errorNumber)
{
    return ErrorCause::of(errorNumber, ErrorCause::Access::Write);
}

} // namespace platform
