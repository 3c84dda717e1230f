#pragma once

// The process's resident memory as Linux counts it, for benchmarks that
// report what a run costs in memory.
namespace benchsupport {

// Peak resident memory since the last reset, in kilobytes.
long peakResidentKb();
// Resident memory now, in kilobytes.
long residentKb();
// The peak resident memory of the largest child process that has ended (a
// picture decoder), in kilobytes.
long childPeakResidentKb();
// Starts a new peak measurement: the peak becomes what is resident now.
void resetPeakResident();

// The resident memory a piece of work adds at its peak: made just before
// the work (freed memory handed back first), read just after it.
class PeakResidentMeter
{
public:
    PeakResidentMeter();
    // The memory added at the peak, per byte of the given size.
    double addedPerByte(double bytes) const;

private:
    long m_residentBefore = 0;
};

} // namespace benchsupport
