// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "GamePath_p.h"

namespace zorvix {

QStringList gameProgramNames()
{
    // Linux ports of Quake II (Yamagi, id's own) install the game without ".exe".
    return {QStringLiteral("quake2.exe"), QStringLiteral("quake2")};
}

} // namespace zorvix
