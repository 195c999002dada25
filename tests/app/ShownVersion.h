// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The version the splash shows, from the generated version header, so that a
// bump of the project's version is all a new version needs.
#include "Version.h"

#include <QString>

inline QString shownVersion()
{
    return QStringLiteral("Version %1.%2").arg(zorvix::version::major).arg(zorvix::version::minor);
}
