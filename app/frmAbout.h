// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

class QPushButton;

namespace zorvix {

// The About window: product, version, credits and the makers' site. There is
// at most one; it has no owner, so it can outlive the main window.
class frmAbout : public QWidget {
    Q_OBJECT
public:
    // Shows the About window modeless, loading it if it is not open and
    // bringing it to the front if it is.
    static frmAbout* showAbout();

    // The open About window, or nullptr.
    static frmAbout* current();

    ~frmAbout() override;

private:
    frmAbout();

    void buildControls();
    void cmdOK_Click();

    QPushButton* cmdOK_ = nullptr;
};

} // namespace zorvix
