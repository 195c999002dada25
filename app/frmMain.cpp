// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "frmMain.h"

#include "Centre.h"
#include "ClassicFont.h"
#include "Dialogs.h"
#include "GamePath.h"
#include "TabStrip.h"
#include "Twips.h"

#include <QKeyEvent>

namespace zorvix {
namespace {

frmMain* loaded = nullptr;

// While Restore Defaults replaces the window: no exit question. Outside the
// window, it outlives the one replaced.
bool Restoring = false;

constexpr Twips clientArea{0, 0, 4635, 6315};

} // namespace

frmMain::frmMain(const QString& applicationFolder) : applicationFolder_(applicationFolder)
{
    setObjectName("frmMain");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Zorvix Launch v0.1a");
    // A resizable border with a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    setFont(classicFont());
    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);
    buildMenus();
    buildTabs();
    buildLabelsAndFrames();
    buildOptionControls();
    buildPageControls();
    buildButtons();
    chainFocusInReadingOrder();
    showOptions();

    // The menu bar gets the height it takes at the window's width, which
    // Windows' style makes a pixel more than its size hint.
    const int width = pixels(clientArea.width);
    resize(width, pixels(clientArea.height) + menuWidget()->heightForWidth(width));
    loaded = this;
    Form_Load();
}

frmMain::~frmMain()
{
    if (loaded == this)
        loaded = nullptr;
}

frmMain* frmMain::current() { return loaded; }

void frmMain::Form_Load()
{
    GamePath = gamePathIn(applicationFolder_);
    ReadMOTD();
    Restoring = false;
    rules_.startUp();
    showOptions();
    tabStrip_->setCurrentIndex(0);
    centreOnScreen(*this);
}


void frmMain::closeEvent(QCloseEvent* event)
{
    if (Form_Unload())
        event->ignore();
    else
        event->accept();
}

bool frmMain::Form_Unload()
{
    if (Restoring)
        return false;
    const auto answer = Dialogs::current().message(this, QMessageBox::Question, "Zorvix Launch",
                                                   "Are you sure you want to exit?",
                                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return answer != QMessageBox::Yes;
}

void frmMain::cmdRestore_Click()
{
    Restoring = true;
    // Unloaded without a close event of its own: hiding and deleting it never
    // looks like the last window closing, so the program keeps running.
    hide();
    deleteLater();
    loaded = nullptr;
    showMainWindow(applicationFolder_);
    Restoring = false;
}

void frmMain::mnuZVXExit_Click() { close(); }

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // A focused text box would take Ctrl+X as cut (and would claim the other
    // shortcuts too); the window's menu commands come first.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier &&
            (key->key() == Qt::Key_X || key->key() == Qt::Key_L || key->key() == Qt::Key_R)) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void showMainWindow(const QString& applicationFolder)
{
    frmMain* window = frmMain::current();
    if (!window)
        window = new frmMain(applicationFolder);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace zorvix
