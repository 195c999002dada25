// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace zorvix {

// A text box or the team-count list: what was typed or picked, and whether
// the user may change it.
struct TextField {
    QString text;
    bool enabled = true;
    bool operator==(const TextField&) const = default;
};

// A check box; its grayed third state never occurs.
struct CheckField {
    bool checked = false;
    bool enabled = true;
    bool operator==(const CheckField&) const = default;
};

// The game-type buttons: exactly one is selected at all times.
struct GameType {
    static constexpr int CaptureTheFlag = 0;
    static constexpr int VorgulHour = 1;
    static constexpr int Tactical = 2;
    static constexpr int StandardPlay = 3;

    int selected = StandardPlay;
    std::array<bool, 4> enabled{true, true, true, true};
    bool operator==(const GameType&) const = default;
};

// The HUD position buttons: none selected until the user picks one.
struct HudPosition {
    std::optional<int> selected;
    std::array<bool, 3> enabled{true, true, true};
    bool operator==(const HudPosition&) const = default;
};

// Every choice of the main window, one field per option control, named as
// the control. A default-constructed record holds the design defaults.
struct LaunchOptions {
    LaunchOptions();

    // Game Settings
    GameType optGType;
    TextField txtCapLimit;
    TextField txtVorgul;
    TextField txtMinPlayers;
    CheckField chkFreeze;
    CheckField chkSudden;
    TextField txtTimelimit;
    TextField txtFraglimit;
    CheckField chkDeath;
    CheckField chkStats;
    CheckField chkRealism;
    CheckField chkTeamplay;
    TextField cboTeams;

    // Maps
    TextField txtMap;

    // Server Settings
    TextField txtIP;
    CheckField chkAllowSpectators;
    TextField txtSpecLimit;
    TextField txtDMFlags;
    TextField txtMaxClients;
    CheckField chkDedicated;
    CheckField chkPublic;
    TextField txtHostName;
    TextField txtMaster;
    CheckField chkDown;
    std::array<CheckField, 4> chkDl;

    // INI Settings
    std::array<TextField, 4> txtName;
    HudPosition optHUD;

    bool operator==(const LaunchOptions&) const = default;
};

} // namespace zorvix
