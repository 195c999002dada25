// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace zorvix {

// Sets up what the process asks of its system, before anything else runs.
void setUpProcess();

} // namespace zorvix
