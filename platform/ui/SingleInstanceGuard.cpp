#include "platform/ui/SingleInstanceGuard.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// Waits in a local event loop, so that a running copy in this very process
// (as in tests) can answer meanwhile.
template <class Signal>
void waitFor(QLocalSocket &socket, Signal signal, const std::function<bool()> &done, int ms)
{
    if (done())
        return;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, signal, &loop, [&] {
        if (done())
            loop.quit();
    });
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    timeout.start(ms);
    loop.exec();
}

// Why a lock file could not be made or locked, as the user is told it.
QString causeOf(int errorNumber)
{
    switch (errorNumber) {
    case EROFS:
        return QStringLiteral("書き込みできないディスクです。");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクの空き容量が足りません。");
    case EACCES:
    case EPERM:
        return QStringLiteral("書き込み権限がありません。");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("フォルダーがありません。");
    case ELOOP:
        return QStringLiteral("ファイルの代わりにリンクが置かれています。");
    case ENOLCK:
    case EOPNOTSUPP:
        return QStringLiteral("このディスクではロックを使えません。");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("開いているファイルが多すぎます。");
    default:
        return QStringLiteral("ロックを取れませんでした（エラー番号 %1）。").arg(errorNumber);
    }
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
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::answerConnection);
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    // The server closes first, so a copy that finds the lock free also
    // finds the socket name free.
    m_server.close();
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
    if (!listen())
        m_listenFailure = m_server.errorString();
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
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    waitFor(
        socket, &QLocalSocket::stateChanged, [&] { return socket.state() != QLocalSocket::ConnectingState; },
        ConnectWaitMs);
    if (socket.state() != QLocalSocket::ConnectedState)
        return Claim::OtherCopyNotReady;
    socket.write(ActivateRequest);
    socket.flush();
    waitFor(
        socket, &QLocalSocket::readyRead,
        [&] { return socket.canReadLine() || socket.state() != QLocalSocket::ConnectedState; }, AnswerWaitMs);
    if (socket.canReadLine() && socket.readLine(LongestRequest) == ShownAnswer)
        return Claim::OtherCopyActivated;
    return Claim::OtherCopyNotReady;
}

bool SingleInstanceGuard::listen()
{
    if (m_server.listen(m_serverName))
        return true;
    // This copy holds the lock, so a socket file left there belongs to a
    // copy that crashed; it must not block this start.
    QLocalServer::removeServer(m_serverName);
    return m_server.listen(m_serverName);
}

void SingleInstanceGuard::answerConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        // Connections that pile up would use up the file handles, after
        // which the server closes and a second copy starts.
        if (m_connections >= MostConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_connections;
        connect(socket, &QObject::destroyed, this, [this] { --m_connections; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A later copy asks at once; a connection that says nothing is dropped.
        QTimer::singleShot(IdleConnectionMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answerRequest(socket); });
        if (socket->bytesAvailable() > 0)
            answerRequest(socket);
    }
}

void SingleInstanceGuard::answerRequest(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > LongestRequest)
            socket->abort();
        return;
    }
    const QByteArray request = socket->readLine(LongestRequest);
    if (request == ActivateRequest) {
        const bool shown = m_activate && m_activate();
        socket->write(shown ? ShownAnswer : NoWindowAnswer);
        socket->flush();
    }
    socket->disconnectFromServer();
}

} // namespace platform
