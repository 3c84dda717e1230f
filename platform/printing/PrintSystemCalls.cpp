#include "platform/printing/PrintSystemCalls.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

namespace printing {

// The calls that ran out and have not ended yet.
struct PrintSystemCalls::Outstanding
{
    std::mutex mutex;
    int count = 0;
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

bool PrintSystemCalls::run(std::function<void()> work) const
{
    {
        const std::lock_guard<std::mutex> lock(m_outstanding->mutex);
        if (m_outstanding->count > 0)
            return false;
    }
    auto call = std::make_shared<Call>();
    std::thread worker([call, outstanding = m_outstanding, work = std::move(work)] {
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
    if (call->ended.wait_for(lock, m_wait, [&call] { return call->done; })) {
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
