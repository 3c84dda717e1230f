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
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

using platform::PictureOutcome;
using platform::PictureReply;
namespace PictureDecode = platform::PictureDecode;
namespace PictureProtocol = platform::PictureProtocol;

namespace {

// What the decoders hold besides the images the budget counts: lines,
// tables and the inflater's window.
constexpr qint64 SlackBytes = 8 * 1024 * 1024;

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

bool writeAll(int fd, const char *from, qsizetype bytes)
{
    while (bytes > 0) {
        const ssize_t put = ::write(fd, from, size_t(bytes));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        from += put;
        bytes -= put;
    }
    return true;
}

// Sends a reply over the program's socket, a decoded image's pixels in a
// sealed memory file handed over with the head: the program maps it, and
// no pixel crosses the socket. A file the kernel will not make or fill
// leaves the picture over the budget.
bool sendReply(PictureReply reply)
{
    int file = -1;
    if (reply.outcome == PictureOutcome::Decoded && !reply.image.isNull()) {
        file = memfd_create("hoshifudekan-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        const bool filled = file >= 0 && PictureProtocol::writePixels(reply, [file](QByteArrayView bytes) {
            return writeAll(file, bytes.data(), bytes.size());
        }) && fcntl(file, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) == 0;
        if (!filled) {
            if (file >= 0)
                ::close(file);
            file = -1;
            reply = {PictureOutcome::OverBudget, {}};
        }
    }
    const QByteArray head = PictureProtocol::replyHead(reply);
    if (file < 0)
        return writeAll(STDOUT_FILENO, head.constData(), head.size());
    iovec bytes{const_cast<char *>(head.constData()), size_t(head.size())};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &bytes;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr *handed = CMSG_FIRSTHDR(&message);
    handed->cmsg_level = SOL_SOCKET;
    handed->cmsg_type = SCM_RIGHTS;
    handed->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(handed), &file, sizeof(int));
    ssize_t sent = -1;
    do
        sent = ::sendmsg(STDOUT_FILENO, &message, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    ::close(file);
    return sent > 0 && writeAll(STDOUT_FILENO, head.constData() + sent, head.size() - sent);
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

// The next picture may take what the decoder holds now and its budget. A
// decoder built with AddressSanitizer (the build leaves it out) reserves
// terabytes of shadow memory, which the limit would count: it would decode
// without one.
bool limitData(qint64 budget)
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
    const rlim_t wanted = rlim_t(held + budget + SlackBytes);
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    outOfTimeReply = PictureProtocol::replyHead({PictureOutcome::TooMuchWork, {}});
    std::signal(SIGXCPU, outOfTime);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // The image plugins are loaded before the first limit is measured.
    QImageReader::supportedImageFormats();
    // Qt scales and converts large images on the threads of its pool. They
    // are all started now and kept, so that no picture needs a thread that
    // the data limit might not let start (a task waiting for one would wait
    // for ever).
    QThreadPool &pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(-1);
    const int threads = pool.maxThreadCount();
    QSemaphore started;
    QSemaphore release;
    for (int i = 0; i < threads; ++i) {
        pool.start([&] {
            started.release();
            release.acquire();
        });
    }
    started.acquire(threads);
    release.release(threads);
    pool.waitForDone();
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
        PictureReply reply{PictureOutcome::OverBudget, {}};
        if (limitData(request->budgetBytes))
            reply = PictureDecode::decode(*request);
        if (!sendReply(std::move(reply)))
            return 2;
        reply = {};
    }
}
