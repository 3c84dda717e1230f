#include "platform/pictures/PictureDecoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {

namespace {

struct ProgramOverride
{
    QString program;
    QStringList arguments;
};

ProgramOverride &programOverride()
{
    static ProgramOverride named;
    return named;
}

QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// A stopped decoder is waited for this long at most after it is killed.
constexpr int ReapWaitMs = 1000;

} // namespace

// The program's end of the socket the decoder replies on, read without
// blocking: a read takes what has arrived, with the memory file of a
// decoded image's pixels when one comes; the socket's end (the decoder
// gone) is noted rather than waited on.
class PictureDecoder::ReplySocket : public QIODevice, public PictureProtocol::HandedPixels
{
public:
    explicit ReplySocket(int fd)
        : m_fd(fd)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    ~ReplySocket() override
    {
        dropHandedFile();
        ::close(m_fd);
    }

    int takeHandedFile() override { return std::exchange(m_handed, -1); }
    void dropHandedFile()
    {
        if (m_handed >= 0)
            ::close(takeHandedFile());
    }

    bool isSequential() const override { return true; }
    bool ended() const { return m_ended; }

    // Whether the decoder wrote anything or ended, without waiting: an
    // idle decoder does neither.
    bool stirred() const
    {
        pollfd readable{m_fd, POLLIN, 0};
        return ::poll(&readable, 1, 0) != 0;
    }

    // Whether bytes, or the socket's end, may have arrived within ms.
    bool waitReadable(qint64 ms)
    {
        pollfd readable{m_fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, int(std::max<qint64>(0, ms)));
        return ready > 0 || (ready < 0 && errno == EINTR);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        for (;;) {
            iovec bytes{data, size_t(maxSize)};
            alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
            msghdr message{};
            message.msg_iov = &bytes;
            message.msg_iovlen = 1;
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            const ssize_t got = ::recvmsg(m_fd, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
            if (got >= 0) {
                keepHandedFile(message);
                m_ended = got == 0 && maxSize > 0;
                return got;
            }
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN)
                return 0;
            m_ended = true;
            return 0;
        }
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    // Keeps the last file handed over; any other is closed. (Files beyond
    // the room for one the kernel closes itself.)
    void keepHandedFile(msghdr &message)
    {
        for (cmsghdr *part = CMSG_FIRSTHDR(&message); part; part = CMSG_NXTHDR(&message, part)) {
            if (part->cmsg_level != SOL_SOCKET || part->cmsg_type != SCM_RIGHTS)
                continue;
            const size_t files = (part->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            for (size_t i = 0; i < files; ++i) {
                int file = -1;
                std::memcpy(&file, CMSG_DATA(part) + i * sizeof(int), sizeof(int));
                dropHandedFile();
                m_handed = file;
            }
        }
    }

    int m_fd;
    int m_handed = -1;
    bool m_ended = false;
};

// A started decoder: its process, the socket it replies on, and the program
// it runs. Destroyed, it is killed and reaped.
struct PictureDecoder::Running
{
    std::unique_ptr<QProcess> process;
    std::unique_ptr<ReplySocket> replies;
    QString program;
    QStringList arguments;
    QThread *thread = QThread::currentThread();

    ~Running()
    {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(ReapWaitMs);
        }
    }
};

QString PictureDecoder::defaultProgram()
{
    return QDir::cleanPath(QDir(programFolder()).absoluteFilePath(QStringLiteral("../lib/hoshifudekan/"))
                           + u'/' + QLatin1String(ProgramName));
}

QString PictureDecoder::program()
{
    const QString &named = programOverride().program;
    return named.isEmpty() ? defaultProgram() : named;
}

void PictureDecoder::setProgramForTests(const QString &program, const QStringList &arguments)
{
    programOverride() = {program, arguments};
    dropSpare();
}

PictureDecoder::PictureDecoder() = default;

PictureDecoder::~PictureDecoder()
{
    stop();
}

qint64 PictureDecoder::leftMs() const
{
    return m_clock.isValid() ? TimeLimitMs - m_clock.elapsed() : TimeLimitMs;
}

void PictureDecoder::startEarly()
{
    if (!m_running && !m_missing)
        launch();
}

std::unique_ptr<PictureDecoder::Running> PictureDecoder::spawn()
{
    const QString program = PictureDecoder::program();
    if (!QFileInfo(program).isExecutable())
        return nullptr;
    int replyEnds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, replyEnds) != 0)
        return nullptr;
    auto running = std::make_unique<Running>();
    running->program = program;
    running->arguments = programOverride().arguments;
    running->process = std::make_unique<QProcess>();
    QProcess &process = *running->process;
    process.setProgram(program);
    process.setArguments(running->arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // Processor time for the time limit, in whole seconds: the kernel
    // signals at the soft limit (the decoder answers TooMuchWork) and kills
    // a second later. No core file of a decoder that crashes. Its standard
    // output is the reply socket.
    const rlim_t seconds = rlim_t((TimeLimitMs + 999) / 1000);
    const int replyWriteEnd = replyEnds[1];
    process.setChildProcessModifier([seconds, replyWriteEnd] {
        if (dup2(replyWriteEnd, STDOUT_FILENO) < 0)
            _exit(127);
        const rlimit cpu{seconds, seconds + 1};
        setrlimit(RLIMIT_CPU, &cpu);
        const rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
    });
    process.start(QIODevice::WriteOnly);
    // The decoder holds the only other end now: its end is the socket's.
    ::close(replyWriteEnd);
    running->replies = std::make_unique<ReplySocket>(replyEnds[0]);
    return running;
}

