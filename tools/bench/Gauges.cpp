/*
 * Reads clocks, waits and memory use from Linux and the C library, converted to seconds and
 * megabytes.
 */
#include "bench/Gauges.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

namespace bench {

namespace {

constexpr double Megabyte = 1024 * 1024;

double Seconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

} // namespace

double WallSeconds() {
    return Seconds(CLOCK_MONOTONIC);
}

double ThreadCpuSeconds() {
    return Seconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessCpuSeconds() {
    return Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

long ThreadSleeps() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    // Voluntary context switches only; being pushed off the processor by the scheduler is counted
    // elsewhere.
    return usage.ru_nvcsw;
}

double ResidentMegabytes() {
    // Both stay zero if the file can't be opened. Its first two fields are counts of pages, not
    // bytes.
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * getpagesize() / Megabyte;
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are counted apart from the rest, so both are
    // added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
}

} // namespace bench
