/*
 * Runs a private CUPS scheduler for the tests in a temporary folder and reaches it over a Unix
 * socket. start finds cupsd and the generic PDF driver, writes cupsd.conf and cups-files.conf into
 * m_root, points this process's libcups clients at that folder, launches cupsd and polls the
 * socket until it accepts. Only then does it set CUPS_SERVER, so the later libcups queries and
 * admin commands reach it. Admin steps run lpadmin or cupsreject against the socket, and each
 * failure leaves its text in m_reason. pause and resume signal the process, and stop, which the
 * destructor also runs, resumes it before terminating.
 */
#include "CupsTestServer.h"

#include <algorithm>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

#include <csignal>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace testsupport {

namespace {

const QString PdfPrinterDriver = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");
const QStringList AdminFolders{QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"),
                               QStringLiteral("/sbin")};
// Both limits are polled every 100 ms: about 200 checks for the socket to accept and about 900 for
// a queue's jobs to end.
constexpr int StartLimitMs = 20000;
constexpr int JobLimitMs = 90000;

// The variables through which libcups would reach the machine's user's
// printers and choices rather than the test's scheduler.
constexpr const char *UserPrinterVariables[] = {"PRINTER", "LPDEST"};

bool acceptsConnections(const QString &socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address is zero-filled and the path must be shorter than sun_path, so the copied path
    // always keeps a terminating zero rather than being cut short.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    // Succeeds only when the file opens and every UTF-8 byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

CupsTestServer::CupsTestServer() = default;

// Stopping here ends the scheduler process together with this object.
CupsTestServer::~CupsTestServer()
{
    stop();
}

QString CupsTestServer::reason() const
{
    return m_reason;
}

bool CupsTestServer::running() const
{
    return m_cupsd.state() == QProcess::Running;
}

// The out folder is created by writeConfiguration; nothing here checks that the file exists.
QString CupsTestServer::outputPath(const QString &name) const
{
    return m_root.filePath(QStringLiteral("out/") + name);
}

bool CupsTestServer::start()
{
    const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), AdminFolders);
    if (cupsd.isEmpty()) {
        m_reason = QStringLiteral("cupsd is not installed (package cups)");
        return false;
    }
    if (!QFile::exists(PdfPrinterDriver)) {
        m_reason = QStringLiteral("the generic PDF printer driver is missing: ") + PdfPrinterDriver;
        return false;
    }
    // This is the same length limit that acceptsConnections applies, so a temporary path too long
    // for a socket fails here instead of polling for the full 20 seconds.
    if (!m_root.isValid() || socketPath().toUtf8().size() >= int(sizeof(sockaddr_un::sun_path))
        || !writeConfiguration()) {
        m_reason = QStringLiteral("cannot prepare the scheduler's folder: ") + m_root.path();
        return false;
    }
    isolateClients();
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground as the QProcess's own child, so stop can end it; -c and -s
    // name the two files just written.
    m_cupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), m_root.filePath(QStringLiteral("cupsd.conf")),
                          QStringLiteral("-s"), m_root.filePath(QStringLiteral("cups-files.conf"))});
    if (!m_cupsd.waitForStarted() || !waitForListening()) {
        // The reason carries the merged output plus the scheduler's error log, and stop ends the
        // process if it is still running.
        m_reason = QStringLiteral("cupsd did not start: ") + QString::fromLocal8Bit(m_cupsd.readAll()) + log();
        stop();
        return false;
    }
    const QByteArray server = QFile::encodeName(socketPath());
    // CUPS_SERVER reaches child processes, and cupsSetServer reaches this process's libcups. Both
    // are set only once the socket accepts connections.
    qputenv("CUPS_SERVER", server);
    cupsSetServer(server.constData());
    return true;
}

QString CupsTestServer::socketPath() const
{
    return m_root.filePath(QStringLiteral("cupsd.sock"));
}

