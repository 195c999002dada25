// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace zorvix::setup {

// SHA-256 as the system computes it: Windows' CNG (BCrypt) there
// (Sha256_win.cpp), nettle elsewhere (Sha256_unix.cpp).
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void add(const void* bytes, std::size_t size);
    // 64 lowercase hex digits; the hash takes no more bytes after it.
    std::string hex();

    static std::string of(std::string_view bytes);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// 32 bytes as 64 lowercase hex digits.
std::string hexOf(const unsigned char* digest);

} // namespace zorvix::setup
