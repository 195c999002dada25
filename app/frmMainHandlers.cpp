// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// What the main window's commands do.
#include "frmMain.h"

#include "ArgumentCount.h"
#include "CommandLine.h"
#include "Dialogs.h"
#include "GameStart.h"
#include "Motd.h"
#include "MotdEdit.h"
#include "TabStrip.h"
#include "frmAbout.h"

#include <QLabel>
#include <QPushButton>

namespace zorvix {
namespace {

constexpr int outputTab = 3;

} // namespace

void frmMain::cmdLaunch_Click()
{
    const CommandLineResult result = BuildCommandLine(options_, GamePath);
    tabStrip_->setCurrentIndex(outputTab);
    if (std::holds_alternative<MapMissing>(result)) {
        showError(this, "Error Launching Quake 2", "You must specify a map to run.");
        return;
    }
    const QString& commandLine = std::get<QString>(result);
    lblThing_->setText(commandLine);
    const qsizetype arguments = gameArgumentCount(GamePath, commandLine);
    if (arguments > gameArgumentLimit && !askYesNo(this, "Too Many Arguments", tooManyArgumentsText(arguments)))
        return;
    // A consent prompt the start brings up belongs to this window.
    const GameStart start = startGame(GamePath, commandLine, quintptr(winId()));
    if (!start.started)
        showError(this, "Error", launchFailureText(GamePath, start.reason));
}

void frmMain::cmdFindCFG_Click()
{
    const QString chosen =
        Dialogs::current().openFile(this, "Locate Quake2.exe", "Configuration Files (*.cfg)", cdgOpenFileName_);
    if (!chosen.isEmpty())
        cdgOpenFileName_ = chosen;
    lblConfig_->setText(cdgOpenFileName_);
}

void frmMain::ReadMOTD()
{
    const MotdLoad load = loadMotd(applicationFolder_);
    txtMOTD_->setPlainText(load.text);
    cmdSave_->setEnabled(load.saveEnabled);
    if (load.message != MotdMessage::None) {
        // The window is not shown yet; the report stands alone.
        const MessageText m = motdMessageText(load.message);
        showError(nullptr, m.title, m.text);
    }
}

void frmMain::cmdSave_Click()
{
    const MotdSave save = saveMotd(applicationFolder_, txtMOTD_->fileText());
    if (!save.saved) {
        const MessageText m = motdSaveFailureText(save);
        showError(this, m.title, m.text);
    }
}

void frmMain::mnuHelpAbout_Click() { frmAbout::showAbout(); }

} // namespace zorvix
