#include "platform/printing/PrintSystemCalls.h"

#include "platform/printing/PrintSystemThreads.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

namespace printing {

// The calls that ran out and have not ended yet, and how a wait is spent.
struct PrintSystemCalls::Outstanding
{
    std::mutex mutex;
    int count = 0;
    Waiting waiting;
};

namespace {

// One call: shared by the caller and the thread that makes it, which may
// outlive the caller.
struct Call
{
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool givenUp = false;
};

// How long a wait looks for its answer before the thread that waits does
// something else for a moment.
constexpr std::chrono::milliseconds WaitSlice{20};

} // namespace

PrintSystemCalls::PrintSystemCalls(std::chrono::milliseconds wait)
    : m_wait(wait)
    , m_outstanding(std::make_shared<Outstanding>())
{
}

bool PrintSystemCalls::answering() const
{
    const std::lock_guard<std::mutex> lock(m_outstanding->mutex);
    return m_outstanding->count == 0;
}

void PrintSystemCalls::questionRanOut() const
{
    const std::lock_guard<std::mutex> lock(m_outstanding->mutex);
    ++m_outstanding->count;
}

void PrintSystemCalls::ranOutQuestionEnded() const
{
    const std::lock_guard<std::mutex> lock(m_outstanding->mutex);
    --m_outstanding->count;
}

void PrintSystemCalls::setWaiting(Waiting waiting) const
{
    const std::lock_guard<std::mutex> lock(m_outstanding->mutex);
    m_outstanding->waiting = std::move(waiting);
}

bool PrintSystemCalls::waitUntil(std::unique_lock<std::mutex> &lock, std::condition_variable &changed,
                                 std::chrono::steady_clock::time_point deadline,
                                 const std::function<bool()> &ended) const
{
    Waiting waiting;
    {
        const std::lock_guard<std::mutex> outstandingLock(m_outstanding->mutex);
        waiting = m_outstanding->waiting;
    }
    if (!waiting)
        return changed.wait_until(lock, deadline, ended);
    // Whatever the thread does between its looks, it does without the lock,
    // so that the answer can come meanwhile.
    lock.unlock();
    bool answered = false;
    waiting([&] {
        lock.lock();
        const auto now = std::chrono::steady_clock::now();
        answered = changed.wait_until(lock, std::min(deadline, now + WaitSlice), ended);
        lock.unlock();
        return answered || std::chrono::steady_clock::now() >= deadline;
    });
    lock.lock();
    return answered || ended();
}

bool PrintSystemCalls::run(std::function<void()> work) const
{
    {
        const std::lock_guard<std::mutex> lock(m_outstanding->mutex);
        if (m_outstanding->count > 0)
            return false;
    }
    auto call = std::make_shared<Call>();
    std::thread worker([call, outstanding = m_outstanding, work = std::move(work)] {
        const PrintSystemThreads::Running running;
        work();
        const std::lock_guard<std::mutex> lock(call->mutex);
        call->done = true;
        call->ended.notify_all();
        if (call->givenUp) {
            const std::lock_guard<std::mutex> outstandingLock(outstanding->mutex);
            --outstanding->count;
        }
    });
    std::unique_lock<std::mutex> lock(call->mutex);
    if (waitUntil(lock, call->ended, std::chrono::steady_clock::now() + m_wait,
                  [&call] { return call->done; })) {
        lock.unlock();
        worker.join();
        return true;
    }
    call->givenUp = true;
    {
        const std::lock_guard<std::mutex> outstandingLock(m_outstanding->mutex);
        ++m_outstanding->count;
    }
    lock.unlock();
    worker.detach();
    return false;
}

} // namespace printing

} // namespace platform
