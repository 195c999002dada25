// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "OptionTable.h"

#include "LaunchConfig.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace zorvix {
namespace {

template <auto Member>
auto& field(LaunchOptions& o) { return o.*Member; }

template <auto Member, std::size_t I>
auto& element(LaunchOptions& o) { return (o.*Member)[I]; }

using LO = LaunchOptions;
using K = ControlKind;
using F = Frame;

constexpr bool on = true;
constexpr bool off = false;

// name, kind, tab, frame, caption, label, place, max length, tooltip,
// default text, checked or selected, enabled at start, index, text field, check field
// and, where the caption needs it, the heading of its group
const std::array options{
    // Game Settings
    OptionControl{"optGType(0)", K::GameTypeButton, 0, F::None, "Capture The Flag", -1, {240, 720, 1935, 255}, 0,
                  "Based on Krell's classic game", {}, off, on, 0, nullptr, nullptr},
    OptionControl{"txtCapLimit", K::TextBox, 0, F::None, {}, 5, {1560, 960, 495, 285}, 3,
                  {}, "4", off, off, 0, &field<&LO::txtCapLimit>, nullptr},
    OptionControl{"optGType(1)", K::GameTypeButton, 0, F::None, "Vorgul Hour", -1, {240, 1200, 1215, 255}, 0,
                  "Aliens and thier leader take on the fearless marines...", {}, off, on, 1, nullptr, nullptr},
    OptionControl{"txtVorgul", K::TextBox, 0, F::None, {}, 6, {1560, 1440, 495, 285}, 0,
                  {}, "3", off, off, 0, &field<&LO::txtVorgul>, nullptr},
    OptionControl{"txtMinPlayers", K::TextBox, 0, F::None, {}, 7, {1560, 1800, 495, 285}, 3,
                  {}, "10", off, off, 0, &field<&LO::txtMinPlayers>, nullptr},
    OptionControl{"optGType(2)", K::GameTypeButton, 0, F::None, "Tactical", -1, {240, 2040, 1215, 255}, 0,
                  "Not currently implemented", {}, off, off, 2, nullptr, nullptr},
    OptionControl{"chkFreeze", K::CheckBox, 0, F::None, "Freeze Tag", -1, {240, 2280, 1215, 255}, 0,
                  {}, {}, off, on, 0, nullptr, &field<&LO::chkFreeze>},
    OptionControl{"chkSudden", K::CheckBox, 0, F::None, "Sudden Death", -1, {240, 2520, 1455, 255}, 0,
                  {}, {}, off, on, 0, nullptr, &field<&LO::chkSudden>},
    OptionControl{"optGType(3)", K::GameTypeButton, 0, F::None, "Standard Play", -1, {240, 2760, 1455, 255}, 0,
                  "Regular Zorvix deathmatch", {}, on, on, 3, nullptr, nullptr},
    OptionControl{"txtTimelimit", K::TextBox, 0, F::None, {}, 8, {1560, 3000, 495, 285}, 4,
                  {}, {}, off, on, 0, &field<&LO::txtTimelimit>, nullptr},
    OptionControl{"txtFraglimit", K::TextBox, 0, F::None, {}, 9, {1560, 3360, 495, 285}, 4,
                  {}, {}, off, on, 0, &field<&LO::txtFraglimit>, nullptr},
    OptionControl{"chkDeath", K::CheckBox, 0, F::None, "Deathmatch", -1, {240, 3720, 1695, 255}, 0,
                  "For player vs. player (multiplayer)", {}, on, on, 0, nullptr, &field<&LO::chkDeath>},
    OptionControl{"chkStats", K::CheckBox, 0, F::None, "Stat Logging", -1, {240, 3960, 1335, 255}, 0,
                  "Logs client's stats to the server computer", {}, off, on, 0, nullptr, &field<&LO::chkStats>},
    OptionControl{"chkRealism", K::CheckBox, 0, F::None, "Realism", -1, {240, 4200, 975, 255}, 0,
                  "Changes falling damage, world effects, and armor", {}, on, on, 0, nullptr, &field<&LO::chkRealism>},
    OptionControl{"chkTeamplay", K::CheckBox, 0, F::None, "Teamplay", -1, {240, 4440, 1695, 255}, 0,
                  {}, {}, off, on, 0, nullptr, &field<&LO::chkTeamplay>},
    OptionControl{"cboTeams", K::TeamList, 0, F::None, {}, 10, {1560, 4680, 495, 315}, 0,
                  {}, {}, off, off, 0, &field<&LO::cboTeams>, nullptr},

    // Maps
    OptionControl{"txtMap", K::TextBox, 1, F::None, {}, 4, {1080, 780, 1455, 285}, 0,
                  {}, {}, off, on, 0, &field<&LO::txtMap>, nullptr},

    // Server Settings
    OptionControl{"txtIP", K::TextBox, 2, F::fraClient, {}, 3, {1080, 240, 1575, 285}, 16,
                  {}, {}, off, on, 0, &field<&LO::txtIP>, nullptr},
    OptionControl{"chkAllowSpectators", K::CheckBox, 2, F::fraServer, "Allow Spectators", -1, {120, 240, 1575, 255}, 0,
                  {}, {}, on, on, 0, nullptr, &field<&LO::chkAllowSpectators>},
    OptionControl{"txtSpecLimit", K::TextBox, 2, F::fraServer, {}, 0, {1440, 600, 495, 285}, 3,
                  {}, "4", off, on, 0, &field<&LO::txtSpecLimit>, nullptr},
    OptionControl{"txtDMFlags", K::TextBox, 2, F::fraServer, {}, 23, {3000, 600, 855, 285}, 0,
                  {}, "0", off, on, 0, &field<&LO::txtDMFlags>, nullptr},
    OptionControl{"txtMaxClients", K::TextBox, 2, F::fraServer, {}, 2, {1440, 960, 495, 285}, 3,
                  {}, "8", off, on, 0, &field<&LO::txtMaxClients>, nullptr},
    OptionControl{"chkDedicated", K::CheckBox, 2, F::fraServer, "Dedicated", -1, {120, 1200, 1095, 255}, 0,
                  {}, {}, off, on, 0, nullptr, &field<&LO::chkDedicated>},
    OptionControl{"chkPublic", K::CheckBox, 2, F::fraServer, "Public", -1, {120, 1440, 855, 255}, 0,
                  {}, {}, off, on, 0, nullptr, &field<&LO::chkPublic>},
    OptionControl{"txtHostName", K::TextBox, 2, F::fraServer, {}, 11, {1440, 1680, 2535, 285}, 0,
                  {}, "Zorvix Server", off, on, 0, &field<&LO::txtHostName>, nullptr},
    OptionControl{"txtMaster", K::TextBox, 2, F::fraServer, {}, 1, {1440, 2040, 2535, 285}, 0,
                  {}, ZORVIX_DEFAULT_MASTER, off, on, 0, &field<&LO::txtMaster>, nullptr},
    OptionControl{"chkDown", K::CheckBox, 2, F::fraDl, "Allow Download", -1, {240, 240, 2055, 255}, 0,
                  {}, {}, off, on, 0, nullptr, &field<&LO::chkDown>},
    OptionControl{"chkDl(0)", K::CheckBox, 2, F::fraDl, "Players", -1, {480, 480, 975, 255}, 0,
                  {}, {}, off, off, 0, nullptr, &element<&LO::chkDl, 0>},
    OptionControl{"chkDl(1)", K::CheckBox, 2, F::fraDl, "Models", -1, {480, 720, 975, 255}, 0,
                  {}, {}, off, off, 1, nullptr, &element<&LO::chkDl, 1>},
    OptionControl{"chkDl(2)", K::CheckBox, 2, F::fraDl, "Sounds", -1, {480, 960, 975, 255}, 0,
                  {}, {}, off, off, 2, nullptr, &element<&LO::chkDl, 2>},
    OptionControl{"chkDl(3)", K::CheckBox, 2, F::fraDl, "Maps", -1, {480, 1200, 975, 255}, 0,
                  {}, {}, off, off, 3, nullptr, &element<&LO::chkDl, 3>},

    // INI Settings
    OptionControl{"txtName(0)", K::TextBox, 4, F::None, {}, 14, {1200, 1200, 2655, 285}, 0,
                  {}, {}, off, on, 0, &element<&LO::txtName, 0>, nullptr, 13},
    OptionControl{"txtName(1)", K::TextBox, 4, F::None, {}, 16, {1200, 2040, 2655, 285}, 0,
                  {}, {}, off, on, 1, &element<&LO::txtName, 1>, nullptr, 15},
    OptionControl{"txtName(2)", K::TextBox, 4, F::None, {}, 18, {1200, 2880, 2655, 285}, 0,
                  {}, {}, off, on, 2, &element<&LO::txtName, 2>, nullptr, 17},
    OptionControl{"txtName(3)", K::TextBox, 4, F::None, {}, 20, {1200, 3720, 2655, 285}, 0,
                  {}, {}, off, on, 3, &element<&LO::txtName, 3>, nullptr, 19},
    OptionControl{"optHUD(0)", K::HudButton, 4, F::None, "Bottom", -1, {1320, 5280, 855, 255}, 0,
                  {}, {}, off, on, 0, nullptr, nullptr, 22},
    OptionControl{"optHUD(1)", K::HudButton, 4, F::None, "Top", -1, {2280, 5280, 735, 255}, 0,
                  {}, {}, off, on, 1, nullptr, nullptr, 22},
    OptionControl{"optHUD(2)", K::HudButton, 4, F::None, "Side", -1, {3000, 5280, 735, 255}, 0,
                  {}, {}, off, on, 2, nullptr, nullptr, 22},
};

// index, caption, tooltip, tab, frame, place
const std::array labels{
    LabelControl{0, "Spectator Limit:", {}, 2, F::fraServer, {240, 600, 1095, 255}},
    LabelControl{1, "Master:", {}, 2, F::fraServer, {360, 2040, 615, 255}},
    LabelControl{2, "Max Clients:", {}, 2, F::fraServer, {480, 930, 975, 255}},
    LabelControl{3, "IP Address:", {}, 2, F::fraClient, {120, 240, 855, 255}},
    LabelControl{4, "Initial map:", {}, 1, F::None, {120, 780, 855, 255}},
    LabelControl{5, "Capture Limit:", "Max number of times a team may capture the flag", 0, F::None,
                 {480, 960, 1095, 255}},
    LabelControl{6, "Vorgul Freezes:", "Max number of times the Vorgul may be frozen before the game ends", 0,
                 F::None, {480, 1440, 1095, 255}},
    LabelControl{7, "Minplayers:", "Minimim number of players connected before the game starts", 0, F::None,
                 {480, 1800, 975, 255}},
    LabelControl{8, "Timelimit:", {}, 0, F::None, {240, 3000, 735, 255}},
    LabelControl{9, "Fraglimit:", {}, 0, F::None, {240, 3360, 735, 255}},
    LabelControl{10, "Maxteams:", {}, 0, F::None, {480, 4680, 855, 255}},
    LabelControl{11, "Host Name:", {}, 2, F::fraServer, {120, 1680, 855, 255}},
    LabelControl{12, "Teamplay Settings:", {}, 4, F::None, {120, 720, 1455, 255}},
    LabelControl{13, "Team 1:", {}, 4, F::None, {360, 960, 615, 255}},
    LabelControl{14, "Name:", {}, 4, F::None, {600, 1200, 615, 255}},
    LabelControl{15, "Team 2:", {}, 4, F::None, {360, 1800, 615, 255}},
    LabelControl{16, "Name:", {}, 4, F::None, {600, 2040, 615, 255}},
    LabelControl{17, "Team 3:", {}, 4, F::None, {360, 2640, 615, 255}},
    LabelControl{18, "Name:", {}, 4, F::None, {600, 2880, 615, 255}},
    LabelControl{19, "Team 4:", {}, 4, F::None, {360, 3480, 615, 255}},
    LabelControl{20, "Name:", {}, 4, F::None, {600, 3720, 615, 255}},
    LabelControl{21, "Custom Config File:", {}, 4, F::None, {120, 4560, 1455, 255}},
    LabelControl{22, "HUD Settings:", {}, 4, F::None, {120, 5280, 1095, 255}},
    LabelControl{23, "DM Flags:", {}, 2, F::fraServer, {2160, 600, 735, 255}},
};

const std::array frames{
    FrameControl{F::fraClient, "fraClient", "Client", 2, {120, 720, 4095, 615}},
    FrameControl{F::fraServer, "fraServer", "Server", 2, {120, 1440, 4095, 2535}},
    FrameControl{F::fraDl, "fraDl", "Download", 2, {120, 4080, 4095, 1575}},
};

} // namespace

