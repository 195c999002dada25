// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Qt's Windows platform starts Direct3D 9 once before it places the first
// ordinary window of a process. The splash has it done once it has been
// drawn, so that the key on the splash opens the main window without it.
// Direct3D's start is counted where Qt's platform plugin calls it: its
// import of Direct3DCreate9 is pointed at a counter.
#include "QtPrinters.h"
#include "frmMain.h"
#include "frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>

namespace {

using Direct3DCreate9Call = void*(WINAPI*)(UINT);

Direct3DCreate9Call realDirect3DCreate9 = nullptr;
std::function<void()> onDirect3DStart;

void* WINAPI countedDirect3DCreate9(UINT version)
{
    if (onDirect3DStart)
        onDirect3DStart();
    return realDirect3DCreate9(version);
}

// Points the platform plugin's import of Direct3DCreate9 at the counter.
// False if the plugin or its import is not found.
bool countDirect3DStarts()
{
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(L"qwindows.dll"));
    if (!base)
        return false;
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* dll = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); dll->Name;
         ++dll) {
        if (_stricmp(reinterpret_cast<const char*>(base + dll->Name), "d3d9.dll") != 0)
            continue;
        auto* name = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + dll->OriginalFirstThunk);
        auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->FirstThunk);
        for (; name->u1.AddressOfData; ++name, ++slot) {
            if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal) ||
                std::strcmp(reinterpret_cast<const char*>(
                                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData)->Name),
                            "Direct3DCreate9") != 0)
                continue;
            DWORD was = 0;
            if (!VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, PAGE_READWRITE, &was))
                return false;
            if (slot->u1.Function != reinterpret_cast<ULONG_PTR>(&countedDirect3DCreate9)) {
                realDirect3DCreate9 = reinterpret_cast<Direct3DCreate9Call>(slot->u1.Function);
                slot->u1.Function = reinterpret_cast<ULONG_PTR>(&countedDirect3DCreate9);
            }
            VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, was, &was);
            return true;
        }
    }
    return false;
}

} // namespace

TEST(WindowSystemWarmUp, Direct3DStartsOnceTheSplashIsDrawnAndNotAtTheHandOver)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.path();
    ASSERT_TRUE(QDir().mkpath(folder + "/zorvix"));
    QFile motd(folder + "/zorvix/motd.txt");
    ASSERT_TRUE(motd.open(QIODevice::WriteOnly));
    motd.write("Welcome to Zorvix\r\n");
    motd.close();

    ASSERT_TRUE(countDirect3DStarts()) << "qwindows.dll's import of Direct3DCreate9 was not found";
    int starts = 0;
    bool splashDrawnAtStart = false;
    bool mainWindowAsked = false;
    QPointer<zorvix::frmSplash> splash;
    bool splashPainted = false;
    onDirect3DStart = [&] {
        ++starts;
        splashDrawnAtStart = splash && splash->isVisible() && splashPainted;
    };

    splash = new zorvix::frmSplash([&] {
        mainWindowAsked = true;
        zorvix::showMainWindow(folder);
    });
    // Notes the splash's first paint; the warm-up, queued after it, runs once
    // it is done.
    class PaintSeen : public QObject {
    public:
        explicit PaintSeen(bool& seen) : seen_(seen) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            seen_ = seen_ || event->type() == QEvent::Paint;
            return false;
        }

    private:
        bool& seen_;
    } paintSeen(splashPainted);
    splash->installEventFilter(&paintSeen);
    splash->findChild<QTimer*>("tmrTimer")->stop(); // the key alone hands over
    splash->show();
    // Qt forgets the adapter when the system's settings change: so whatever
    // window an earlier test of this program made, the next ordinary window
    // asks again.
    SendMessageW(reinterpret_cast<HWND>(splash->winId()), WM_SETTINGCHANGE, 0, 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return starts > 0; })) << "Direct3D was not started while the splash showed";
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(splashDrawnAtStart) << "Direct3D was started before the splash was drawn";
    EXPECT_FALSE(mainWindowAsked);

    QTest::keyClick(splash, Qt::Key_A);
    ASSERT_TRUE(mainWindowAsked);
    zorvix::frmMain* main = zorvix::frmMain::current();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
    EXPECT_EQ(starts, 1) << "the main window's opening started Direct3D again";

    onDirect3DStart = nullptr;
    delete main;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}
