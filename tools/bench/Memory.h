#pragma once

#include <fstream>
#include <string>

#include <malloc.h>

namespace drovana {

constexpr double kBytesPerMegabyte = 1e6;

// A figure that the system keeps of a process's memory, such as "VmRSS" (now) or "VmHWM" (at its peak), in
// megabytes; zero when there is no such process. The process is a number, or "self".
inline double megabytesOf(const std::string& process, const std::string& figure) {
    std::ifstream status("/proc/" + process + "/status");
    constexpr double kBytesPerKibibyte = 1024;
    for (std::string key; status >> key;) {
        if (double kibibytes = 0; key == figure + ":" && status >> kibibytes)
            return kibibytes * kBytesPerKibibyte / kBytesPerMegabyte;
    }
    return 0;
}

// What the C allocator has handed out and not yet had back, in megabytes.
inline double heapMegabytesInUse() {
    const struct mallinfo2 figures = mallinfo2();
    return static_cast<double>(figures.uordblks + figures.hblkhd) / kBytesPerMegabyte;
}

} // namespace drovana
