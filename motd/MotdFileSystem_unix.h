// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The call that finishes a save, which a test may stand in for to stage a
// flush that fails, as a network disk's late write error does.
#include <unistd.h>

namespace zorvix::motdfs {

struct FileCalls {
    decltype(&::fsync) sync = ::fsync;
};

// The calls a save makes: the system's own, unless a test put others in.
FileCalls& fileCalls();

} // namespace zorvix::motdfs
