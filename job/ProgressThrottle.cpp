/*
 * Limits how often progress is shown: a value reported within the interval after the last shown
 * one is held, and the single-shot timer or flush shows the latest held value.
 */
#include "job/ProgressThrottle.h"

namespace job {

ProgressThrottle::ProgressThrottle(std::function<void(int value)> show, int intervalMs)
    : m_show(std::move(show))
    , m_intervalMs(intervalMs)
{
    m_catchUp.setSingleShot(true);
    QObject::connect(&m_catchUp, &QTimer::timeout, [this] { flush(); });
}

void ProgressThrottle::report(int value)
{
    // The first report, or one after the interval has passed, shows at once and drops any held
    // value.
    if (!m_sinceShown.isValid() || m_sinceShown.hasExpired(m_intervalMs)) {
        m_pending.reset();
        m_catchUp.stop();
        m_sinceShown.start();
        m_show(value);
        return;
    }
    m_pending = value;
    if (!m_catchUp.isActive())
        m_catchUp.start(m_intervalMs);
}

void ProgressThrottle::flush()
{
    m_catchUp.stop();
    if (!m_pending)
        return;
    const int value = *m_pending;
    m_pending.reset();
    m_sinceShown.start();
    m_show(value);
}

} // namespace job
