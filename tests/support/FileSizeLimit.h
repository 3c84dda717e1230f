#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// What a writer said: whether it reported the file as written, and the
// message the user was shown.
struct Outcome
{
    bool done = false;
    QString message;
};

// Lets this process's files grow to `limit` bytes only, as `ulimit -f`
// does. Safe to call in a child between fork and exec.
inline void limitFileSize(rlim_t limit)
{
    rlimit small{};
    ::getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &small);
}

// Runs the writer in a child whose files may grow to `limit` bytes only;
// SIGXFSZ is ignored so the write fails with EFBIG as on a full disk.
inline std::optional<Outcome> runWithFileSizeLimit(rlim_t limit, const std::function<Outcome()> &writer)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        limitFileSize(limit);
        const Outcome outcome = writer();
        const QByteArray report = (outcome.done ? "1" : "0") + outcome.message.toUtf8();
        [[maybe_unused]] const ssize_t sent = ::write(pipeFds[1], report.constData(), size_t(report.size()));
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    QByteArray report;
    pollfd readable{pipeFds[0], POLLIN, 0};
    char chunk[4096];
    bool ended = false; // the child closed the pipe: it is exiting
    while (::poll(&readable, 1, 30000) > 0) {
        const ssize_t got = ::read(pipeFds[0], chunk, sizeof chunk);
        if (got <= 0) {
            ended = got == 0;
            break;
        }
        report.append(chunk, got);
    }
    ::close(pipeFds[0]);
    if (!ended)
        ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (report.isEmpty()) {
        ADD_FAILURE() << "the child ended with status " << status;
        return std::nullopt;
    }
    return Outcome{report.startsWith('1'), QString::fromUtf8(report.mid(1))};
}

} // namespace testsupport
