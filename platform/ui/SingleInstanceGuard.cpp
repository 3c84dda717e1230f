#include "platform/ui/SingleInstanceGuard.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <cstring>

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

} // namespace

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

SingleInstanceGuard::SingleInstanceGuard(QString serverName, QObject *parent)
    : QObject(parent)
    , m_serverName(std::move(serverName))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::answerConnection);
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    // The server closes first, so a copy that finds the lock free also
    // finds the socket name free.
    m_server.close();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

void SingleInstanceGuard::setActivationHandler(std::function<bool()> handler)
{
    m_activate = std::move(handler);
}

SingleInstanceGuard::Claim SingleInstanceGuard::claim()
{
    // A lock in a folder others can write proves nothing: anyone could hold
    // it and keep the program from starting.
    const QString lockPath = lockFilePath(m_serverName);
    if (!isPrivateFolder(QFileInfo(lockPath).absolutePath())) {
        m_listenFailure = QStringLiteral("%1 is not in a folder private to this user").arg(m_serverName);
        return Claim::FirstCopy;
    }
    switch (takeLock()) {
    case Lock::HeldByOther:
        return askRunningCopy();
    case Lock::Failed:
        m_listenFailure
            = QStringLiteral("%1: %2").arg(lockPath, QString::fromLocal8Bit(std::strerror(errno)));
        return Claim::FirstCopy;
    case Lock::Taken:
        break;
    }
    if (!listen())
        m_listenFailure = m_server.errorString();
    return Claim::FirstCopy;
}

// The kernel drops the lock when the process ends, however it ends, so a
// copy that crashed never blocks the next start.
SingleInstanceGuard::Lock SingleInstanceGuard::takeLock()
{
    const QByteArray path = QFile::encodeName(lockFilePath(m_serverName));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Lock::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        ::close(fd);
        errno = cause;
        return cause == EWOULDBLOCK ? Lock::HeldByOther : Lock::Failed;
    }
    m_lockFd = fd;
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
