#pragma once

#include "platform/pictures/PictureProtocol.h"

#include <QByteArray>
#include <QIODevice>

struct msghdr;

namespace platform {

// The program's end of the socket the decoder replies on, read without
// blocking: a read takes what has arrived, with the memory file of a
// decoded image's pixels when one comes; the socket's end (the decoder
// gone) is noted rather than waited on. It owns the socket and closes it.
class PictureReplySocket
    : public QIODevice
    , public PictureProtocol::HandedPixels
{
public:
    explicit PictureReplySocket(int fd);
    ~PictureReplySocket() override;
    PictureReplySocket(const PictureReplySocket &) = delete;
    PictureReplySocket &operator=(const PictureReplySocket &) = delete;

    int takeHandedFile() override;
    void dropHandedFile();

    bool isSequential() const override { return true; }
    bool ended() const { return m_ended; }

    // Reads the decoder's acknowledgement of a request as it arrives: false
    // while it is incomplete.
    bool readAcknowledgement(QByteArray &read);
    // Whether the decoder wrote anything or ended, without waiting: an
    // idle decoder does neither.
    bool stirred() const;
    // Whether bytes, or the socket's end, may have arrived within ms.
    bool waitReadable(qint64 ms);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    // Keeps the last file handed over; any other is closed. (Files beyond
    // the room for one the kernel closes itself.)
    void keepHandedFile(msghdr &message);

    int m_fd;
    int m_handed = -1;
    bool m_ended = false;
};

} // namespace platform
