#include "platform/pictures/DecoderWorkClock.h"

#include <dirent.h>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// The fields of a /proc stat file after the command's name, which is in
// parentheses and may hold spaces and parentheses itself; empty when the
// file cannot be read (the process is gone).
const char *statFields(const char *path, char (&text)[1024])
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (got <= 0)
        return nullptr;
    text[got] = '\0';
    const char *nameEnd = std::strrchr(text, ')');
    return nameEnd && nameEnd[1] == ' ' ? nameEnd + 2 : nullptr;
}

// The processor time of the whole process, all its threads, in
// microseconds; -1 when it cannot be read. The process's processor clock
// counts to the nanosecond: a decoder that ran at all between two looks
// shows it, however little it was given on a busy machine. (Its /proc
// counts go by ticks of 10 ms, the fallback.)
qint64 processorUs(qint64 pid)
{
    clockid_t clock{};
    timespec time{};
    if (::clock_getcpuclockid(pid_t(pid), &clock) == 0 && ::clock_gettime(clock, &time) == 0)
        return qint64(time.tv_sec) * 1000000 + time.tv_nsec / 1000;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%lld/stat", static_cast<long long>(pid));
    char text[1024];
    const char *field = statFields(path, text);
    // utime and stime are the 12th and 13th fields after the name.
    for (int skip = 0; field && skip < 11; ++skip) {
        field = std::strchr(field, ' ');
        field = field ? field + 1 : nullptr;
    }
    if (!field)
        return -1;
    char *end = nullptr;
    const unsigned long long user = std::strtoull(field, &end, 10);
    const unsigned long long system = std::strtoull(end, nullptr, 10);
    static const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    return qint64((user + system) * 1000000 / static_cast<unsigned long long>(ticksPerSecond));
}

// Whether a thread of the process is running or ready to run.
bool anyThreadRunnable(qint64 pid)
{
    char folder[64];
    std::snprintf(folder, sizeof folder, "/proc/%lld/task", static_cast<long long>(pid));
    DIR *tasks = ::opendir(folder);
    if (!tasks)
        return false;
    bool runnable = false;
    while (const dirent *task = ::readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        char path[sizeof folder + sizeof task->d_name + 8];
        std::snprintf(path, sizeof path, "%s/%s/stat", folder, task->d_name);
        char text[1024];
        const char *state = statFields(path, text);
        if (state && *state == 'R') {
            runnable = true;
            break;
        }
    }
    ::closedir(tasks);
    return runnable;
}

} // namespace

void DecoderWorkClock::follow(qint64 pid)
{
    m_pid = pid;
    if (!m_clock.isValid())
        m_clock.start();
    m_lastLookUs = m_clock.nsecsElapsed() / 1000;
    m_lastCpuUs = processorUs(pid);
}

void DecoderWorkClock::look(bool idleCounts)
{
    const qint64 now = m_clock.isValid() ? m_clock.nsecsElapsed() / 1000 : 0;
    const qint64 cpu = processorUs(m_pid);
    if (cpu >= 0 && m_lastCpuUs >= 0 && cpu > m_lastCpuUs)
        m_chargedUs += cpu - m_lastCpuUs;
    else if (idleCounts && !anyThreadRunnable(m_pid))
        m_chargedUs += now - m_lastLookUs;
    m_lastLookUs = now;
    if (cpu >= 0)
        m_lastCpuUs = cpu;
}

} // namespace platform
