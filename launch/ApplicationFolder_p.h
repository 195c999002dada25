// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>

namespace zorvix {

// The name of the folder that holds the running executable as the system
// gives it, in bytes, where that may be more than a path text can hold.
// Empty where Qt gets the name whole (Windows, through its wide API), or
// where the system does not tell: ApplicationFolder_win.cpp,
// ApplicationFolder_linux.cpp.
QByteArray executableFolderName();

} // namespace zorvix
