// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

namespace zorvix::setup::test {

// ASCII text as UTF-16, without a BOM: a record as an editor saved it again.
inline std::string utf16(const std::string& ascii, bool bigEndian)
{
    std::string out;
    for (char c : ascii) {
        out += bigEndian ? '\0' : c;
        out += bigEndian ? c : '\0';
    }
    return out;
}

} // namespace zorvix::setup::test
