/*
 * Reads the decoder's replies from a socket without blocking, keeping the file descriptor that may
 * arrive with them for ReplyReader to take through takeHandedFile. Every read goes through
 * readData, whose recvmsg may carry an SCM_RIGHTS file, kept until taken or replaced. End of
 * stream or an error marks the socket ended.
 */
#include "platform/pictures/PictureReplySocket.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {

PictureReplySocket::PictureReplySocket(int fd)
    : m_fd(fd)
{
    // Unbuffered, so each read reaches readData and collects any descriptor with the bytes it
    // returns.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

PictureReplySocket::~PictureReplySocket()
{
    dropHandedFile();
    ::close(m_fd);
}

int PictureReplySocket::takeHandedFile()
{
    return std::exchange(m_handed, -1);
}

void PictureReplySocket::dropHandedFile()
{
    if (m_handed >= 0)
        ::close(takeHandedFile());
}

bool PictureReplySocket::readAcknowledgement(QByteArray &read)
{
    read += this->read(PictureProtocol::AcknowledgementBytes - read.size());
    return read.size() == PictureProtocol::AcknowledgementBytes;
}

bool PictureReplySocket::stirred() const
{
    pollfd readable{m_fd, POLLIN, 0};
    // Any event counts, POLLHUP and errors included, which poll reports even unasked.
    return ::poll(&readable, 1, 0) != 0;
}

bool PictureReplySocket::waitReadable(qint64 ms)
{
    pollfd readable{m_fd, POLLIN, 0};
    const int ready = ::poll(&readable, 1, int(std::max<qint64>(0, ms)));
    // An interrupted poll counts as possibly readable, and the caller's read finds out.
    return ready > 0 || (ready < 0 && errno == EINTR);
}

qint64 PictureReplySocket::readData(char *data, qint64 maxSize)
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
            // Zero bytes for a non-empty read is end of stream.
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

void PictureReplySocket::keepHandedFile(msghdr &message)
{
    for (cmsghdr *part = CMSG_FIRSTHDR(&message); part; part = CMSG_NXTHDR(&message, part)) {
        if (part->cmsg_level != SOL_SOCKET || part->cmsg_type != SCM_RIGHTS)
            continue;
        // The descriptor count is the control length past the header divided by the size of an
        // int.
        const size_t files = (part->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < files; ++i) {
            int file = -1;
            std::memcpy(&file, CMSG_DATA(part) + i * sizeof(int), sizeof(int));
            dropHandedFile();
            m_handed = file;
        }
    }
}

} // namespace platform
