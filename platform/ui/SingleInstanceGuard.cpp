#include "platform/ui/SingleInstanceGuard.h"

#include <QDir>
#include <QEventLoop>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <unistd.h>

namespace {

const QByteArray ActivateRequest = QByteArrayLiteral("activate\n");
const QByteArray ShownAnswer = QByteArrayLiteral("shown\n");
const QByteArray NoWindowAnswer = QByteArrayLiteral("no-window\n");
// A running copy answers from its event loop; one busy printing may take a
// while, one that has hung never answers.
constexpr int ConnectWaitMs = 2000;
constexpr int AnswerWaitMs = 10000;
constexpr int LockWaitMs = 15000;
constexpr qsizetype LongestRequest = 64;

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

QString lockFileName(const QString &serverName)
{
    const QString file = serverName + QStringLiteral(".lock");
    return QDir::isAbsolutePath(file) ? file : QDir::temp().absoluteFilePath(file);
}

} // namespace

QString SingleInstanceGuard::defaultServerName(const QString &programName)
{
    const QString name = programName + u'-' + QString::number(::getuid());
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return name;
    return QDir(runtime).absoluteFilePath(name);
}

SingleInstanceGuard::SingleInstanceGuard(QString serverName, QObject *parent)
    : QObject(parent)
    , m_serverName(std::move(serverName))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::answerConnection);
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

void SingleInstanceGuard::setActivationHandler(std::function<bool()> handler)
{
    m_activate = std::move(handler);
}

SingleInstanceGuard::Claim SingleInstanceGuard::claim()
{
    // Two copies started together must not both find no server and both
    // listen: looking and listening happen under one lock per user.
    QLockFile lock(lockFileName(m_serverName));
    lock.tryLock(LockWaitMs);

    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    waitFor(socket, &QLocalSocket::stateChanged,
            [&] { return socket.state() != QLocalSocket::ConnectingState; }, ConnectWaitMs);
    if (socket.state() == QLocalSocket::ConnectedState)
        return askRunningCopy(socket);
    socket.abort();
    listen();
    return Claim::FirstCopy;
}

SingleInstanceGuard::Claim SingleInstanceGuard::askRunningCopy(QLocalSocket &socket)
{
    socket.write(ActivateRequest);
    socket.flush();
    waitFor(socket, &QLocalSocket::readyRead,
            [&] { return socket.canReadLine() || socket.state() != QLocalSocket::ConnectedState; },
            AnswerWaitMs);
    if (socket.canReadLine() && socket.readLine(LongestRequest) == ShownAnswer)
        return Claim::OtherCopyActivated;
    return Claim::OtherCopyWithoutWindow;
}

bool SingleInstanceGuard::listen()
{
    if (m_server.listen(m_serverName))
        return true;
    // Nobody answered, so a socket file left there belongs to a copy that
    // crashed; it must not block this start.
    QLocalServer::removeServer(m_serverName);
    return m_server.listen(m_serverName);
}

void SingleInstanceGuard::answerConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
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
