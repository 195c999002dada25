// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "MemoryCeiling.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

// Adds the headroom to the address space already in use, which is statm's first figure in pages
// times the page size. A lower soft limit already in force is kept. The hard limit stays
// unchanged, so the destructor can raise the soft one again.
MemoryCeiling::MemoryCeiling(std::size_t headroom)
{
    rlimit saved{};
    getrlimit(RLIMIT_AS, &saved);
    savedCurrent_ = saved.rlim_cur;
    savedMaximum_ = saved.rlim_max;
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    rlimit bounded = saved;
    const rlim_t ceiling = pages * std::size_t(sysconf(_SC_PAGESIZE)) + headroom;
    if (saved.rlim_cur == RLIM_INFINITY || ceiling < saved.rlim_cur)
        bounded.rlim_cur = ceiling;
    setrlimit(RLIMIT_AS, &bounded);
}

MemoryCeiling::~MemoryCeiling()
{
    const rlimit saved{rlim_t(savedCurrent_), rlim_t(savedMaximum_)};
    setrlimit(RLIMIT_AS, &saved);
}
