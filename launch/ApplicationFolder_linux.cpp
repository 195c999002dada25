// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ApplicationFolder_p.h"

#include <filesystem>
#include <system_error>

namespace zorvix {

QByteArray executableFolderName()
{
    // Linux's record of the executable, links resolved, whatever the start
    // went through; its bytes as they are, where Qt would give up on a name
    // that is not UTF-8 and answer with nothing.
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.is_absolute())
        return {};
    return QByteArray::fromStdString(executable.parent_path().native());
}

} // namespace zorvix