void CupsTestServer::isolateClients()
{
    // libcups takes the default destination and each queue's options from
    // PRINTER or LPDEST, ~/.cups/lpoptions and the system's lpoptions before
    // the scheduler's own default: the clients of this process and of the
    // admin commands it runs get an empty home and configuration folder.
    for (const char *variable : UserPrinterVariables)
        qunsetenv(variable);
    // writeConfiguration has already made the home and client folders, which is why start calls it
    // before this.
    qputenv("HOME", QFile::encodeName(m_root.filePath(QStringLiteral("home"))));
    qputenv("CUPS_SERVERROOT", QFile::encodeName(m_root.filePath(QStringLiteral("client"))));
}

bool CupsTestServer::writeConfiguration()
{
    QDir root(m_root.path());
    // Filters run as the scheduler's own user: they must reach the spool
    // and write their temporary files.
    ::chmod(QFile::encodeName(root.path()).constData(), 0755);
    for (const char *folder : {"spool", "tmp", "cache", "state", "out", "log", "home", "client"}) {
        if (!root.mkpath(QString::fromLatin1(folder)))
            return false;
    }
    ::chmod(QFile::encodeName(root.filePath(QStringLiteral("tmp"))).constData(), 01777);

    // A socket in the test's folder rather than a port: schedulers of tests
    // run side by side can never take one another's address.
    const QString cupsd = QStringLiteral(
        "Listen %1\n"
        "LogLevel info\n"
        "WebInterface No\n"
        "Browsing No\n"
        "DefaultAuthType None\n"
        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
        "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                              .arg(socketPath());
    const QString files = QStringLiteral(
        "ServerRoot %1\n"
        "RequestRoot %1/spool\n"
        "TempDir %1/tmp\n"
        "CacheDir %1/cache\n"
        "StateDir %1/state\n"
        "ServerBin /usr/lib/cups\n"
        "DataDir /usr/share/cups\n"
        "DocumentRoot /usr/share/cups/doc-root\n"
        "AccessLog %1/log/access_log\n"
        "ErrorLog %1/log/error_log\n"
        "PageLog %1/log/page_log\n"
        "Printcap %1/printcap\n"
        "FileDevice Yes\n")
                              .arg(root.path());
    return writeFile(root.filePath(QStringLiteral("cupsd.conf")), cupsd)
        && writeFile(root.filePath(QStringLiteral("cups-files.conf")), files);
}

bool CupsTestServer::waitForListening()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < StartLimitMs) {
        // A scheduler that exits makes this return false at once instead of waiting out the
        // 20-second limit.
        if (m_cupsd.state() != QProcess::Running)
            return false;
        if (acceptsConnections(socketPath()))
            return true;
        QThread::msleep(100);
    }
    return false;
}

bool CupsTestServer::runAdmin(const QString &program, const QStringList &arguments)
{
    const QString path = QStandardPaths::findExecutable(program, AdminFolders);
    if (path.isEmpty()) {
        m_reason = program + QStringLiteral(" is not installed");
        return false;
    }
    QProcess admin;
    admin.setProcessChannelMode(QProcess::MergedChannels);
    admin.start(path, QStringList{QStringLiteral("-h"), socketPath()} + arguments);
    // A timeout after 30 seconds and a non-zero exit both count as failure, with the command's
    // output kept in m_reason.
    if (!admin.waitForFinished(30000) || admin.exitCode() != 0) {
        m_reason = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(admin.readAll());
        return false;
    }
    return true;
}

bool CupsTestServer::addFileQueue(const QString &queue, const QString &outputFile)
{
    // -E after -p enables the queue and lets it accept jobs.
    return runAdmin(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue, QStringLiteral("-v"),
                                                 QStringLiteral("file://") + outputFile, QStringLiteral("-P"),
                                                 PdfPrinterDriver, QStringLiteral("-E")});
}

bool CupsTestServer::rejectJobs(const QString &queue)
{
    return runAdmin(QStringLiteral("cupsreject"), {queue});
}

bool CupsTestServer::deleteQueue(const QString &queue)
{
    return runAdmin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue});
}