// The decoder started ahead for the next read: one at most, kept by the
// application's thread (a worker's would outlive its thread). It waits on
// its standard input and ends with the program; nothing frees it at exit.
namespace {

QMutex spareMutex;

} // namespace

PictureDecoder::Running *&PictureDecoder::spareSlot()
{
    static Running *spare = nullptr;
    return spare;
}

void PictureDecoder::startSpare()
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread())
        return;
    const QMutexLocker lock(&spareMutex);
    if (!spareSlot())
        spareSlot() = spawn().release();
}

std::unique_ptr<PictureDecoder::Running> PictureDecoder::takeSpare()
{
    const QMutexLocker lock(&spareMutex);
    Running *&spare = spareSlot();
    if (!spare || spare->thread != QThread::currentThread())
        return nullptr;
    std::unique_ptr<Running> taken(std::exchange(spare, nullptr));
    // One that ended while it waited, or runs another program than is
    // named now, is not used.
    if (taken->program != program() || taken->arguments != programOverride().arguments
        || taken->process->state() == QProcess::NotRunning || taken->replies->stirred())
        return nullptr;
    return taken;
}

void PictureDecoder::dropSpare()
{
    const QMutexLocker lock(&spareMutex);
    Running *&spare = spareSlot();
    if (spare && spare->thread == QThread::currentThread())
        delete std::exchange(spare, nullptr);
}

bool PictureDecoder::launch()
{
    m_running = takeSpare();
    if (!m_running)
        m_running = spawn();
    if (!m_running) {
        m_missing = !QFileInfo(program()).isExecutable();
        return false;
    }
    // The next read finds one started.
    startSpare();
    return true;
}

bool PictureDecoder::waitStarted(qint64 leftMs)
{
    QProcess &process = *m_running->process;
    if (process.state() == QProcess::Running)
        return true;
    if (!process.waitForStarted(int(std::max<qint64>(1, leftMs)))) {
        m_missing = process.error() == QProcess::FailedToStart;
        stop();
        return false;
    }
    return true;
}

void PictureDecoder::stop()
{
    m_running.reset();
}

bool PictureDecoder::sendRequest(const PictureRequest &request)
{
    QProcess &process = *m_running->process;
    process.write(PictureProtocol::requestFrame(request));
    while (process.bytesToWrite() > 0) {
        const qint64 left = leftMs();
        if (left <= 0 || !process.waitForBytesWritten(int(left)))
            return false;
    }
    return true;
}

PictureReply PictureDecoder::decode(const PictureRequest &request)
{
    if (m_missing)
        return {PictureOutcome::DecoderMissing, {}};
    if (!m_clock.isValid())
        m_clock.start();
    if (leftMs() <= 0 || m_outOfTime)
        return {PictureOutcome::TooMuchWork, {}};
    // A decoder that ended after its last reply (out of processor time) is
    // followed by a fresh one.
    if (m_running && m_running->process->state() == QProcess::NotRunning)
        stop();
    if ((!m_running && !launch()) || !waitStarted(leftMs()))
        return {m_missing ? PictureOutcome::DecoderMissing : PictureOutcome::TooMuchWork, {}};

    // A decoder that takes no request, or ends without a whole reply, has
    // crashed or was stopped by the kernel; one that keeps the program
    // waiting past the time limit is too much work.
    const auto failed = [this] {
        const bool crashed = leftMs() > 0;
        m_outOfTime = !crashed;
        stop();
        return PictureReply{crashed ? PictureOutcome::CannotDecode : PictureOutcome::TooMuchWork, {}};
    };
    if (!sendRequest(request))
        return failed();
    ReplySocket &replies = *m_running->replies;
    PictureProtocol::ReplyReader reader(request);
    while (reader.readFrom(replies) == PictureProtocol::ReplyReader::State::Incomplete) {
        if (replies.ended() || !replies.waitReadable(leftMs()) || leftMs() <= 0)
            return failed();
    }
    // A file handed over with a reply that has no pixels is not kept.
    replies.dropHandedFile();
    if (reader.state() == PictureProtocol::ReplyReader::State::Refused) {
        // A decoder that says what cannot be is no longer trusted.
        stop();
        return {PictureOutcome::CannotDecode, {}};
    }
    PictureReply reply = reader.take();
    // A decoder out of processor time ends as it answers, and the read's
    // time is over: what is left of the clock does not start another.
    if (reply.outcome == PictureOutcome::TooMuchWork) {
        m_outOfTime = true;
        stop();
    }
    return reply;
}

} // namespace platform