std::span<const OptionControl> optionControls() { return options; }
std::span<const LabelControl> labelControls() { return labels; }
std::span<const FrameControl> frameControls() { return frames; }

const OptionControl& optionControl(std::string_view name)
{
    const auto it = std::ranges::find(options, name, &OptionControl::name);
    if (it == options.end())
        throw std::out_of_range("no option control " + std::string(name));
    return *it;
}

const LabelControl& labelControl(int index) { return labels.at(static_cast<std::size_t>(index)); }

std::string_view displayCaption(const OptionControl& control)
{
    return control.label >= 0 ? labelControl(control.label).caption : control.caption;
}

std::string spokenCaption(const OptionControl& control)
{
    std::string spoken(displayCaption(control));
    if (control.heading >= 0)
        spoken = std::string(labelControl(control.heading).caption) + " " + spoken;
    return spoken;
}

LaunchOptions::LaunchOptions()
{
    for (const OptionControl& c : options) {
        switch (c.kind) {
        case ControlKind::GameTypeButton:
            optGType.enabled[c.index] = c.enabledAtStart;
            if (c.defaultOn)
                optGType.selected = c.index;
            break;
        case ControlKind::HudButton:
            optHUD.enabled[c.index] = c.enabledAtStart;
            break;
        case ControlKind::CheckBox:
            c.check(*this) = {c.defaultOn, c.enabledAtStart};
            break;
        case ControlKind::TextBox:
        case ControlKind::TeamList:
            c.text(*this) = {QString::fromUtf8(c.defaultText.data(), qsizetype(c.defaultText.size())),
                             c.enabledAtStart};
            break;
        }
    }
}

} // namespace zorvix
