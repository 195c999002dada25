// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Bounds the memory a test may take on, for as long as it lives. A label that
// took "<img src=\"/dev/zero\">" as a picture would read /dev/zero without
// end; under the ceiling that fails the test with std::bad_alloc instead of
// taking all of the machine's memory. Where the system sets no such bound
// for one process (Windows), it bounds nothing.
#include <cstddef>

class MemoryCeiling {
public:
    explicit MemoryCeiling(std::size_t headroom);
    ~MemoryCeiling();

    MemoryCeiling(const MemoryCeiling&) = delete;
    MemoryCeiling& operator=(const MemoryCeiling&) = delete;

private:
    // The limit it replaced, to be put back.
    unsigned long long savedCurrent_ = 0, savedMaximum_ = 0;
};
