// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The main window's texts as they were designed, written out here and never
// read from the tables the window is built from: a wrong text there moves no
// expectation along with it. Players and their scripts meet these texts, so
// they stay exactly so, misspellings included ("thier", "Minimim").

namespace designed {

struct Control {
    const char* name;
    // Its own caption; for a text box or the team list, the label's beside it.
    const char* caption;
    const char* tooltip = "";
    const char* accessKey = ""; // as Qt writes it, "Alt+R"
    int maxLength = -1;         // a text box's limit, 0 for none; -1: no text box
    const char* label = "";     // the label beside a text box or the team list
};

inline constexpr Control optionControls[] = {
    // Game Settings
    {"optGType(0)", "Capture The Flag", "Based on Krell's classic game"},
    {.name = "txtCapLimit", .caption = "Capture Limit:", .maxLength = 3, .label = "Label1(5)"},
    {"optGType(1)", "Vorgul Hour", "Aliens and thier leader take on the fearless marines..."},
    {.name = "txtVorgul", .caption = "Vorgul Freezes:", .maxLength = 0, .label = "Label1(6)"},
    {.name = "txtMinPlayers", .caption = "Minplayers:", .maxLength = 3, .label = "Label1(7)"},
    {"optGType(2)", "Tactical", "Not currently implemented"},
    {"chkFreeze", "Freeze Tag"},
    {"chkSudden", "Sudden Death"},
    {"optGType(3)", "Standard Play", "Regular Zorvix deathmatch"},
    {.name = "txtTimelimit", .caption = "Timelimit:", .maxLength = 4, .label = "Label1(8)"},
    {.name = "txtFraglimit", .caption = "Fraglimit:", .maxLength = 4, .label = "Label1(9)"},
    {"chkDeath", "Deathmatch", "For player vs. player (multiplayer)"},
    {"chkStats", "Stat Logging", "Logs client's stats to the server computer"},
    {"chkRealism", "Realism", "Changes falling damage, world effects, and armor"},
    {"chkTeamplay", "Teamplay"},
    {.name = "cboTeams", .caption = "Maxteams:", .label = "Label1(10)"},
    // Maps
    {.name = "txtMap", .caption = "Initial map:", .maxLength = 0, .label = "Label1(4)"},
    // Server Settings
    {.name = "txtIP", .caption = "IP Address:", .maxLength = 16, .label = "Label1(3)"},
    {"chkAllowSpectators", "Allow Spectators"},
    {.name = "txtSpecLimit", .caption = "Spectator Limit:", .maxLength = 3, .label = "Label1(0)"},
    {.name = "txtDMFlags", .caption = "DM Flags:", .maxLength = 0, .label = "Label1(23)"},
    {.name = "txtMaxClients", .caption = "Max Clients:", .maxLength = 3, .label = "Label1(2)"},
    {"chkDedicated", "Dedicated"},
    {"chkPublic", "Public"},
    {.name = "txtHostName", .caption = "Host Name:", .maxLength = 0, .label = "Label1(11)"},
    {.name = "txtMaster", .caption = "Master:", .maxLength = 0, .label = "Label1(1)"},
    {"chkDown", "Allow Download"},
    {"chkDl(0)", "Players"},
    {"chkDl(1)", "Models"},
    {"chkDl(2)", "Sounds"},
    {"chkDl(3)", "Maps"},
    // INI Settings
    {.name = "txtName(0)", .caption = "Name:", .maxLength = 0, .label = "Label1(14)"},
    {.name = "txtName(1)", .caption = "Name:", .maxLength = 0, .label = "Label1(16)"},
    {.name = "txtName(2)", .caption = "Name:", .maxLength = 0, .label = "Label1(18)"},
    {.name = "txtName(3)", .caption = "Name:", .maxLength = 0, .label = "Label1(20)"},
    {"optHUD(0)", "Bottom"},
    {"optHUD(1)", "Top"},
    {"optHUD(2)", "Side"},
};

// Label1(0) to Label1(23), in index order.
inline constexpr Control labels[] = {
    {"Label1(0)", "Spectator Limit:"},
    {"Label1(1)", "Master:"},
    {"Label1(2)", "Max Clients:"},
    {"Label1(3)", "IP Address:"},
    {"Label1(4)", "Initial map:"},
    {"Label1(5)", "Capture Limit:", "Max number of times a team may capture the flag"},
    {"Label1(6)", "Vorgul Freezes:", "Max number of times the Vorgul may be frozen before the game ends"},
    {"Label1(7)", "Minplayers:", "Minimim number of players connected before the game starts"},
    {"Label1(8)", "Timelimit:"},
    {"Label1(9)", "Fraglimit:"},
    {"Label1(10)", "Maxteams:"},
    {"Label1(11)", "Host Name:"},
    {"Label1(12)", "Teamplay Settings:"},
    {"Label1(13)", "Team 1:"},
    {"Label1(14)", "Name:"},
    {"Label1(15)", "Team 2:"},
    {"Label1(16)", "Name:"},
    {"Label1(17)", "Team 3:"},
    {"Label1(18)", "Name:"},
    {"Label1(19)", "Team 4:"},
    {"Label1(20)", "Name:"},
    {"Label1(21)", "Custom Config File:"},
    {"Label1(22)", "HUD Settings:"},
    {"Label1(23)", "DM Flags:"},
};

inline constexpr Control frames[] = {
    {"fraClient", "Client"},
    {"fraServer", "Server"},
    {"fraDl", "Download"},
};

inline constexpr Control buttons[] = {
    {"cmdRestore", "&Restore Defaults", "", "Alt+R"},
    {"cmdLaunch", "Launch ZVX"},
    {"cmdFindCFG", "Find"},
    {"cmdSave", "&Save Changes", "", "Alt+S"},
};

struct Tab {
    const char* caption;
    const char* accessKey;
    const char* spoken; // as a screen reader names the tab and its page
};

inline constexpr Tab tabs[] = {
    {"&Game Settings", "Alt+G", "Game Settings"}, {"&Maps", "Alt+M", "Maps"},
    {"&Server Settings", "Alt+S", "Server Settings"}, {"&Output", "Alt+O", "Output"},
    {"&INI Settings", "Alt+I", "INI Settings"}, {"MOT&D", "Alt+D", "MOTD"},
};

struct MenuItem {
    const char* name;
    const char* caption; // "-" for a separator
    const char* shortcut;
};

inline constexpr MenuItem menus[] = {
    {"mnuZVX", "&Zorvix", ""},
    {"mnuZVXRestore", "&Restore Defaults", "Ctrl+R"},
    {"mnuZVXLaunch", "&Launch Zorvix", "Ctrl+L"},
    {"mnuZVXSeperator", "-", ""},
    {"mnuZVXExit", "E&xit", "Ctrl+X"},
    {"mnuHelp", "&Help", ""},
    {"mnuHelpAbout", "&About", ""},
};

inline constexpr const char* mainWindowTitle = "Zorvix Launch v0.1a";
inline constexpr const char* fileDialogTitle = "Locate Quake2.exe";

struct Message {
    const char* title;
    const char* text; // a report of a failed start goes on with the path and the reason
};

inline constexpr Message mapMissing{"Error Launching Quake 2", "You must specify a map to run."};
inline constexpr Message launchFailed{"Error", "Error launching Quake2"};
inline constexpr Message motdMissing{"ERROR:  No File Found", "You have no motd.txt file to read from!"};
inline constexpr Message motdTooLarge{"MOTD Too Large", "Your current MOTD is too large to edit using this program."};
inline constexpr Message exitQuestion{"Zorvix Launch", "Are you sure you want to exit?"};

} // namespace designed
