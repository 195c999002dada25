// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The option controls of the main window as data: what each one shows, where
// it stands and which field of LaunchOptions it edits. The window builds its
// controls from these tables; LaunchOptions takes its defaults from them.

#include "LaunchOptions.h"
#include "Twips.h"

#include <span>
#include <string>
#include <string_view>

namespace zorvix {

enum class Frame { None, fraClient, fraServer, fraDl };

enum class ControlKind {
    GameTypeButton, // one button of optGType
    HudButton,      // one button of optHUD
    CheckBox,
    TextBox,        // single line
    TeamList,       // cboTeams: pick-only list
};

struct OptionControl {
    std::string_view name;    // the control's name, "optGType(0)"
    ControlKind kind;
    int tab;                  // tab of tabStrip holding it
    Frame frame;              // frame holding it, or None for the tab itself
    std::string_view caption; // its own caption (buttons and check boxes)
    int label;                // index of the Label1 label beside it, or -1
    Twips place;              // relative to the tab control, or to its frame
    int maxLength;            // characters the user may type; 0 for no limit
    std::string_view tooltip; // empty for none
    std::string_view defaultText;
    bool defaultOn;           // checked, or selected
    bool enabledAtStart;
    int index;                // button index in its group, or element index
    TextField& (*text)(LaunchOptions&);   // text boxes and the team list
    CheckField& (*check)(LaunchOptions&); // check boxes
    int heading = -1;         // index of a Label1 label heading its row or group, or -1
};

// The static labels, Label1(0) to Label1(23).
struct LabelControl {
    int index;
    std::string_view caption;
    std::string_view tooltip;
    int tab;
    Frame frame;
    Twips place;
};

struct FrameControl {
    Frame frame;
    std::string_view name;
    std::string_view caption;
    int tab;
    Twips place;
};

std::span<const OptionControl> optionControls();
std::span<const LabelControl> labelControls();
std::span<const FrameControl> frameControls();

const OptionControl& optionControl(std::string_view name);
const LabelControl& labelControl(int index);

// The caption a person sees for a control: its own, or its label's.
std::string_view displayCaption(const OptionControl& control);

// What a screen reader announces for a control: its caption, after the
// heading of its group where the caption alone would not tell the controls
// apart ("Team 1: Name:", "HUD Settings: Top").
std::string spokenCaption(const OptionControl& control);

} // namespace zorvix
