#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <optional>

namespace job {

// Hands progress values on to the progress bar at most once an interval.
// The bar repaints synchronously on every value, which for a print of many
// copies costs more than drawing the copies; a value held back is shown
// when the interval has passed, when flush() is called, or as soon as the
// event loop runs again, so the last value is always shown.
class ProgressThrottle
{
public:
    static constexpr int DefaultIntervalMs = 10;

    explicit ProgressThrottle(std::function<void(int value)> show, int intervalMs = DefaultIntervalMs);

    void report(int value);
    // Shows a value held back at once.
    void flush();

private:
    std::function<void(int)> m_show;
    int m_intervalMs;
    QElapsedTimer m_sinceShown;
    std::optional<int> m_pending;
    QTimer m_catchUp;
};

} // namespace job
