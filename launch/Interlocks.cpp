// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Interlocks.h"

namespace zorvix {

Interlocks::Interlocks(LaunchOptions& options, Trace trace) : o_(options), trace_(std::move(trace)) {}

void Interlocks::raise(std::string_view handler)
{
    if (trace_)
        trace_(handler);
}

bool Interlocks::selected(int gameType) const { return o_.optGType.selected == gameType; }

void Interlocks::clickCheck(CheckField& box)
{
    if (box.enabled)
        setChecked(box, !box.checked);
}

void Interlocks::clickGameType(int index)
{
    if (o_.optGType.enabled.at(index))
        selectGameType(index);
}

void Interlocks::clickHud(int index)
{
    if (o_.optHUD.enabled.at(index))
        o_.optHUD.selected = index;
}

void Interlocks::setChecked(CheckField& box, bool checked)
{
    if (box.checked == checked)
        return;
    box.checked = checked;
    if (&box == &o_.chkFreeze)
        chkFreeze_Click();
    else if (&box == &o_.chkSudden)
        chkSudden_Click();
    else if (&box == &o_.chkTeamplay)
        chkTeamplay_Click();
    else if (&box == &o_.chkDown)
        chkDown_Click();
}

void Interlocks::selectGameType(int index)
{
    if (o_.optGType.selected == index)
        return;
    o_.optGType.selected = index;
    optGType_Click(index);
}

void Interlocks::startUp() { selectGameType(GameType::StandardPlay); }

void Interlocks::chkFreeze_Click()
{
    raise("chkFreeze_Click");
    setChecked(o_.chkDeath, true);
    if (o_.chkFreeze.checked) {
        o_.optGType.enabled[GameType::VorgulHour] = false;
        o_.chkDeath.enabled = false;
        o_.chkSudden.enabled = false;
        o_.chkTeamplay.enabled = false;
    } else {
        if (!o_.chkTeamplay.checked) {
            o_.optGType.enabled[GameType::VorgulHour] = true;
            if (selected(GameType::StandardPlay))
                o_.chkDeath.enabled = true;
        }
        o_.chkTeamplay.enabled = true;
        if (selected(GameType::CaptureTheFlag))
            o_.chkTeamplay.enabled = false;
        o_.chkSudden.enabled = true;
    }
}

void Interlocks::chkSudden_Click()
{
    raise("chkSudden_Click");
    setChecked(o_.chkDeath, true);
    if (o_.chkSudden.checked) {
        o_.optGType.enabled[GameType::VorgulHour] = false;
        o_.chkDeath.enabled = false;
        o_.chkFreeze.enabled = false;
    } else {
        if (!o_.chkTeamplay.checked) {
            o_.optGType.enabled[GameType::VorgulHour] = true;
            o_.chkFreeze.enabled = true;
            if (selected(GameType::StandardPlay))
                o_.chkDeath.enabled = true;
        }
        o_.chkTeamplay.enabled = true;
        if (selected(GameType::CaptureTheFlag))
            o_.chkTeamplay.enabled = false;
    }
}

void Interlocks::chkTeamplay_Click()
{
    raise("chkTeamplay_Click");
    o_.cboTeams.enabled = o_.chkTeamplay.checked;
    if (o_.chkTeamplay.checked) {
        o_.optGType.enabled[GameType::CaptureTheFlag] = false;
        o_.optGType.enabled[GameType::VorgulHour] = false;
        o_.chkDeath.enabled = false;
        o_.chkFreeze.enabled = false;
    } else {
        if (!o_.chkFreeze.checked && !o_.chkSudden.checked) {
            o_.optGType.enabled[GameType::VorgulHour] = true;
            o_.chkDeath.enabled = true;
        }
        o_.optGType.enabled[GameType::CaptureTheFlag] = true;
        if (!o_.chkSudden.checked)
            o_.chkFreeze.enabled = true;
    }
    selectGameType(GameType::StandardPlay);
    setChecked(o_.chkDeath, true);
}

void Interlocks::optGType_Click(int)
{
    // Decides from the selection alone, whichever button raised it.
    raise("optGType_Click");
    const bool vorgul = selected(GameType::VorgulHour);
    o_.txtVorgul.enabled = vorgul;
    o_.txtMinPlayers.enabled = vorgul;
    o_.txtCapLimit.enabled = selected(GameType::CaptureTheFlag);

    if (vorgul) {
        o_.chkFreeze.enabled = false;
        o_.chkSudden.enabled = false;
        setChecked(o_.chkFreeze, false);
        setChecked(o_.chkSudden, false);
    } else if (!o_.chkFreeze.checked && !o_.chkSudden.checked) {
        o_.chkFreeze.enabled = true;
        o_.chkSudden.enabled = true;
    }

    if (!selected(GameType::StandardPlay)) {
        setChecked(o_.chkDeath, true);
        o_.chkDeath.enabled = false;
        setChecked(o_.chkTeamplay, false);
        o_.chkTeamplay.enabled = false;
    } else {
        if (!o_.chkFreeze.checked && !o_.chkSudden.checked)
            o_.chkDeath.enabled = true;
        o_.chkTeamplay.enabled = true;
    }

    if (o_.chkFreeze.checked)
        o_.chkTeamplay.enabled = false;
}

void Interlocks::chkDown_Click()
{
    raise("chkDown_Click");
    for (CheckField& kind : o_.chkDl)
        kind.enabled = o_.chkDown.checked;
    // Every change of Allow Download starts the four kinds again from unchecked.
    for (CheckField& kind : o_.chkDl)
        setChecked(kind, false);
}

} // namespace zorvix