bool CupsTestServer::setQueueDefault(const QString &queue, const QString &option)
{
    return runAdmin(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue, QStringLiteral("-o"), option});
}

bool CupsTestServer::setDefaultDestination(const QString &queue)
{
    return runAdmin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue});
}

QString CupsTestServer::newestJobAttribute(const QString &queue, const char *attribute) const
{
    const QByteArray name = queue.toUtf8();
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 0, CUPS_WHICHJOBS_ALL);
    // The newest job is the one with the highest id across all jobs on the queue; 0 means the
    // queue has none and yields an empty string.
    int newest = 0;
    for (int i = 0; i < count; ++i)
        newest = std::max(newest, jobs[i].id);
    cupsFreeJobs(count, jobs);
    if (newest == 0)
        return {};
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(newest);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QString value;
    if (ipp_attribute_t *found = ippFindAttribute(response, attribute, IPP_TAG_ZERO)) {
        // ippAttributeString writes the value as text into this 1024-byte buffer, so longer values
        // come back cut short.
        char text[1024];
        ippAttributeString(found, text, sizeof text);
        value = QString::fromUtf8(text);
    }
    ippDelete(response);
    return value;
}

bool CupsTestServer::waitUntilDone(const QString &queue)
{
    const QByteArray name = queue.toUtf8();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < JobLimitMs) {
        cups_job_t *jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 0, CUPS_WHICHJOBS_ALL);
        // With no jobs, ended starts false and polling goes on, so a job not yet queued is waited
        // for until the 90-second limit.
        bool ended = count > 0;
        bool completed = count > 0;
        for (int i = 0; i < count; ++i) {
            if (jobs[i].state == IPP_JSTATE_STOPPED) {
                cupsFreeJobs(count, jobs);
                return false;
            }
            // Job states from canceled upward (canceled, aborted, completed) have ended. For
            // example, one completed job and one aborted job make ended true but completed false,
            // so the wait returns false.
            ended = ended && jobs[i].state >= IPP_JSTATE_CANCELED;
            completed = completed && jobs[i].state == IPP_JSTATE_COMPLETED;
        }
        cupsFreeJobs(count, jobs);
        if (ended)
            return completed;
        QThread::msleep(100);
    }
    return false;
}

QString CupsTestServer::log() const
{
    QFile file(m_root.filePath(QStringLiteral("log/error_log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll());
}

void CupsTestServer::pause()
{
    // SIGSTOP freezes the scheduler until resume sends SIGCONT.
    if (m_cupsd.state() == QProcess::Running)
        ::kill(pid_t(m_cupsd.processId()), SIGSTOP);
}

void CupsTestServer::resume()
{
    if (m_cupsd.state() == QProcess::Running)
        ::kill(pid_t(m_cupsd.processId()), SIGCONT);
}

int CupsTestServer::completedJobCount(const QString &queue) const
{
    const QByteArray name = queue.toUtf8();
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 0, CUPS_WHICHJOBS_COMPLETED);
    int completed = 0;
    for (int i = 0; i < count; ++i)
        completed += jobs[i].state == IPP_JSTATE_COMPLETED ? 1 : 0;
    cupsFreeJobs(count, jobs);
    return completed;
}

QStringList CupsTestServer::jobs(const QString &queue) const
{
    const QByteArray name = queue.toUtf8();
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 0, CUPS_WHICHJOBS_ALL);
    QStringList told;
    for (int i = 0; i < count; ++i)
        told << QStringLiteral("%1 %2").arg(jobs[i].id).arg(QString::fromUtf8(ippEnumString("job-state", jobs[i].state)));
    cupsFreeJobs(count, jobs);
    return told;
}

void CupsTestServer::stop()
{
    if (m_cupsd.state() == QProcess::NotRunning)
        return;
    // A stopped process would not act on SIGTERM until continued, so it is resumed first; after 10
    // seconds it is killed.
    resume();
    m_cupsd.terminate();
    if (!m_cupsd.waitForFinished(10000)) {
        m_cupsd.kill();
        m_cupsd.waitForFinished();
    }
}

} // namespace testsupport
