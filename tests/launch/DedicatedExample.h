// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "Interlocks.h"
#include "LaunchOptions.h"

// The dedicated worked example's clicks and typing: public, downloads of
// players and maps, master 192.0.2.1, map arena.
inline void dedicatedExample(zorvix::LaunchOptions& o, zorvix::Interlocks& r)
{
    r.clickCheck(o.chkDedicated);
    r.clickCheck(o.chkPublic);
    r.clickCheck(o.chkDown);
    r.clickCheck(o.chkDl[0]);
    r.clickCheck(o.chkDl[3]);
    o.txtMaster.text = "192.0.2.1";
    o.txtMap.text = "arena";
}
