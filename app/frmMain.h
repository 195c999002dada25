// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "Interlocks.h"
#include "LaunchOptions.h"
#include "OptionTable.h"

#include <QMainWindow>

#include <array>
#include <vector>

class QLabel;
class QPushButton;
class QAbstractButton;
class QButtonGroup;

namespace zorvix {

class TabStrip;
class MotdEdit;

// The main window: the option controls on their tabs, the message-of-the-day
// editor, the command line of the last launch, and the commands around them.
// It holds no logic of its own: user actions go into LaunchOptions through
// the rules, then every control is shown again from the record.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window at its design state and runs Form_Load; not shown yet.
    explicit frmMain(const QString& applicationFolder);
    ~frmMain() override;

    // The loaded main window, or nullptr.
    static frmMain* current();

    const LaunchOptions& options() const { return options_; }
    TabStrip* tabStrip() const { return tabStrip_; }

    void cmdLaunch_Click();
    void cmdRestore_Click();
    void cmdFindCFG_Click();
    void cmdSave_Click();
    void mnuZVXLaunch_Click() { cmdLaunch_Click(); }
    void mnuZVXRestore_Click() { cmdRestore_Click(); }
    void mnuZVXExit_Click();
    void mnuHelpAbout_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Bound {
        const OptionControl* control;
        QWidget* widget;
    };

    void Form_Load();
    bool Form_Unload(); // true to cancel the close
    void ReadMOTD();

    void buildMenus();
    void buildTabs();
    void buildOptionControls();
    void buildPageControls();
    void buildButtons();
    void buildLabelsAndFrames();
    QWidget* containerFor(int tab, Frame frame) const;
    void announce(const OptionControl& control, QWidget* widget);
    void chainFocusInReadingOrder();
    void showOptions();

    const QString applicationFolder_;
    QString GamePath;
    LaunchOptions options_;
    Interlocks rules_{options_};

    TabStrip* tabStrip_ = nullptr;
    std::array<QWidget*, 4> frames_{}; // by Frame; None stays empty
    std::array<QLabel*, 24> Label1_{};
    std::vector<Bound> bound_;
    QButtonGroup* optGType_ = nullptr;
    QButtonGroup* optHUD_ = nullptr;
    QLabel* lblThing_ = nullptr;
    QLabel* lblConfig_ = nullptr;
    MotdEdit* txtMOTD_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QString cdgOpenFileName_; // the file the picker last returned
};

// Shows the main window: builds it and runs its load if it is not loaded,
// then shows and activates it.
void showMainWindow(const QString& applicationFolder);

} // namespace zorvix
