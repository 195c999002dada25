// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zorvix::setup {

// UTF-8 and Windows' UTF-16, both ways.
std::wstring toWide(std::string_view utf8);
std::string fromWide(std::wstring_view wide);

// Windows' own words for an error code, without their line end.
std::string systemWords(unsigned long code);

} // namespace zorvix::setup
