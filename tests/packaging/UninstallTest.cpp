// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The uninstall on a real folder: it removes what is ours by its content,
// whatever the record says of other files and however it was saved again.
#include "FailingDisk.h"
#include "Folder.h"
#include "Sha256.h"
#include "Utf16.h"

#include <gtest/gtest.h>

using namespace zorvix::setup;
using namespace zorvix::setup::test;

namespace {

struct Installed {
    Folder q;
    Shipped s{release};

    Installed()
    {
        q.put(quake);
        const Said said = install(*systemDisk(), q.path(), s.staging.path(), s.tables, "1.2.3.4", "{id}");
        EXPECT_EQ(said.code, Done) << said.text;
    }

    Said uninstallWith(Disk& disk, const std::string& shortcut = "", const std::string& sha = "")
    {
        return uninstall(disk, {q.path(), s.staging.path(std::string(uninstallerName)), false, shortcut, sha},
                         s.tables);
    }
    Said uninstallNow(const std::string& shortcut = "", const std::string& sha = "")
    {
        return uninstallWith(*systemDisk(), shortcut, sha);
    }
    std::string record() const { return q.bytes(std::string(recordName)); }
    void rewrite(const std::string& bytes) const { q.put(std::string(recordName), bytes); }
};

} // namespace

TEST(Uninstall, LeavesTheFolderAsItWasBeforeTheInstall)
{
    Installed i;
    const Said said = i.uninstallNow();
    EXPECT_EQ(said.code, Done) << said.text;
    EXPECT_EQ(said.text, "");
    EXPECT_EQ(i.q.files(), withFolders(quake));
}

// Lines that name the game's and the player's files, with their very
// content: the rules never remove a name that no release has written.
TEST(Uninstall, RemovesNothingThatIsNotOursWhateverTheRecordSays)
{
    Installed i;
    std::string lines;
    for (const char* name : {"quake2.exe", "zorvix\\motd.txt", "baseq2\\pak0.pak", "readme.txt", "zorvix\\server.cfg"})
        lines += Sha256::of(quake.at(name)) + "  " + name + "\r\n";
    i.rewrite(i.record() + lines + "*\r\nquake2.exe\r\n+ zorvix\\\r\n+ baseq2\\\r\n");
    const Said said = i.uninstallNow();
    EXPECT_EQ(said.code, Done);
    EXPECT_EQ(i.q.files(), withFolders(quake));
    EXPECT_NE(said.text.find("name no file of Zorvix Launch"), std::string::npos) << said.text;
    EXPECT_NE(said.text.find("\r\nquake2.exe"), std::string::npos) << said.text;
}

// A record that lost its state line reads as an install cut off, which is
// undone first: that too only ever touches the names a release writes.
TEST(Uninstall, UndoesNothingOfOthersForARecordThatLostItsState)
{
    Installed i;
    std::string record = i.record();
    record.erase(record.find("= installed\r\n"), 13);
    for (const char* name : {"quake2.exe", "zorvix\\motd.txt", "baseq2\\pak0.pak", "readme.txt"})
        record += Sha256::of(quake.at(name)) + "  " + name + "\r\n";
    i.rewrite(record);
    EXPECT_EQ(i.uninstallNow().code, Done);
    EXPECT_EQ(i.q.files(), withFolders(quake));
}

TEST(Uninstall, KeepsAFileThePlayerChangedAndSaysSo)
{
    Installed i;
    i.q.put("zorvix-launch-licences\\qt-3rdparty\\zlib\\LICENSE", "the player's own text");
    const Said said = i.uninstallNow();
    EXPECT_EQ(said.code, Done);
    Files expected = withFolders(quake);
    expected["zorvix-launch-licences\\qt-3rdparty\\zlib\\LICENSE"] = "the player's own text";
    expected = withFolders(expected);
    EXPECT_EQ(i.q.files(), expected);
    EXPECT_NE(said.text.find("changed since"), std::string::npos) << said.text;
    EXPECT_NE(said.text.find("\r\nzorvix-launch-licences\\qt-3rdparty\\zlib\\LICENSE"), std::string::npos);
}

