#include "platform/pictures/PictureDecoder.h"

#include "platform/pictures/PictureDecodeAction.h"
#include "platform/pictures/PictureReplySocket.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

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

// Processor time for the time limit, in whole seconds: the kernel signals
// at the soft limit (the decoder answers TooMuchWork) and kills a second
// later.
constexpr rlim_t ProcessorSeconds = rlim_t((PictureDecoder::TimeLimitMs + 999) / 1000);

// The guard of a decoder's process group, started in it before the decoder
// runs: a shell that waits on the pipe whose other end only the program
// holds and, once that end closes (the decoder stopped, or the program
// ended however it ended), kills the group, whatever the decoder started
// included. A shell, not a copy of the program: a copy would keep every
// page of the program's memory for as long as it waits. It is started as
// a spawn is, in the decoder's memory on a stack of its own until it runs
// the shell, which spares copying the program's page tables while the
// program waits. Without a shell the decoder still ends with the program,
// unguarded.
// Runs between fork and exec: only calls safe there.
int runGroupGuard(void *guardReadEnd)
{
    if (dup2(*static_cast<const int *>(guardReadEnd), STDIN_FILENO) < 0)
        _exit(127);
    close_range(STDIN_FILENO + 1, ~0U, 0);
    static const char *const arguments[] = {"sh", "-c", "read -r _; kill -KILL 0", nullptr};
    static const char *const environment[] = {nullptr};
    execve("/bin/sh", const_cast<char **>(arguments), const_cast<char **>(environment));
    _exit(127);
}

void startGroupGuard(int guardReadEnd)
{
    alignas(16) char stack[32 * 1024];
    // The decoder's process goes on once the guard runs the shell (or has
    // failed to).
    clone(runGroupGuard, stack + sizeof stack, CLONE_VM | CLONE_VFORK | SIGCHLD, &guardReadEnd);
}

// What the decoder's process sets before the decoder runs (between fork and
// exec: only calls safe there). It is killed when the thread that started
// it ends, the program's with it, and is not run at all when that thread
// ended already. A process group of its own, guarded. Its standard output
// is the reply socket; its error output the program's, which it may write
// to even from the background of a terminal that stops such writers. The
// kernel's limits; no core file of a decoder that crashes.
void prepareDecoderProcess(pid_t program, int replyWriteEnd, int guardReadEnd)
{
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != program)
        _exit(127);
    setpgid(0, 0);
    startGroupGuard(guardReadEnd);
    if (dup2(replyWriteEnd, STDOUT_FILENO) < 0)
        _exit(127);
    struct sigaction ignored = {};
    ignored.sa_handler = SIG_IGN;
    sigaction(SIGTTOU, &ignored, nullptr);
    const rlimit cpu{ProcessorSeconds, ProcessorSeconds + 1};
    setrlimit(RLIMIT_CPU, &cpu);
    const rlimit core{0, 0};
    setrlimit(RLIMIT_CORE, &core);
}

// The decoder's environment: the program's, with the decoder's heap on
// large pages where the kernel gives them on request. A decode fills some
// megabytes of fresh memory, and faulting it in a page of 4 KB at a time
// costs more than the decode; a user's own setting of it is kept.
QProcessEnvironment decoderEnvironment()
{
    static const QString tunables = QStringLiteral("GLIBC_TUNABLES");
    static const QString largePages = QStringLiteral("glibc.malloc.hugetlb=1");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString own = environment.value(tunables);
    if (!own.contains(QLatin1String("glibc.malloc.hugetlb=")))
        environment.insert(tunables, own.isEmpty() ? largePages : own + u':' + largePages);
    return environment;
}

} // namespace

// A started decoder: its process, the socket it replies on, the program's
// end of its guard's pipe, and the program it runs. Destroyed, it is killed
// with its process group and reaped.
struct PictureDecoder::Running
{
    std::unique_ptr<QProcess> process;
    std::unique_ptr<PictureReplySocket> replies;
    int guard = -1;
    QString program;
    QStringList arguments;
    QThread *thread = QThread::currentThread();

