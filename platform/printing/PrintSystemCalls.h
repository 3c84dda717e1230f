#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace platform {

namespace printing {

// Calls into the print system (its client library, Qt's print support) that
// a user's action waits for, each made on a thread of its own and waited
// for no longer than a set time: a scheduler stopped or a print server hung
// after it has answered must not hold up the window. A call that runs out
// is left to end on its own, or with the process; whatever it uses is its
// own share. While one is still out, the print system is taken as not
// answering and later calls give up at once instead of each waiting again.
// Copies share that state: the program makes one and hands copies of it to
// whatever asks the print system, so that a call stuck in one place makes
// every other give up too.
class PrintSystemCalls
{
public:
    explicit PrintSystemCalls(std::chrono::milliseconds wait);

    std::chrono::milliseconds wait() const { return m_wait; }

    // Whether no call is out and stuck: a call now would ask the print
    // system rather than give up at once.
    bool answering() const;

    // A question asked on a thread of its own elsewhere (the first list of
    // printers) that has run out of its time: until its end is told, calls
    // give up at once as they do while a call of their own is out.
    void questionRanOut() const;
    void ranOutQuestionEnded() const;

    // How the thread that asks spends a wait: waitAWhile waits a short
    // while for the answer and tells whether the wait is over (answered or
    // out of time); it is called until it is. Without one, the thread only
    // waits. Copies share it; an empty one puts the plain wait back.
    using Waiting = std::function<void(const std::function<bool()> &waitAWhile)>;
    void setWaiting(Waiting waiting) const;

    // Waits for changed, with lock held whenever ended is asked, until
    // ended() or the deadline, spending the wait as set above; true when
    // ended.
    bool waitUntil(std::unique_lock<std::mutex> &lock, std::condition_variable &changed,
                   std::chrono::steady_clock::time_point deadline, const std::function<bool()> &ended) const;

    // What work returned; nothing when the print system did not answer in
    // time. work runs on another thread: it captures what it uses by value.
    template <typename Result>
    std::optional<Result> call(std::function<Result()> work) const
    {
        auto result = std::make_shared<std::optional<Result>>();
        if (!run([result, work = std::move(work)] { *result = work(); }))
            return std::nullopt;
        return std::move(*result);
    }

private:
    // Runs work and waits for it; false when it has not ended in time.
    bool run(std::function<void()> work) const;

    std::chrono::milliseconds m_wait;
    struct Outstanding;
    std::shared_ptr<Outstanding> m_outstanding;
};

} // namespace printing

} // namespace platform