// Saved again by an editor, cut short, emptied or gone: what is ours by the
// release's own content goes all the same.
TEST(Uninstall, ReadsARecordThatWasSavedAgainOrDamaged)
{
    const struct {
        const char* what;
        std::string (*bytes)(const std::string&);
    } cases[] = {
        {"UTF-8 with a BOM", [](const std::string& r) { return "\xef\xbb\xbf" + r; }},
        {"UTF-16 with a BOM", [](const std::string& r) { return "\xff\xfe" + utf16(r, false); }},
        {"UTF-16 without a BOM", [](const std::string& r) { return utf16(r, false); }},
        {"LF line ends",
         [](const std::string& r) {
             std::string lf = r;
             lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
             return lf;
         }},
        {"cut short in a line", [](const std::string& r) { return r.substr(0, r.size() * 2 / 3); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"its second half zeros",
         [](const std::string& r) { return r.substr(0, r.size() / 2) + std::string(r.size() - r.size() / 2, '\0'); }},
    };
    for (const auto& c : cases) {
        Installed i;
        i.rewrite(c.bytes(i.record()));
        const Said said = i.uninstallNow();
        EXPECT_EQ(said.code, Done) << c.what << ": " << said.text;
        EXPECT_EQ(i.q.files(), withFolders(quake)) << c.what;
    }
}

TEST(Uninstall, WithoutItsRecordRemovesWhatHasTheReleasesContent)
{
    Installed i;
    std::filesystem::remove(i.q.native(std::string(recordName)));
    EXPECT_EQ(i.uninstallNow().code, Done);
    EXPECT_EQ(i.q.files(), withFolders(quake));
}

TEST(Uninstall, ThatCannotRemoveAFileKeepsTheRecordToBeRunAgain)
{
    Installed i;
    const std::string record = i.record();
    FailingDisk disk;
    disk.undeletable = "Qt6Gui.dll";
    const Said said = i.uninstallWith(disk);
    EXPECT_EQ(said.code, InPart);
    EXPECT_NE(said.text.find("Access is denied."), std::string::npos) << said.text;
    EXPECT_EQ(i.record(), record);
    EXPECT_TRUE(i.q.has("Qt6Gui.dll"));
    EXPECT_TRUE(i.q.has(std::string(uninstallerName)));
    EXPECT_EQ(i.uninstallNow().code, Done);
    EXPECT_EQ(i.q.files(), withFolders(quake));
}

TEST(Uninstall, RemovesTheShortcutOnlyIfItIsTheOneRecorded)
{
    Folder menu;
    for (const bool ours : {true, false}) {
        Installed i;
        menu.put("Zorvix Launch.lnk", "the shortcut the install made");
        const std::string shortcut = menu.path("Zorvix Launch.lnk");
        ASSERT_EQ(recordShortcut(*systemDisk(), i.q.path(), shortcut).code, Done);
        if (!ours)
            menu.put("Zorvix Launch.lnk", "the player's own shortcut to a zip elsewhere");
        EXPECT_EQ(i.uninstallNow(shortcut).code, Done);
        EXPECT_EQ(menu.has("Zorvix Launch.lnk"), !ours);
    }
    // The entry's record of it, when the folder's is gone.
    Installed i;
    menu.put("Zorvix Launch.lnk", "another shortcut the install made");
    const std::string shortcut = menu.path("Zorvix Launch.lnk");
    EXPECT_EQ(i.uninstallNow(shortcut, Sha256::of("another shortcut the install made")).code, Done);
    EXPECT_FALSE(menu.has("Zorvix Launch.lnk"));
}

TEST(Uninstall, HoldsTheInstallItsEntryNames)
{
    Installed i;
    EXPECT_TRUE(holdsInstall(*systemDisk(), i.q.path(), "{id}"));
    EXPECT_FALSE(holdsInstall(*systemDisk(), i.q.path(), "{another}"));
    EXPECT_FALSE(holdsInstall(*systemDisk(), i.q.path(), ""));
    i.rewrite("zorvix-launch.exe\r\nQt6Core.dll\r\n");
    EXPECT_TRUE(holdsInstall(*systemDisk(), i.q.path(), ""));
    Folder empty;
    EXPECT_FALSE(holdsInstall(*systemDisk(), empty.path(), "{id}"));
}
