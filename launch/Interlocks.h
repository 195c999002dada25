// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "LaunchOptions.h"

#include <functional>
#include <string_view>

namespace zorvix {

// The rules that keep the game options consistent. Every change of a check
// box or of the game type goes through setChecked or selectGameType, so a
// field's handler runs exactly when its value really changes, whether the
// user or another handler changed it, nested and to completion. Setting a
// value already held and changing an enabled flag raise nothing.
class Interlocks {
public:
    // Told the name of each handler as it starts; for tests and tracing.
    using Trace = std::function<void(std::string_view handler)>;

    explicit Interlocks(LaunchOptions& options, Trace trace = {});

    // What the user does; a click on a disabled control does nothing.
    void clickCheck(CheckField& box);
    void clickGameType(int index);
    void clickHud(int index);

    // Changes made in code, raising handlers as any change does.
    void setChecked(CheckField& box, bool checked);
    void selectGameType(int index);

    // The last step of loading the main window: select Standard Play.
    void startUp();

    void chkFreeze_Click();
    void chkSudden_Click();
    void chkTeamplay_Click();
    void chkDown_Click();
    void optGType_Click(int index);

private:
    void raise(std::string_view handler);
    bool selected(int gameType) const;

    LaunchOptions& o_;
    Trace trace_;
};

} // namespace zorvix
