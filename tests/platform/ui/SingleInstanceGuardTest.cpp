#include "platform/ui/SingleInstanceGuard.h"
#include "platform/ui/BringToFront.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using namespace platform;

Q_DECLARE_METATYPE(SingleInstanceGuard::Claim)

using Claim = SingleInstanceGuard::Claim;

namespace {

// Whether another process can take the lock at path right now.
bool lockIsFree(const QString &path)
{
    return QProcess::execute(QStringLiteral("flock"),
                             {QStringLiteral("--nonblock"), path, QStringLiteral("true")})
        == 0;
}

// What a crashed copy leaves behind: a socket file nobody listens on.
bool leaveStaleSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

// Another process that takes the lock and keeps it until killed, like a copy
// that is still starting or has hung before it listens. The child only makes
// system calls, so forking from the test's threads is safe.
class LockHolder
{
public:
    ~LockHolder() { stop(); }

    // Returns once the child holds the lock, or false if it could not.
    bool start(const QString &path)
    {
        const QByteArray file = QFile::encodeName(path);
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
            return false;
        m_pid = ::fork();
        if (m_pid == 0) {
            const int fd = ::open(file.constData(), O_RDWR | O_CREAT, 0600);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
                ::_exit(1);
            const char held = 1;
            if (::write(ready[1], &held, 1) != 1)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        pollfd wait{ready[0], POLLIN, 0};
        char held = 0;
        const bool ok = m_pid > 0 && ::poll(&wait, 1, 10000) == 1 && ::read(ready[0], &held, 1) == 1;
        ::close(ready[0]);
        return ok;
    }

    void stop()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
};

} // namespace

class SingleInstanceGuardTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString serverName(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    void channelIsPrivateToTheUser()
    {
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QString name = SingleInstanceGuard::defaultServerName(QStringLiteral("hoshifudekan"));
        QCOMPARE(name, runtime.filePath(QStringLiteral("hoshifudekan-%1").arg(::getuid())));

        SingleInstanceGuard first(name);
        QCOMPARE(first.claim(), Claim::FirstCopy);
        QVERIFY(first.isListening());
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther;
        QCOMPARE(QFile::permissions(name) & others, QFileDevice::Permissions());
    }

    void onlyAFolderPrivateToTheUserIsTrusted()
    {
        QTemporaryDir root;
        const QString own = root.filePath("own");
        const QString open = root.filePath("open");
        const QString link = root.filePath("link");
        const QString foreign = root.filePath("foreign");
        QVERIFY(QDir().mkdir(own) && QDir().mkdir(open) && QDir().mkdir(foreign));
        QVERIFY(QFile::setPermissions(
            own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY(QFile::setPermissions(open,
                                      QFile::permissions(own) | QFileDevice::ReadOther
                                          | QFileDevice::WriteOther | QFileDevice::ExeOther));
        QVERIFY(QFile::link(own, link));
        QVERIFY(QFile::setPermissions(foreign, QFile::permissions(own)));
        const bool root_ = ::geteuid() == 0;
        if (root_)
            QCOMPARE(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);

        QVERIFY(SingleInstanceGuard::isPrivateFolder(own));
        QVERIFY(!SingleInstanceGuard::isPrivateFolder(open));
        QVERIFY(!SingleInstanceGuard::isPrivateFolder(link));
        QVERIFY(!SingleInstanceGuard::isPrivateFolder(root.filePath("missing")));
        if (root_)
            QVERIFY(!SingleInstanceGuard::isPrivateFolder(foreign));

        // A runtime folder open to others is passed over for a private one;
        // a socket in an open folder is not asked.
        const QString unsafe = root_ ? foreign : link;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(unsafe));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(root.filePath("cache")));
        const QString name = SingleInstanceGuard::defaultServerName(QStringLiteral("hoshifudekan"));
        QVERIFY2(!name.startsWith(unsafe + u'/'), qPrintable(name));
        QVERIFY(SingleInstanceGuard::isPrivateFolder(QFileInfo(name).absolutePath()));
        // Qt may fall back to a runtime folder of its own, shared by every
        // run of this user, where a copy of the program may be running.
        if (lockIsFree(SingleInstanceGuard::lockFilePath(name))) {
            SingleInstanceGuard guarded(name);
            QCOMPARE(guarded.claim(), Claim::FirstCopy);
            QVERIFY(guarded.isListening());
        }

        QLocalServer impostor;
        QVERIFY(impostor.listen(open + QStringLiteral("/hoshifudekan")));
        SingleInstanceGuard exposed(open + QStringLiteral("/hoshifudekan"));
        QCOMPARE(exposed.claim(), Claim::FirstCopy);
        QVERIFY(!exposed.isListening());
        QVERIFY(!exposed.listenFailure().isEmpty());
        QVERIFY(!impostor.hasPendingConnections());
    }

    void aSilentClientIsDroppedAndCannotUseUpTheServer()
    {
        SingleInstanceGuard first(serverName("silent"));
        QCOMPARE(first.claim(), Claim::FirstCopy);
        first.setActivationHandler([] { return true; });
        std::vector<std::unique_ptr<QLocalSocket>> silent;
        for (int i = 0; i < 40; ++i) {
            silent.push_back(std::make_unique<QLocalSocket>());
            silent.back()->connectToServer(serverName("silent"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(silent.begin(), silent.end(),
                        [](const auto &s) { return s->state() == QLocalSocket::UnconnectedState; }),
            5000);
        QVERIFY(first.isListening());
        QCOMPARE(SingleInstanceGuard(serverName("silent")).claim(), Claim::OtherCopyActivated);
    }

    void secondCopyAsksTheFirstToShowItsWindow_data()
    {
        QTest::addColumn<bool>("handler");
        QTest::addColumn<bool>("hasWindow");
        QTest::addColumn<Claim>("expected");
        QTest::newRow("window shown") << true << true << Claim::OtherCopyActivated;
        QTest::newRow("window already closed") << true << false << Claim::OtherCopyNotReady;
        QTest::newRow("still starting") << false << false << Claim::OtherCopyNotReady;
    }
    void secondCopyAsksTheFirstToShowItsWindow()
    {
        QFETCH(bool, handler);
        QFETCH(bool, hasWindow);
        QFETCH(Claim, expected);

        SingleInstanceGuard first(serverName("pair"));
        QCOMPARE(first.claim(), Claim::FirstCopy);
        int asked = 0;
        if (handler)
            first.setActivationHandler([&] {
                ++asked;
                return hasWindow;
            });

        SingleInstanceGuard second(serverName("pair"));
        QCOMPARE(second.claim(), expected);
        QCOMPARE(asked, handler ? 1 : 0);
        QVERIFY(first.isListening());
        QVERIFY(!second.isListening());
    }

    void runningCopyComesForwardRestored()
    {
        QWidget mainWindow;
        SingleInstanceGuard first(serverName("restore"));
        QCOMPARE(first.claim(), Claim::FirstCopy);
        first.setActivationHandler([&] { return bringWindowToFront(&mainWindow); });

        // Hidden (not yet shown, or closed): nothing to bring forward.
        QCOMPARE(SingleInstanceGuard(serverName("restore")).claim(), Claim::OtherCopyNotReady);

        mainWindow.showMinimized();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        QVERIFY(mainWindow.isMinimized());
        QCOMPARE(SingleInstanceGuard(serverName("restore")).claim(), Claim::OtherCopyActivated);
        QVERIFY(!mainWindow.isMinimized());
        QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    }

    // Exclusivity rests on the lock, not on the socket answering: a copy in
    // another process that holds the lock but never listens (still starting,
    // hung, or its socket swamped) keeps every later copy from running.
    void aCopyInAnotherProcessHoldingTheLockKeepsLaterCopiesOut()
    {
        const QString name = serverName("held");
        const QString lock = SingleInstanceGuard::lockFilePath(name);
        LockHolder other;
        QVERIFY(other.start(lock));
        QVERIFY(!lockIsFree(lock));
        for (int attempt = 0; attempt < 3; ++attempt) {
            SingleInstanceGuard later(name);
            QCOMPARE(later.claim(), Claim::OtherCopyNotReady);
            QVERIFY(!later.isListening());
        }
        other.stop();

        // Once that copy is gone, however it ended, the next one runs.
        SingleInstanceGuard next(name);
        QCOMPARE(next.claim(), Claim::FirstCopy);
        QVERIFY(next.isListening());
    }

    void theRunningCopyHoldsTheLockForOtherProcesses()
    {
        const QString name = serverName("holder");
        {
            SingleInstanceGuard first(name);
            QCOMPARE(first.claim(), Claim::FirstCopy);
            QVERIFY(!lockIsFree(SingleInstanceGuard::lockFilePath(name)));
            // Even with its socket gone, no later copy runs.
            QLocalServer::removeServer(name);
            QCOMPARE(SingleInstanceGuard(name).claim(), Claim::OtherCopyNotReady);
        }
        QVERIFY(lockIsFree(SingleInstanceGuard::lockFilePath(name)));
    }

    // A runtime folder that cannot hold the lock (read-only, or not a
    // folder at all; root writes through a read-only folder) or that others
    // can write: the lock in the data folder keeps later copies out, whether
    // the first copy holds it in this process or in another one.
    void theDataFolderHoldsTheLockWhenTheRuntimeFolderCannot_data()
    {
        QTest::addColumn<QString>("runtimeKind");
        QTest::newRow("read-only") << QStringLiteral("read-only");
        QTest::newRow("under a file") << QStringLiteral("under a file");
        QTest::newRow("open to others") << QStringLiteral("open to others");
    }
    void theDataFolderHoldsTheLockWhenTheRuntimeFolderCannot()
    {
        QFETCH(QString, runtimeKind);
        QTemporaryDir root;
        const QString data = root.filePath(QStringLiteral("data"));
        QString runtime = root.filePath(QStringLiteral("runtime"));
        if (runtimeKind == QLatin1String("under a file")) {
            QVERIFY(QFile(runtime).open(QIODevice::WriteOnly));
            runtime += QStringLiteral("/folder");
        } else {
            QVERIFY(QDir().mkdir(runtime));
            const bool readOnly = runtimeKind == QLatin1String("read-only");
            if (readOnly && ::geteuid() == 0)
                QSKIP("root writes through a read-only folder; the case under a file covers it");
            QVERIFY(::chmod(QFile::encodeName(runtime).constData(), readOnly ? 0500 : 0777) == 0);
        }
        const QString name = runtime + QStringLiteral("/hoshifudekan");
        {
            SingleInstanceGuard first(name, data);
            QCOMPARE(first.claim(), Claim::FirstCopy);
            QCOMPARE(first.lockFailure(), QString());
            QVERIFY(!lockIsFree(SingleInstanceGuard::dataLockFilePath(data)));
            for (int attempt = 0; attempt < 2; ++attempt) {
                SingleInstanceGuard later(name, data);
                QCOMPARE(later.claim(), Claim::OtherCopyNotReady);
            }
        }
        LockHolder other;
        QVERIFY(other.start(SingleInstanceGuard::dataLockFilePath(data)));
        QCOMPARE(SingleInstanceGuard(name, data).claim(), Claim::OtherCopyNotReady);
        other.stop();
        SingleInstanceGuard next(name, data);
        QCOMPARE(next.claim(), Claim::FirstCopy);
        QCOMPARE(next.lockFailure(), QString());
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
    }

    // A copy whose own runtime lock worked still takes the data folder's, so
    // a later copy whose runtime folder fails finds it running.
    void theFirstCopyAlsoHoldsTheDataFolderLock()
    {
        const QString data = m_dir.filePath(QStringLiteral("both-data"));
        SingleInstanceGuard first(serverName("both"), data);
        QCOMPARE(first.claim(), Claim::FirstCopy);
        QVERIFY(first.isListening());
        QVERIFY(!lockIsFree(SingleInstanceGuard::lockFilePath(serverName("both"))));
        QVERIFY(!lockIsFree(SingleInstanceGuard::dataLockFilePath(data)));
        SingleInstanceGuard unusableRuntime(m_dir.filePath(QStringLiteral("missing/hoshifudekan")), data);
        QCOMPARE(unusableRuntime.claim(), Claim::OtherCopyNotReady);
    }

    // With no lock anywhere the copy runs, and says why in Japanese for each
    // place it tried: no raw English error text.
    void withNoLockAnywhereTheCauseIsToldInJapanese()
    {
        QTemporaryDir root;
        const QString file = root.filePath(QStringLiteral("file"));
        QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        QTemporaryDir runtime;
        QVERIFY(QFile(runtime.filePath(QStringLiteral("hoshifudekan.lock"))).open(QIODevice::WriteOnly));
        QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0700) == 0);
        // The lock path taken by a link: opening it never follows the link.
        QVERIFY(QFile::remove(runtime.filePath(QStringLiteral("hoshifudekan.lock"))));
        QVERIFY(QFile::link(file, runtime.filePath(QStringLiteral("hoshifudekan.lock"))));
        const QString data = file + QStringLiteral("/data");

        SingleInstanceGuard alone(runtime.filePath(QStringLiteral("hoshifudekan")), data);
        QCOMPARE(alone.claim(), Claim::FirstCopy);
        const QString told = alone.lockFailure();
        const QStringList lines = told.split(u'\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).contains(runtime.filePath(QStringLiteral("hoshifudekan.lock"))), qPrintable(told));
        QVERIFY2(lines.at(1).contains(SingleInstanceGuard::dataLockFilePath(data)), qPrintable(told));
        for (const int error : {ELOOP, ENOTDIR, EROFS, EACCES, ENOSPC})
            QVERIFY2(!told.contains(QString::fromLocal8Bit(std::strerror(error))), qPrintable(told));
        // What follows each path is Japanese.
        for (const QString &line : lines) {
            const QString cause = line.section(QStringLiteral("」: "), 1);
            QVERIFY2(!cause.isEmpty(), qPrintable(line));
            QVERIFY2(std::none_of(cause.begin(), cause.end(), [](QChar c) { return c.isLetter() && c.unicode() < 0x80; }),
                     qPrintable(line));
        }
    }

    void staleOrClosedChannelDoesNotBlockANewStart()
    {
        QVERIFY(leaveStaleSocket(serverName("stale")));
        SingleInstanceGuard restarted(serverName("stale"));
        QCOMPARE(restarted.claim(), Claim::FirstCopy);
        QVERIFY(restarted.isListening());
        restarted.setActivationHandler([] { return true; });
        QCOMPARE(SingleInstanceGuard(serverName("stale")).claim(), Claim::OtherCopyActivated);

        {
            SingleInstanceGuard ended(serverName("ended"));
            QCOMPARE(ended.claim(), Claim::FirstCopy);
        }
        SingleInstanceGuard next(serverName("ended"));
        QCOMPARE(next.claim(), Claim::FirstCopy);
        QVERIFY(next.isListening());
    }
};

QTEST_MAIN(SingleInstanceGuardTest)
#include "SingleInstanceGuardTest.moc"
