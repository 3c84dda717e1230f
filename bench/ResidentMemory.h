#pragma once

// The process's resident memory as Linux counts it, for benchmarks that
// report what a run costs in memory.
namespace benchsupport {

// Peak resident memory since the last reset, in kilobytes.
long peakResidentKb();
// Resident memory now, in kilobytes.
long residentKb();
// Starts a new peak measurement: the peak becomes what is resident now.
void resetPeakResident();

} // namespace benchsupport
