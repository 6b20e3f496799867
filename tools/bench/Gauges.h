#pragma once

// What the system knows of this process.
namespace bench {

// On a clock that all processes share.
double WallSeconds();
double ThreadCpuSeconds();
double ProcessCpuSeconds();

// How often this thread has had to wait for something other than a processor.
long ThreadSleeps();

double ResidentMegabytes();
// What is allocated and not yet freed.
double HeapMegabytes();

} // namespace bench
