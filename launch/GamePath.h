// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace zorvix {

// The game program beside the launcher, joined with the platform's
// separator: "quake2.exe", or off Windows a Linux port's "quake2" when that
// is there and "quake2.exe" is not.
QString gamePathIn(const QString& applicationFolder);

} // namespace zorvix
