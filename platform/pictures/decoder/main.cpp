// hoshifudekan-picture-decoder: decodes the pictures the program reads, one
// request after another on standard input, each reply on standard output,
// the program's socket (PictureProtocol), under limits the kernel enforces.
// The program starts it for a document's pictures and keeps none of its
// memory or failures.
#include "platform/pictures/PictureDecode.h"
#include "platform/pictures/PictureProtocol.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QSemaphore>
#include <QStringList>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

using platform::PictureOutcome;
using platform::PictureReply;
namespace PictureDecode = platform::PictureDecode;
namespace PictureProtocol = platform::PictureProtocol;
using PictureProtocol::writeAll;

namespace {

// What a decode may hold besides what the decoder held before it: the
// images Qt's readers make on their way to the one kept (the picture at
// its own size, then the same converted for scaling), lines, tables and
// the inflater's window. The dearest ordinary picture of 4000 pixels a
// side, a 16-bit RGBA PNG (or grey with alpha), is decoded whole (122 MB)
// and converted whole for scaling (122 MB more): it decodes with no less
// than 248 MB. Half as much again leaves room for what a reader holds that
// this does not count; what claims more is no ordinary picture. The budget
// bounds only what the program keeps.
constexpr qint64 WorkBytes = 384 * 1024 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool DataLimited = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool DataLimited = false;
#else
constexpr bool DataLimited = true;
#endif
#else
constexpr bool DataLimited = true;
#endif

bool readAll(int fd, char *to, qsizetype bytes)
{
    while (bytes > 0) {
        const ssize_t got = ::read(fd, to, size_t(bytes));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        to += got;
        bytes -= got;
    }
    return true;
}

// Sends a reply over the program's socket, a decoded image's pixels in a
// sealed memory file handed over with the head: the program maps it, and
// no pixel crosses the socket. A file the kernel will not make or fill
// leaves the picture over the budget.
bool sendReply(PictureReply reply)
{
    const int file = PictureProtocol::pixelFile(reply);
    if (file < 0 && reply.outcome == PictureOutcome::Decoded)
        reply = {PictureOutcome::OverBudget, {}};
    const QByteArray head = PictureProtocol::replyHead(reply);
    if (file < 0)
        return writeAll(STDOUT_FILENO, head.constData(), head.size());
    const bool sent = PictureProtocol::sendWithFile(STDOUT_FILENO, head, file);
    ::close(file);
    return sent;
}

// Tells the program the request was read whole: a decoder that ends before
// this never worked on the picture, and the program sends it to another.
bool acknowledge()
{
    return writeAll(STDOUT_FILENO, PictureProtocol::Acknowledgement, PictureProtocol::AcknowledgementBytes);
}

// The data size the kernel counts against RLIMIT_DATA, in bytes.
qint64 dataBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmData:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// The next picture may take what the decoder holds now and WorkBytes. A
// decoder built with AddressSanitizer (the build leaves it out) reserves
// terabytes of shadow memory, which the limit would count: it would decode
// without one.
bool limitData()
{
    if (!DataLimited)
        return true;
    // Freed heap memory counts as room: the next picture reuses it.
    const qint64 data = dataBytes();
    if (data < 0)
        return false;
    const qint64 held = data - qint64(mallinfo2().fordblks);
    rlimit limit{};
    getrlimit(RLIMIT_DATA, &limit);
    const rlim_t wanted = rlim_t(held + WorkBytes);
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
    return setrlimit(RLIMIT_DATA, &limit) == 0;
}

// At the soft processor-time limit: the picture being decoded is too much
// work. Nothing of its reply has been written yet.
// Made before the handler is set, so that the handler allocates nothing.
QByteArray outOfTimeReply;

void outOfTime(int)
{
    writeAll(STDOUT_FILENO, outOfTimeReply.constData(), outOfTimeReply.size());
    _exit(3);
}

// Qt's pool, which scales and converts large images on its threads: sized
// as for the machine's processors, or as "--pool-threads N" says (tests run
// the decoder as on machines of other sizes); false when the arguments are
// none the decoder takes.
bool sizePool(const QStringList &arguments)
{
    if (arguments.size() == 1)
        return true;
    bool number = false;
    const int threads = arguments.value(2).toInt(&number);
    if (arguments.size() != 3 || arguments.at(1) != QLatin1String("--pool-threads") || !number || threads < 1
        || threads > 1024)
        return false;
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    return true;
}

// Starts all the pool's threads now, before the first data limit, and keeps
// them for good: with as many threads as the pool may have, it hands every
// task to one of them and never starts another, which the data limit might
// not let start. (QThreadPool::waitForDone would end them.)
void startPool()
{
    QThreadPool &pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(-1);
    const int threads = pool.maxThreadCount();
    // Kept for the life of the process: the threads leave them after
    // this returns.
    static QSemaphore started;
    static QSemaphore release;
    for (int i = 0; i < threads; ++i) {
        pool.start([] {
            started.release();
            release.acquire();
        });
    }
    started.acquire(threads);
    release.release(threads);
}

// Whether a picture is being decoded, and what is answered when a thread
// for it cannot start. Made before any decode, so that the answer
// allocates nothing.
std::atomic<bool> decoding{false};
QByteArray noThreadReply;
QtMessageHandler qtMessages = nullptr;

// Qt tells of a thread it could not start only by this warning, and the
// task given to it never runs: whoever waits for it would wait for ever.
// The warning is passed on, the picture told at once as too large for the
// memory the decoder has, and the decoder, no longer whole, ends (before
// any picture, without a reply: the program then finds it gone).
void onQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    qtMessages(type, context, message);
    if (message.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
        if (decoding)
            writeAll(STDOUT_FILENO, noThreadReply.constData(), noThreadReply.size());
        _exit(4);
    }
}

PictureReply decodeWithinLimits(const platform::PictureRequest &request)
{
    if (!limitData())
        return {PictureOutcome::OverBudget, {}};
    decoding = true;
    PictureReply reply = PictureDecode::decode(request, WorkBytes);
    decoding = false;
    return reply;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    outOfTimeReply = PictureProtocol::replyHead({PictureOutcome::TooMuchWork, {}});
    noThreadReply = PictureProtocol::replyHead({PictureOutcome::OverBudget, {}});
    std::signal(SIGXCPU, outOfTime);
    qtMessages = qInstallMessageHandler(onQtMessage);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (!sizePool(QCoreApplication::arguments()))
        return 2;
    // The image plugins are loaded before the first limit is measured.
    QImageReader::supportedImageFormats();
    startPool();
    // Images stay on the heap when freed, and the next picture's reuse
    // them instead of faulting in fresh pages (which costs more than the
    // decode); a picture larger than 32 MB is mapped and handed back.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);

    for (;;) {
        QByteArray header(PictureProtocol::RequestHeaderBytes, Qt::Uninitialized);
        if (!readAll(STDIN_FILENO, header.data(), header.size()))
            return 0;
        const qsizetype bytes = PictureProtocol::requestDataBytes(header);
        if (bytes < 0)
            return 2;
        QByteArray frame = header + QByteArray(bytes, Qt::Uninitialized);
        if (!readAll(STDIN_FILENO, frame.data() + header.size(), bytes) || !acknowledge())
            return 2;
        const std::optional<platform::PictureRequest> request = PictureProtocol::parseRequest(frame);
        frame.clear();
        if (!request)
            return 2;
        PictureReply reply = decodeWithinLimits(*request);
        if (!sendReply(std::move(reply)))
            return 2;
        reply = {};
    }
}
