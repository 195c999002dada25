// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ApplicationFolder_p.h"

namespace zorvix {

QByteArray executableFolderName() { return {}; }

} // namespace zorvix