    ~Running()
    {
        if (process->state() != QProcess::NotRunning) {
            // Not reaped yet, so the group is still its own.
            if (::kill(-pid_t(process->processId()), SIGKILL) != 0)
                process->kill();
            process->waitForFinished(ReapWaitMs);
        }
        // The guard ends what is left of the group.
        if (guard >= 0)
            ::close(guard);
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

PictureDecoder::PictureDecoder()
    : m_action(PictureDecodeAction::current())
{
}

PictureDecoder::~PictureDecoder()
{
    stop();
}

void PictureDecoder::startEarly()
{
    if (m_action)
        m_action->startEarly();
    else if (!m_running && !m_missing && !m_outOfTime && !spent())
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
    int guardEnds[2];
    if (pipe2(guardEnds, O_CLOEXEC) != 0) {
        ::close(replyEnds[0]);
        ::close(replyEnds[1]);
        return nullptr;
    }
    auto running = std::make_unique<Running>();
    running->program = program;
    running->arguments = programOverride().arguments;
    running->guard = guardEnds[1];
    running->process = std::make_unique<QProcess>();
    QProcess &process = *running->process;
    process.setProgram(program);
    process.setArguments(running->arguments);
    process.setProcessEnvironment(decoderEnvironment());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const pid_t self = getpid();
    const int replyWriteEnd = replyEnds[1];
    const int guardReadEnd = guardEnds[0];
    process.setChildProcessModifier(
        [self, replyWriteEnd, guardReadEnd] { prepareDecoderProcess(self, replyWriteEnd, guardReadEnd); });
    // Not write-only: QProcess would send the error output to /dev/null.
    process.start(QIODevice::ReadWrite);
    // The decoder and its guard hold the only other ends now.
    ::close(replyWriteEnd);
    ::close(guardReadEnd);
    // Its group is there from now on, whether this or the decoder makes it
    // first.
    if (process.processId() > 0)
        setpgid(pid_t(process.processId()), pid_t(process.processId()));
    running->replies = std::make_unique<PictureReplySocket>(replyEnds[0]);
    return running;
}

// The decoder started ahead for the next read: one at most, kept by the
// application's thread (a worker's would outlive its thread). It waits on
// its standard input; nothing frees it at exit, and it ends with the
// program all the same, stopped or not (the parent-death signal, and its
// guard).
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
    // One known to have ended while it waited, or that runs another
    // program than is named now, is not used. (One whose end the program
    // has not seen yet acknowledges no request, which then goes to a fresh
    // one.)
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

bool PictureDecoder::launch(bool fresh)
{
    if (!fresh)
        m_running = takeSpare();
    if (!m_running)
        m_running = spawn();
    if (!m_running) {
        m_missing = !QFileInfo(program()).isExecutable();
        return false;
    }
    return true;
}

void PictureDecoder::stop()
{
    m_running.reset();
}

PictureReply PictureDecoder::outOfTime()
{
    m_outOfTime = true;
    stop();
    return {PictureOutcome::TooMuchWork, {}};
}

bool PictureDecoder::waitStarted()
{
    QProcess &process = *m_running->process;
    while (process.state() == QProcess::Starting && !process.waitForStarted(DecoderWorkClock::LookMs)) {
        if (spent())
            return false;
        m_work.look();
    }
    if (process.state() != QProcess::Running)
        m_missing = process.error() == QProcess::FailedToStart;
    return process.state() == QProcess::Running;
}

// Writes the request as the decoder reads it. While bytes are still to be
// written, the decoder may be waiting for them: its idle time counts only
// when it took none of them.
bool PictureDecoder::sendRequest(const PictureRequest &request)
{
    QProcess &process = *m_running->process;
    process.write(PictureProtocol::requestFrame(request));
    while (process.bytesToWrite() > 0) {
        if (spent() || process.state() != QProcess::Running)
            return false;
        const qint64 before = process.bytesToWrite();
        process.waitForBytesWritten(DecoderWorkClock::LookMs);
        m_work.look(process.bytesToWrite() == before);
    }
    return true;
}

PictureDecoder::Delivery PictureDecoder::deliver(const PictureRequest &request)
{
    m_work.follow(m_running->process->processId());
    if (!waitStarted())
        return m_missing ? Delivery::Missing : spent() ? Delivery::OutOfTime : Delivery::EndedBefore;
    // A decoder that ended as the request was written may still have
    // acknowledged it first.
    if (!sendRequest(request) && spent())
        return Delivery::OutOfTime;
    PictureReplySocket &replies = *m_running->replies;
    QByteArray acknowledged;
    while (!replies.readAcknowledgement(acknowledged)) {
        if (replies.ended())
            return Delivery::EndedBefore;
        if (spent())
            return Delivery::OutOfTime;
        replies.waitReadable(DecoderWorkClock::LookMs);
        m_work.look();
    }
    return acknowledged == PictureProtocol::Acknowledgement ? Delivery::Taken : Delivery::Refused;
}

// A decoder that ends without a whole reply has crashed, or was stopped by
// the kernel; one that keeps the program waiting past the time limit is
// too much work.
PictureReply PictureDecoder::awaitReply(const PictureRequest &request)
{
    PictureReplySocket &replies = *m_running->replies;
    PictureProtocol::ReplyReader reader(request);
    while (reader.readFrom(replies) == PictureProtocol::ReplyReader::State::Incomplete) {
        if (spent())
            return outOfTime();
        if (replies.ended()) {
            stop();
            return {PictureOutcome::CannotDecode, {}};
        }
        replies.waitReadable(DecoderWorkClock::LookMs);
        m_work.look();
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
    // time is over: what is left of it does not start another.
    if (reply.outcome == PictureOutcome::TooMuchWork)
        return outOfTime();
    return reply;
}

PictureReply PictureDecoder::decode(const PictureRequest &request)
{
    return m_action ? m_action->decode(request) : decodeHere(request);
}

PictureReply PictureDecoder::decodeHere(const PictureRequest &request)
{
    if (m_missing)
        return {PictureOutcome::DecoderMissing, {}};
    if (m_outOfTime || spent())
        return {PictureOutcome::TooMuchWork, {}};
    // A decoder that ended after its last reply (out of processor time) is
    // followed by a fresh one.
    if (m_running && m_running->process->state() == QProcess::NotRunning)
        stop();
    // One that ends before it takes the request goes without the picture:
    // the picture goes to a fresh one, once (not the one started ahead,
    // which may have ended alike).
    for (int decoders = 1;; ++decoders) {
        if (!m_running && !launch(decoders > 1))
            return {m_missing ? PictureOutcome::DecoderMissing : PictureOutcome::CannotDecode, {}};
        switch (deliver(request)) {
        case Delivery::Taken:
            // The next read finds one started: started while this one
            // decodes, not before it.
            startSpare();
            return awaitReply(request);
        case Delivery::OutOfTime:
            return outOfTime();
        case Delivery::Missing:
            stop();
            return {PictureOutcome::DecoderMissing, {}};
        case Delivery::Refused:
            stop();
            return {PictureOutcome::CannotDecode, {}};
        case Delivery::EndedBefore:
            stop();
            if (decoders == 2)
                return {PictureOutcome::CannotDecode, {}};
            break;
        }
    }
}

} // namespace platform
