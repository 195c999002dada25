#pragma once

// Bounds the memory a test may take on, for as long as it lives. A label that
// took "<img src=\"/dev/zero\">" as a picture would read /dev/zero without
// end; under the ceiling that fails the test with std::bad_alloc instead of
// taking all of the machine's memory.
#include <QtGlobal>

#include <cstddef>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

class MemoryCeiling {
public:
    explicit MemoryCeiling(std::size_t headroom)
    {
        getrlimit(RLIMIT_AS, &saved_);
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit bounded = saved_;
        const rlim_t ceiling = pages * std::size_t(sysconf(_SC_PAGESIZE)) + headroom;
        if (saved_.rlim_cur == RLIM_INFINITY || ceiling < saved_.rlim_cur)
            bounded.rlim_cur = ceiling;
        setrlimit(RLIMIT_AS, &bounded);
    }
    ~MemoryCeiling() { setrlimit(RLIMIT_AS, &saved_); }

    MemoryCeiling(const MemoryCeiling&) = delete;
    MemoryCeiling& operator=(const MemoryCeiling&) = delete;

private:
    rlimit saved_{};
};
#else
class MemoryCeiling {
public:
    explicit MemoryCeiling(std::size_t) {}
};
#endif
