// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ProcessSetup.h"

#include <csignal>

namespace zorvix {

void setUpProcess()
{
    // A write past a file-size limit would end the program, and the text in
    // the box with it; ignored, the write fails and the save reports it.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace zorvix
