#include "platform/ui/SingleInstanceGuard.h"

#include "platform/base/ErrorCause.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

const QByteArray ActivateRequest = QByteArrayLiteral("activate\n");
const QByteArray ShownAnswer = QByteArrayLiteral("shown\n");
const QByteArray NoWindowAnswer = QByteArrayLiteral("no-window\n");
// A running copy answers from its event loop; one busy printing may take a
// while, one that has hung never answers.
constexpr int ConnectWaitMs = 2000;
constexpr int AnswerWaitMs = 10000;
constexpr qsizetype LongestRequest = 64;
constexpr int IdleConnectionMs = 1000;
constexpr int MostConnections = 16;
// Connections the system holds until the running copy takes them.
constexpr int MostPendingConnections = 50;

// Waits in a local event loop until the socket can be read or written, so
// that a running copy in this very process (as in tests) can answer
// meanwhile. False when the time ran out.
bool waitFor(int fd, QSocketNotifier::Type type, int ms)
{
    if (ms <= 0)
        return false;
    QSocketNotifier notifier(fd, type);
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    bool ready = false;
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
        ready = true;
        loop.quit();
    });
    timeout.start(ms);
    loop.exec();
    return ready;
}

// The file of the socket: a name without a folder lies in the temporary
// folder.
QString socketPathOf(const QString &serverName)
{
    return QDir::isAbsolutePath(serverName) ? serverName : QDir::temp().absoluteFilePath(serverName);
}

// False when the path does not fit a socket's address.
bool addressOf(const QString &path, sockaddr_un &address)
{
    const QByteArray file = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (file.isEmpty() || file.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, file.constData(), file.size());
    return true;
}

int newSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

// Writes the whole of a short message to a socket.
bool writeAll(int fd, const QByteArray &data, int ms)
{
    const QDeadlineTimer deadline(ms);
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t done = ::send(fd, data.constData() + written, data.size() - written, MSG_NOSIGNAL);
        if (done > 0)
            written += done;
        else if (done < 0 && errno == EINTR)
            continue;
        else if (done < 0 && errno == EAGAIN && waitFor(fd, QSocketNotifier::Write, deadline.remainingTime()))
            continue;
        else
            return false;
    }
    return true;
}

// One connection of a later copy: it asks once and is answered, or it is
// dropped after a while or when it says too much.
class Connection : public QObject
{
public:
    Connection(int fd, std::function<bool()> &activate, int &count, QObject *parent)
        : QObject(parent)
        , m_fd(fd)
        , m_activate(activate)
        , m_count(count)
        , m_readable(fd, QSocketNotifier::Read)
    {
        ++m_count;
        connect(&m_readable, &QSocketNotifier::activated, this, &Connection::read);
        // A later copy asks at once; a connection that says nothing is dropped.
        QTimer::singleShot(IdleConnectionMs, this, &Connection::drop);
    }

    ~Connection() override
    {
        m_readable.setEnabled(false);
        ::close(m_fd);
        --m_count;
    }

    void read()
    {
        char buffer[LongestRequest + 1];
        for (;;) {
            const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && errno == EAGAIN)
                break;
            if (got <= 0) {
                drop();
                return;
            }
            m_request.append(buffer, got);
            if (m_request.contains('\n') || m_request.size() > LongestRequest)
                break;
        }
        const qsizetype end = m_request.indexOf('\n');
        if (end < 0) {
            if (m_request.size() > LongestRequest)
                drop();
            return;
        }
        if (m_request.left(end + 1) == ActivateRequest) {
            const bool shown = m_activate && m_activate();
            writeAll(m_fd, shown ? ShownAnswer : NoWindowAnswer, AnswerWaitMs);
        }
        drop();
    }

    void drop()
    {
        m_readable.setEnabled(false);
        deleteLater();
    }

private:
    int m_fd;
    std::function<bool()> &m_activate;
    int &m_count;
    QSocketNotifier m_readable;
    QByteArray m_request;
};

// Why a lock file could not be made or locked, as the user is told it.
QString causeOf(int errorNumber)
{
    return ErrorCause::of(errorNumber, ErrorCause::Access::Lock);
}

QString failureLine(const QString &path, const QString &cause)
{
    return QStringLiteral("「%1」: %2").arg(QDir::toNativeSeparators(path), cause);
}

