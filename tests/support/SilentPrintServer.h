#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace testsupport {

// A print system that takes every connection and never answers, as a
// scheduler stopped with SIGSTOP or a hung print server does: a local
// socket that listens and is never read. The process's print clients are
// pointed at it while it lives (CUPS_SERVER), with nothing of the user's
// choosing (PRINTER, LPDEST); once it goes, they are refused.
class SilentPrintServer
{
public:
    SilentPrintServer()
    {
        const QByteArray path = QFile::encodeName(m_dir.filePath(QStringLiteral("s")));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (!m_dir.isValid() || path.size() >= qsizetype(sizeof(address.sun_path)))
            return;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_socket < 0
            || ::bind(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
            || ::listen(m_socket, 64) != 0)
            return;
        m_listening = true;
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        qputenv("CUPS_SERVER", path);
    }
    ~SilentPrintServer()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    SilentPrintServer(const SilentPrintServer &) = delete;
    SilentPrintServer &operator=(const SilentPrintServer &) = delete;

    bool listening() const { return m_listening; }
    // Whether a client has connected and is waiting for its answer.
    bool asked() const
    {
        pollfd waiting{m_socket, POLLIN, 0};
        return m_listening && ::poll(&waiting, 1, 0) > 0;
    }

private:
    QTemporaryDir m_dir;
    int m_socket = -1;
    bool m_listening = false;
};

} // namespace testsupport
