// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ProcessSetup.h"

namespace zorvix {

// Windows ends no program for a write that fails: nothing to set up.
void setUpProcess() {}

} // namespace zorvix