// Owned by this user, and no other can make or replace files in it.
bool isUserOnlyWritable(const QString &folder)
{
    struct stat info
    { };
    return ::stat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::getuid() && (info.st_mode & 022) == 0;
}

} // namespace

QString SingleInstanceGuard::dataLockFilePath(const QString &dataFolder)
{
    return QDir(dataFolder).absoluteFilePath(QStringLiteral(".instance.lock"));
}

QString SingleInstanceGuard::lockFilePath(const QString &serverName)
{
    const QString file = serverName + QStringLiteral(".lock");
    return QDir::isAbsolutePath(file) ? file : QDir::temp().absoluteFilePath(file);
}

bool SingleInstanceGuard::isPrivateFolder(const QString &path)
{
    struct stat info
    { };
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

QString SingleInstanceGuard::defaultServerName(const QString &programName)
{
    const QString name = programName + u'-' + QString::number(::getuid());
    // Whoever can write the folder can answer in our place or keep us from
    // listening, so a folder is used only when it is this user's alone.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (isPrivateFolder(runtime))
        return QDir(runtime).absoluteFilePath(name);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QDir().mkpath(cache);
    const QString own = QDir(cache).absoluteFilePath(name);
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return QDir(own).absoluteFilePath(programName);
}

SingleInstanceGuard::SingleInstanceGuard(QString serverName, QString dataFolder, QObject *parent)
    : QObject(parent)
    , m_serverName(std::move(serverName))
    , m_dataFolder(std::move(dataFolder))
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    // The connections go with their answers unsent, while what they count
    // and ask is still there.
    const QObjectList children = this->children();
    for (QObject *child : children) {
        if (dynamic_cast<Connection *>(child))
            delete child;
    }
    // The server closes first, so a copy that finds the lock free also
    // finds the socket name free.
    stopListening();
    releaseLocks();
}

void SingleInstanceGuard::releaseLocks()
{
    for (int *fd : {&m_lockFd, &m_dataLockFd}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void SingleInstanceGuard::setActivationHandler(std::function<bool()> handler)
{
    m_activate = std::move(handler);
}

SingleInstanceGuard::Claim SingleInstanceGuard::claim()
{
    m_listenFailure.clear();
    m_lockFailure.clear();
    const Lock runtime = takeRuntimeLock();
    if (runtime == Lock::HeldByOther)
        return askRunningCopy();
    // Taken as well when the runtime lock is held, so that a later copy
    // whose runtime folder fails still finds this one.
    const Lock data = takeDataLock();
    if (data == Lock::HeldByOther) {
        releaseLocks();
        return askRunningCopy();
    }
    if (runtime == Lock::Taken || data == Lock::Taken)
        m_lockFailure.clear();
    else
        m_lockFailure = m_lockFailure.trimmed();
    if (runtime != Lock::Taken) {
        // Only the holder of the lock beside the socket may take its name.
        m_listenFailure = QStringLiteral("「%1」の待ち受けに使うフォルダーでロックを取れませんでした。")
                              .arg(QDir::toNativeSeparators(m_serverName));
        return Claim::FirstCopy;
    }
    listen();
    return Claim::FirstCopy;
}

// A lock in a folder others can write proves nothing: anyone could hold it
// and keep the program from starting.
SingleInstanceGuard::Lock SingleInstanceGuard::takeRuntimeLock()
{
    const QString path = lockFilePath(m_serverName);
    const QString folder = QFileInfo(path).absolutePath();
    if (!isPrivateFolder(folder)) {
        m_lockFailure += failureLine(path, QStringLiteral("このユーザー専用のフォルダーにありません。")) + u'\n';
        return Lock::Failed;
    }
    const Lock lock = takeLock(path, m_lockFd);
    if (lock == Lock::Failed)
        m_lockFailure += failureLine(path, causeOf(errno)) + u'\n';
    return lock;
}

SingleInstanceGuard::Lock SingleInstanceGuard::takeDataLock()
{
    if (m_dataFolder.isEmpty())
        return Lock::Failed;
    const QString path = dataLockFilePath(m_dataFolder);
    QDir().mkpath(m_dataFolder);
    if (!QFileInfo(m_dataFolder).isDir()) {
        m_lockFailure += failureLine(path, QStringLiteral("データファイルのフォルダーを作れません。")) + u'\n';
        return Lock::Failed;
    }
    if (!isUserOnlyWritable(m_dataFolder)) {
        m_lockFailure
            += failureLine(path, QStringLiteral("ほかのユーザーも書き込めるフォルダーにあります。")) + u'\n';
        return Lock::Failed;
    }
    const Lock lock = takeLock(path, m_dataLockFd);
    if (lock == Lock::Failed)
        m_lockFailure += failureLine(path, causeOf(errno)) + u'\n';
    return lock;
}

// The kernel drops the lock when the process ends, however it ends, so a
// copy that crashed never blocks the next start.
SingleInstanceGuard::Lock SingleInstanceGuard::takeLock(const QString &path, int &lockFd)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Lock::Failed;
    // A file another user made could be locked by that user.
    struct stat info
    { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()) {
        ::close(fd);
        errno = EACCES;
        return Lock::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        ::close(fd);
        errno = cause;
        return cause == EWOULDBLOCK ? Lock::HeldByOther : Lock::Failed;
    }
    lockFd = fd;
    return Lock::Taken;
}

SingleInstanceGuard::Claim SingleInstanceGuard::askRunningCopy()
{
    sockaddr_un address;
    if (!addressOf(socketPathOf(m_serverName), address))
        return Claim::OtherCopyNotReady;
    const int fd = newSocket();
    if (fd < 0)
        return Claim::OtherCopyNotReady;
    const auto closed = qScopeGuard([fd] { ::close(fd); });
    // A local connection is made at once, or refused; a server whose queue
    // is full is tried again for a while.
    const QDeadlineTimer connectDeadline(ConnectWaitMs);
    while (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN || connectDeadline.hasExpired())
            return Claim::OtherCopyNotReady;
        QEventLoop pause;
        QTimer::singleShot(20, &pause, &QEventLoop::quit);
        pause.exec();
    }
    if (!writeAll(fd, ActivateRequest, ConnectWaitMs))
        return Claim::OtherCopyNotReady;
    const QDeadlineTimer answerDeadline(AnswerWaitMs);
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() <= LongestRequest) {
        char buffer[LongestRequest + 1];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got > 0)
            answer.append(buffer, got);
        else if (got < 0 && errno == EINTR)
            continue;
        else if (got == 0 || errno != EAGAIN
                 || !waitFor(fd, QSocketNotifier::Read, int(answerDeadline.remainingTime())))
            break;
    }
    const qsizetype end = answer.indexOf('\n');
    if (end >= 0 && answer.left(end + 1) == ShownAnswer)
        return Claim::OtherCopyActivated;
    return Claim::OtherCopyNotReady;
}

