#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

namespace platform {

// The time a read is charged for the decoder working on its pictures: the
// processor time the decoder used, all its threads together, and the time
// during which it neither ran nor was ready to run (hung, asleep or
// stopped). The time it spends ready but waiting for a processor, on a busy
// machine, is not charged: it is no work of the decoder's. On an idle
// machine the charge runs with the clock.
//
// The program looks at the decoder (/proc) each time it wakes while it
// waits for it, at least every LookMs; what happened between two looks is
// charged as the decoder was at the second: the processor time it gained,
// or, when it gained none and no thread of it is ready to run, the time
// between them. The charge of all the decoders a read used adds up.
class DecoderWorkClock
{
public:
    static constexpr int LookMs = 25;

    // Charges the process pid from now on; what it did before is not the
    // read's (a decoder started ahead, or between two pictures).
    void follow(qint64 pid);
    // Charges what the decoder did since the last look. Its idle time is
    // charged only when idleCounts: not while it may be waiting for the
    // program (for more of a request the program has not yet written).
    void look(bool idleCounts = true);
    qint64 chargedMs() const { return m_chargedUs / 1000; }

private:
    qint64 m_pid = 0;
    QElapsedTimer m_clock;
    qint64 m_lastLookUs = 0;
    qint64 m_lastCpuUs = 0;
    qint64 m_chargedUs = 0;
};

} // namespace platform
