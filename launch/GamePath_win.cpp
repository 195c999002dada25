// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "GamePath_p.h"

namespace zorvix {

QStringList gameProgramNames() { return {QStringLiteral("quake2.exe")}; }

} // namespace zorvix