bool SingleInstanceGuard::listen()
{
    const QString path = socketPathOf(m_serverName);
    sockaddr_un address;
    if (!addressOf(path, address)) {
        m_listenFailure = QStringLiteral("「%1」は待ち受けに使うには長すぎます。").arg(QDir::toNativeSeparators(path));
        return false;
    }
    const int fd = newSocket();
    if (fd < 0) {
        m_listenFailure = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const auto bound = [&] { return ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0; };
    bool listening = bound();
    if (!listening && errno == EADDRINUSE) {
        // This copy holds the lock, so a socket file left there belongs to a
        // copy that crashed; it must not block this start.
        ::unlink(address.sun_path);
        listening = bound();
    }
    // Only this user may connect, whatever the folder allows.
    listening = listening && ::chmod(address.sun_path, S_IRUSR | S_IWUSR) == 0
        && ::listen(fd, MostPendingConnections) == 0;
    if (!listening) {
        m_listenFailure = QStringLiteral("「%1」で待ち受けできません: %2")
                              .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fd);
        return false;
    }
    m_listenFd = fd;
    m_socketPath = path;
    m_listenNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listenNotifier, &QSocketNotifier::activated, this, &SingleInstanceGuard::answerConnections);
    return true;
}

void SingleInstanceGuard::stopListening()
{
    if (m_listenFd < 0)
        return;
    delete std::exchange(m_listenNotifier, nullptr);
    ::close(std::exchange(m_listenFd, -1));
    ::unlink(QFile::encodeName(m_socketPath).constData());
}

void SingleInstanceGuard::answerConnections()
{
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        // Connections that pile up would use up the file handles.
        if (m_connections >= MostConnections) {
            ::close(fd);
            continue;
        }
        auto *connection = new Connection(fd, m_activate, m_connections, this);
        connection->read();
    }
}

} // namespace platform
