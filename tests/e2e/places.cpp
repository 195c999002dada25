// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Prints where the main window's controls stand, in twips, as JSON, so the
// end-to-end test clicks at the places the option table gives and not at
// places of its own. Every place is relative to the window's client area.
#include "OptionTable.h"
#include "TabStrip.h"

#include <iostream>
#include <string>
#include <string_view>

using namespace zorvix;

namespace {

// The tab control's place on the client area; the option table's places are
// relative to it, or to a frame on one of its tabs.
constexpr Twips tabStrip{120, 0, 4455, 5775};

// Six tab headers laid out as the tab control lays them out: four to a row,
// so two rows, filling the 720 twips above the tabs' contents.
constexpr int tabsPerRow = TabStrip::tabsPerRow;
constexpr int headerHeight = TabStrip::rowHeightTwips;
static_assert(2 * headerHeight == 720, "the tabs' contents begin 720 twips below the headers' top");
constexpr const char* tabCaptions[] = {"&Game Settings", "&Maps", "&Server Settings", "&Output", "&INI Settings",
                                       "MOT&D"};

// The window's controls that are not options: their places are the window's
// design, not the option table's.
struct Fixed {
    const char* name;
    int tab; // -1: on the client area itself
    Twips place;
};
constexpr Fixed fixedControls[] = {
    {"tabStrip", -1, tabStrip},
    {"cmdRestore", -1, {120, 5880, 2175, 375}},
    {"cmdLaunch", -1, {2400, 5880, 2175, 375}},
    {"lblThing", 3, {240, 780, 3975, 2535}},
    {"cmdFindCFG", 4, {1680, 4560, 615, 255}},
    {"lblConfig", 4, {480, 4920, 2655, 255}},
    {"txtMOTD", 5, {120, 720, 4095, 4455}},
    {"cmdSave", 5, {240, 5280, 3975, 375}},
};

std::string quoted(std::string_view s)
{
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

const char* kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::GameTypeButton:
    case ControlKind::HudButton: return "option";
    case ControlKind::CheckBox: return "check";
    case ControlKind::TextBox: return "text";
    case ControlKind::TeamList: return "list";
    }
    return "?";
}

// The place of a frame of a tab, relative to the tab control.
Twips frameOrigin(Frame frame)
{
    for (const FrameControl& f : frameControls())
        if (f.frame == frame)
            return f.place;
    return {};
}

void place(std::ostream& out, const Twips& t)
{
    out << "\"left\": " << t.left << ", \"top\": " << t.top << ", \"width\": " << t.width
        << ", \"height\": " << t.height;
}

// From the tab control, or a frame on it, to the client area.
Twips onClientArea(const Twips& t, Frame frame = Frame::None)
{
    const Twips f = frame == Frame::None ? Twips{} : frameOrigin(frame);
    return {tabStrip.left + f.left + t.left, tabStrip.top + f.top + t.top, t.width, t.height};
}

} // namespace

int main()
{
    std::ostream& out = std::cout;
    out << "{\n  \"twipsPerPixel\": 15,\n  \"clientArea\": {\"width\": 4635, \"height\": 6315},\n";

    out << "  \"tabs\": [\n";
    const int headerWidth = tabStrip.width / tabsPerRow;
    for (int i = 0; i < 6; ++i) {
        const Twips header{(i % tabsPerRow) * headerWidth, (i / tabsPerRow) * headerHeight, headerWidth, headerHeight};
        out << "    {\"index\": " << i << ", \"caption\": " << quoted(tabCaptions[i]) << ", ";
        place(out, onClientArea(header));
        out << "}" << (i < 5 ? "," : "") << "\n";
    }
    out << "  ],\n";

    out << "  \"controls\": {\n";
    bool first = true;
    const auto next = [&] {
        if (!first)
            out << ",\n";
        first = false;
    };
    for (const OptionControl& c : optionControls()) {
        next();
        out << "    " << quoted(c.name) << ": {\"kind\": \"" << kindName(c.kind) << "\", \"tab\": " << c.tab
            << ", \"caption\": " << quoted(displayCaption(c)) << ", \"maxLength\": " << c.maxLength
            << ", \"enabledAtStart\": " << (c.enabledAtStart ? "true" : "false") << ", ";
        place(out, onClientArea(c.place, c.frame));
        out << "}";
    }
    for (const FrameControl& f : frameControls()) {
        next();
        out << "    " << quoted(f.name) << ": {\"kind\": \"frame\", \"tab\": " << f.tab
            << ", \"caption\": " << quoted(f.caption) << ", ";
        place(out, onClientArea(f.place));
        out << "}";
    }
    for (const Fixed& f : fixedControls) {
        next();
        out << "    " << quoted(f.name) << ": {\"kind\": \"fixed\", \"tab\": " << f.tab << ", ";
        place(out, f.tab < 0 ? f.place : onClientArea(f.place));
        out << "}";
    }
    out << "\n  }\n}\n";
    return 0;
}
