// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Find on the INI Settings tab opens Windows' own file dialog, which must
// offer the player the configuration files of the folder, and no others
// (its folders too, to go into): what its list shows is read from its window
// while it is up.
#include "MainWindowFixture.h"

#include <QLabel>
#include <QTimer>

#include <windows.h>

#include <commctrl.h>

using namespace zorvix;

namespace {

// The dialog's list of files: the first list view among its windows.
HWND listIn(HWND dialog)
{
    HWND found = nullptr;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM result) -> BOOL {
            wchar_t name[64];
            if (GetClassNameW(child, name, 64) && std::wstring(name) == WC_LISTVIEWW) {
                *reinterpret_cast<HWND*>(result) = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

QStringList itemsOf(HWND list)
{
    QStringList items;
    const int count = int(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[MAX_PATH] = {};
        LVITEMW item{};
        item.iSubItem = 0;
        item.pszText = text;
        item.cchTextMax = MAX_PATH;
        SendMessageW(list, LVM_GETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
        items << QString::fromWCharArray(text);
    }
    return items;
}

} // namespace

class FileDialog : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        for (const char* name : {"server.cfg", "autoexec.cfg", "readme.txt", "quake2-cfg.txt", "cfg"})
            writeFile(folder + "/" + name, "x");
        // Nothing chosen before: the dialog starts in the current folder.
        before_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder));
        Dialogs::install(nullptr);
    }
    void TearDown() override
    {
        Dialogs::install(&dialogs);
        QDir::setCurrent(before_);
        MainWindowTest::TearDown();
    }

private:
    QString before_;
};

TEST_F(FileDialog, OffersTheFoldersConfigurationFilesAlone)
{
    QStringList offered;
    int looks = 0;
    int steady = 0;
    QTimer look; // while the dialog is up: once its list has filled and holds still, read it and cancel
    look.setInterval(50);
    QObject::connect(&look, &QTimer::timeout, [&] {
        const HWND dialog = FindWindowW(nullptr, L"Locate Quake2.exe");
        if (!dialog)
            return;
        const HWND list = listIn(dialog);
        const QStringList now = list ? itemsOf(list) : QStringList();
        steady = !now.isEmpty() && now == offered ? steady + 1 : 0;
        offered = now;
        // An empty list gets 5 s to fill, which a filter that offers nothing
        // never does; a dialog without a list view (Windows' own draws its
        // list otherwise) the same, then fails.
        if (steady < 5 && ++looks < 100)
            return;
        EXPECT_NE(list, nullptr) << "the dialog has no list view to read";
        look.stop();
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    look.start();
    showTab(4);
    click("cmdFindCFG");
    offered.sort();
    // The folder zorvix, to go into, and the two configuration files.
    EXPECT_EQ(offered, (QStringList{"autoexec.cfg", "server.cfg", "zorvix"}));
    EXPECT_EQ(control<QLabel>("lblConfig")->text(), "") << "a file was chosen";
}
