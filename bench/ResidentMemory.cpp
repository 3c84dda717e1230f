/*
 * Reads Linux resident-memory figures from /proc/self/status and getrusage, and resets the peak
 * through /proc/self/clear_refs. PeakResidentMeter pairs a reset with a baseline, so a later peak
 * reading gives what the work added.
 */
#include "ResidentMemory.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>

#include <malloc.h>
#include <sys/resource.h>

namespace benchsupport {

namespace {

long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

} // namespace

long peakResidentKb()
{
    return statusKb("VmHWM:");
}

long childPeakResidentKb()
{
    rusage usage{};
    return getrusage(RUSAGE_CHILDREN, &usage) == 0 ? usage.ru_maxrss : 0;
}

long residentKb()
{
    return statusKb("VmRSS:");
}

void resetPeakResident()
{
    if (FILE *refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

PeakResidentMeter::PeakResidentMeter()
{
    // Freed heap is handed back first, so it does not count in the baseline.
    malloc_trim(0);
    resetPeakResident();
    m_residentBefore = residentKb();
}

double PeakResidentMeter::addedPerByte(double bytes) const
{
    return double(peakResidentKb() - m_residentBefore) * 1024 / bytes;
}

} // namespace benchsupport
