#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

namespace platform {

// Keeps one running copy of the program per user. The first copy holds a
// lock on a file private to the user from its first instant to its last, so
// that no later copy ever opens the data file while it runs, whatever state
// it is in and whether or not its socket answers. It also listens on a local
// socket; a copy started later asks it to bring its main window to the front
// and then ends, saving nothing.
//
// The lock is taken beside the socket and also in the data file's folder,
// which the program must be able to write anyway: a runtime folder that is
// read-only, full or open to others leaves the copies still one. Only when
// neither lock can be taken does a copy run unguarded.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        // No other copy runs: this copy holds the lock and now listens.
        FirstCopy,
        // Another copy brought its main window to the front: end this copy.
        OtherCopyActivated,
        // Another copy holds the lock but shows no window (it is still
        // starting, already closing, or does not answer): end this copy too.
        OtherCopyNotReady,
    };

    // The channel of the given program for the current user: a socket in
    // the user's runtime folder when that folder is private to the user,
    // else in a private folder of the program's own under the user's cache
    // folder; the user id in its name.
    static QString defaultServerName(const QString &programName);
    // A real folder (not a link), owned by this user, closed to all others.
    static bool isPrivateFolder(const QString &path);

    // The file whose lock marks the running copy.
    static QString lockFilePath(const QString &serverName);
    // The same lock in the data file's folder.
    static QString dataLockFilePath(const QString &dataFolder);

    // dataFolder: where the data file lives; empty takes no lock there.
    explicit SingleInstanceGuard(QString serverName, QString dataFolder = {}, QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    Claim claim();

    // Asked when a later copy starts: brings the main window to the front
    // and says whether there was one. Until it is set, the answer is no.
    void setActivationHandler(std::function<bool()> handler);

    const QString &serverName() const { return m_serverName; }
    bool isListening() const { return m_listenFd >= 0; }
    // Why this copy, the first, does not listen (later copies cannot bring
    // it forward); empty when it listens.
    const QString &listenFailure() const { return m_listenFailure; }
    // Why this copy, the first, holds no lock at all and so runs unguarded,
    // in Japanese, a line for each place tried; empty when it holds one.
    const QString &lockFailure() const { return m_lockFailure; }

private:
    enum class Lock { Taken, HeldByOther, Failed };
    Lock takeLock(const QString &path, int &fd);
    Lock takeRuntimeLock();
    Lock takeDataLock();
    void releaseLocks();
    Claim askRunningCopy();
    bool listen();
    void stopListening();
    void answerConnections();

    QString m_serverName;
    QString m_dataFolder;
    QString m_listenFailure;
    QString m_lockFailure;
    int m_lockFd = -1;     // open, and locked, for the life of this copy
    int m_dataLockFd = -1; // the same in the data file's folder
    int m_connections = 0; // the connections being answered
    // The listening socket, a plain local socket at the server name's path,
    // so that the start loads no network library.
    int m_listenFd = -1;
    QString m_socketPath;
    QSocketNotifier *m_listenNotifier = nullptr;
    std::function<bool()> m_activate;
};

} // namespace platform
