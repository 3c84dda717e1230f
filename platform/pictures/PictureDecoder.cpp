#include "platform/pictures/PictureDecoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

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

// The read end of the pipe the decoder replies on, read without blocking:
// a read takes what has arrived, and the end of the pipe (the decoder
// gone) is noted rather than waited on.
class PictureDecoder::ReplyPipe : public QIODevice
{
public:
    explicit ReplyPipe(int fd)
        : m_fd(fd)
    {
        fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL) | O_NONBLOCK);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    ~ReplyPipe() override { ::close(m_fd); }

    bool isSequential() const override { return true; }
    bool ended() const { return m_ended; }

    // Whether bytes, or the pipe's end, may have arrived within ms.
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
            const ssize_t got = ::read(m_fd, data, size_t(maxSize));
            if (got >= 0) {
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
    int m_fd;
    bool m_ended = false;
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
    if (!m_process && !m_missing)
        launch(TimeLimitMs);
}

bool PictureDecoder::launch(qint64 leftMs)
{
    const QString program = PictureDecoder::program();
    if (!QFileInfo(program).isExecutable()) {
        m_missing = true;
        return false;
    }
    int replyEnds[2];
    if (pipe2(replyEnds, O_CLOEXEC) != 0)
        return false;
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(program);
    m_process->setArguments(programOverride().arguments);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    // Processor time for what is left of the time limit, in whole seconds:
    // the kernel signals at the soft limit (the decoder answers TooMuchWork)
    // and kills a second later. No core file of a decoder that crashes.
    // Its standard output is the reply pipe.
    const rlim_t seconds = rlim_t(std::max<qint64>(1, (leftMs + 999) / 1000));
    const int replyWriteEnd = replyEnds[1];
    m_process->setChildProcessModifier([seconds, replyWriteEnd] {
        if (dup2(replyWriteEnd, STDOUT_FILENO) < 0)
            _exit(127);
        const rlimit cpu{seconds, seconds + 1};
        setrlimit(RLIMIT_CPU, &cpu);
        const rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
    });
    m_process->start(QIODevice::WriteOnly);
    // The decoder holds the only write end now: its end is the pipe's.
    ::close(replyWriteEnd);
    m_replies = std::make_unique<ReplyPipe>(replyEnds[0]);
    return true;
}

bool PictureDecoder::waitStarted(qint64 leftMs)
{
    if (m_process->state() == QProcess::Running)
        return true;
    if (!m_process->waitForStarted(int(std::max<qint64>(1, leftMs)))) {
        m_missing = m_process->error() == QProcess::FailedToStart;
        stop();
        return false;
    }
    return true;
}

void PictureDecoder::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(ReapWaitMs);
    }
    m_process.reset();
    m_replies.reset();
}

bool PictureDecoder::sendRequest(const PictureRequest &request)
{
    m_process->write(PictureProtocol::requestFrame(request));
    while (m_process->bytesToWrite() > 0) {
        const qint64 left = leftMs();
        if (left <= 0 || !m_process->waitForBytesWritten(int(left)))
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
    if (leftMs() <= 0)
        return {PictureOutcome::TooMuchWork, {}};
    // A decoder that ended after its last reply (out of processor time) is
    // followed by a fresh one.
    if (m_process && m_process->state() == QProcess::NotRunning)
        stop();
    if ((!m_process && !launch(leftMs())) || !waitStarted(leftMs()))
        return {m_missing ? PictureOutcome::DecoderMissing : PictureOutcome::TooMuchWork, {}};

    // A decoder that takes no request, or ends without a whole reply, has
    // crashed or was stopped by the kernel; one that keeps the program
    // waiting past the time limit is too much work.
    const auto failed = [this] {
        const bool crashed = leftMs() > 0;
        stop();
        return PictureReply{crashed ? PictureOutcome::CannotDecode : PictureOutcome::TooMuchWork, {}};
    };
    if (!sendRequest(request))
        return failed();
    PictureProtocol::ReplyReader reader(request);
    while (reader.readFrom(*m_replies) == PictureProtocol::ReplyReader::State::Incomplete) {
        if (m_replies->ended() || !m_replies->waitReadable(leftMs()) || leftMs() <= 0)
            return failed();
    }
    if (reader.state() == PictureProtocol::ReplyReader::State::Refused) {
        // A decoder that says what cannot be is no longer trusted.
        stop();
        return {PictureOutcome::CannotDecode, {}};
    }
    PictureReply reply = reader.take();
    // A decoder out of processor time ends as it answers.
    if (reply.outcome == PictureOutcome::TooMuchWork)
        stop();
    return reply;
}

} // namespace platform
