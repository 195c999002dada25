// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "CommandLine.h"

namespace zorvix {

// Collects the option arguments in a tail, each with its own leading blank, then sets the game
// path and game folder before it. Numeric boxes go through NumberText, while host name, master,
// map and address go in as typed. The ending depends on the mode: a dedicated server needs a map,
// otherwise a map comes before an address, and an address alone replaces the whole tail.
CommandLineResult BuildCommandLine(const LaunchOptions& o, const QString& gamePath)
{
    QString tail;
    const auto number = [](const TextField& f) { return NumberText(f.text); };

    // An empty box leaves the setting out, but a text without a number, such as "abc", still
    // writes 0.
    if (!o.txtTimelimit.text.isEmpty())
        tail += " +set timelimit " + number(o.txtTimelimit);
    if (!o.txtFraglimit.text.isEmpty())
        tail += " +set fraglimit " + number(o.txtFraglimit);
    if (o.chkDeath.checked)
        tail += " +set deathmatch 1";
    if (o.chkTeamplay.checked)
        tail += " +set teamplay 1 +set maxteams " + number(o.cboTeams);
    // Unlike the time limit, an empty capture limit is still written, as 0.
    if (o.optGType.selected == GameType::CaptureTheFlag)
        tail += " +set ctf 1 +set capturelimit " + number(o.txtCapLimit);
    if (o.optGType.selected == GameType::VorgulHour)
        tail += " +set vorgul " + number(o.txtVorgul) + " +set minplayers " + number(o.txtMinPlayers);
    if (o.chkSudden.checked)
        tail += " +set sudden 1";
    if (o.chkFreeze.checked)
        tail += " +set freeze 1";
    if (o.optGType.selected == GameType::Tactical)
        tail += " +set tactical 1";
    // Only the unchecked box writes an argument.
    if (!o.chkRealism.checked)
        tail += " +set realism 0";

    if (o.chkDedicated.checked) {
        tail += " +set dedicated 1";
        tail += " +hostname " + o.txtHostName.text;
        tail += " +set maxclients " + number(o.txtMaxClients);
        if (o.chkDown.checked) {
            static const char* const kinds[] = {"players", "models", "sounds", "maps"};
            tail += " +set allow_download 1";
            // The box's index picks the word, so chkDl must keep the order of kinds: index 2 gives
            // allow_download_sounds.
            for (std::size_t i = 0; i < o.chkDl.size(); ++i)
                if (o.chkDl[i].checked)
                    tail += QStringLiteral(" +set allow_download_%1 1").arg(QLatin1String(kinds[i]));
        }
        if (!o.txtDMFlags.text.isEmpty())
            tail += " +set dmflags " + number(o.txtDMFlags);
        if (o.chkPublic.checked)
            tail += " +set public 1";
        tail += " +setmaster " + o.txtMaster.text;
        // Returning here drops the tail built so far.
        if (o.txtMap.text.isEmpty())
            return MapMissing{};
        tail += " +map " + o.txtMap.text;
    } else if (!o.txtMap.text.isEmpty()) {
        tail += " +map " + o.txtMap.text;
    } else if (!o.txtIP.text.isEmpty()) {
        // A client joining a server takes none of the game options.
        tail = " +connect " + o.txtIP.text;
    }

    return gamePath + " +set game zorvix" + tail;
}

} // namespace zorvix
