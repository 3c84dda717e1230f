#pragma once

#include "platform/pictures/PictureProtocol.h"
#include "platform/pictures/PictureReplySocket.h"

#include <QByteArrayView>

#include <memory>

#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

// A socket pair replies travel over as from the decoder: bytes, a file
// handed over with them when there is one, read on the program's end
// through the program's own reply socket.
class ReplyChannel
{
public:
    ReplyChannel()
    {
        int ends[2] = {-1, -1};
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0) {
            m_reading = std::make_unique<platform::PictureReplySocket>(ends[0]);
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
    platform::PictureReplySocket &programEnd() { return *m_reading; }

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
    std::unique_ptr<platform::PictureReplySocket> m_reading;
    int m_writing = -1;
};

} // namespace testsupport
