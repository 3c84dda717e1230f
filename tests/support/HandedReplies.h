#pragma once

#include "platform/pictures/PictureProtocol.h"

#include <QIODevice>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

// The program's end of a reply socket: reads what has arrived without
// waiting, and keeps the last file handed over with it, for the reply
// reader to take (as the program's own reply socket does).
class HandedReplySocket : public QIODevice, public platform::PictureProtocol::HandedPixels
{
public:
    explicit HandedReplySocket(int fd)
        : m_fd(fd)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    ~HandedReplySocket() override
    {
        if (m_handed >= 0)
            ::close(m_handed);
        ::close(m_fd);
    }
    HandedReplySocket(const HandedReplySocket &) = delete;
    HandedReplySocket &operator=(const HandedReplySocket &) = delete;

    int takeHandedFile() override { return std::exchange(m_handed, -1); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        iovec bytes{data, size_t(maxSize)};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
        msghdr message{};
        message.msg_iov = &bytes;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        ssize_t got = -1;
        do
            got = ::recvmsg(m_fd, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        while (got < 0 && errno == EINTR);
        if (got < 0)
            return 0;
        for (cmsghdr *part = CMSG_FIRSTHDR(&message); part; part = CMSG_NXTHDR(&message, part)) {
            if (part->cmsg_level != SOL_SOCKET || part->cmsg_type != SCM_RIGHTS)
                continue;
            for (size_t i = 0; i < (part->cmsg_len - CMSG_LEN(0)) / sizeof(int); ++i) {
                if (m_handed >= 0)
                    ::close(m_handed);
                std::memcpy(&m_handed, CMSG_DATA(part) + i * sizeof(int), sizeof(int));
            }
        }
        return got;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    int m_fd;
    int m_handed = -1;
};

// A socket pair replies travel over as from the decoder: bytes, a file
// handed over with them when there is one, read on the program's end.
class ReplyChannel
{
public:
    ReplyChannel()
    {
        int ends[2] = {-1, -1};
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0) {
            m_reading = std::make_unique<HandedReplySocket>(ends[0]);
            m_writing = ends[1];
        }
    }
    ~ReplyChannel()
    {
        if (m_writing >= 0)
            ::close(m_writing);
    }
    ReplyChannel(const ReplyChannel &) = delete;
    ReplyChannel &operator=(const ReplyChannel &) = delete;

    bool isOpen() const { return m_reading != nullptr; }
    HandedReplySocket &programEnd() { return *m_reading; }

    // Sends bytes, file (closed here) handed over with them unless it is -1.
    bool send(QByteArrayView bytes, int file = -1)
    {
        bool sent = false;
        if (file >= 0) {
            sent = platform::PictureProtocol::sendWithFile(m_writing, bytes, file);
            ::close(file);
        } else {
            sent = ::write(m_writing, bytes.data(), size_t(bytes.size())) == bytes.size();
        }
        return sent;
    }
    // Sends a reply as the decoder does: its head, with the sealed memory
    // file of its pixels when it has any.
    bool sendReply(const platform::PictureReply &reply)
    {
        return send(platform::PictureProtocol::replyHead(reply), platform::PictureProtocol::pixelFile(reply));
    }

private:
    std::unique_ptr<HandedReplySocket> m_reading;
    int m_writing = -1;
};

} // namespace testsupport
