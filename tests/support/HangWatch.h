#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace testsupport {

// Ends the test process with a message when what it watches (a print, an
// exit) has not ended in the time given, so that a hang fails the test
// instead of holding it up until the test runner gives up on it.
class HangWatch
{
public:
    HangWatch(std::chrono::seconds limit, const char *what)
        : m_watcher([this, limit, what] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_endedChanged.wait_for(lock, limit, [this] { return m_ended; }))
                qFatal("%s did not end within %lld s", what, static_cast<long long>(limit.count()));
        })
    {
    }
    ~HangWatch()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_ended = true;
        }
        m_endedChanged.notify_all();
        m_watcher.join();
    }
    HangWatch(const HangWatch &) = delete;
    HangWatch &operator=(const HangWatch &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_endedChanged;
    bool m_ended = false;
    std::thread m_watcher;
};

} // namespace testsupport
