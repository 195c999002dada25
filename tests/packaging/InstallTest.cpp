// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The install on a real folder: what it writes and records, what it refuses,
// and that a failure or a crash at any step leaves the folder as it was or
// for the next install to finish.
#include "FailingDisk.h"
#include "Folder.h"
#include "Sha256.h"

#include <gtest/gtest.h>

using namespace zorvix::setup;
using namespace zorvix::setup::test;

namespace {

Files with(Files files, const Files& more)
{
    for (const auto& [name, bytes] : more)
        files[name] = bytes;
    return files;
}

Said installFrom(Disk& disk, const Folder& q, const Shipped& s, const std::string& id = "{id}")
{
    return install(disk, q.path(), s.staging.path(), s.tables, "1.2.3.4", id);
}

Said installFrom(const Folder& q, const Shipped& s, const std::string& id = "{id}")
{
    const std::unique_ptr<Disk> disk = systemDisk();
    return installFrom(*disk, q, s, id);
}

Record recordOf(const Folder& q) { return parseRecord(q.bytes(std::string(recordName))); }

// What a folder holds after the release's install over `before`: the
// release's files and the uninstaller beside the rest, and the record.
void expectInstalled(const Folder& q, const Files& before, const Shipped& s, const char* when)
{
    Files expected = withFolders(with(before, s.files));
    expected[std::string(uninstallerName)] = s.staging.bytes(std::string(uninstallerName));
    Files found = q.files();
    ASSERT_TRUE(found.count(std::string(recordName))) << when;
    found.erase(std::string(recordName));
    EXPECT_EQ(found, expected) << when;
    const Record r = recordOf(q);
    EXPECT_TRUE(r.finished) << when;
    std::vector<FileLine> written;
    for (const auto& [name, bytes] : s.files)
        written.push_back({Sha256::of(bytes), name});
    written.push_back({Sha256::of(expected[std::string(uninstallerName)]), std::string(uninstallerName)});
    std::sort(written.begin(), written.end(), [](auto& a, auto& b) { return a.name < b.name; });
    std::vector<FileLine> recorded = r.files;
    std::sort(recorded.begin(), recorded.end(), [](auto& a, auto& b) { return a.name < b.name; });
    EXPECT_EQ(recorded, written) << when << ": the record names exactly what was written";
}

} // namespace

TEST(Install, WritesTheRecordedFilesBesideTheFoldersOwn)
{
    Folder q;
    q.put(quake);
    const Shipped s(release);
    EXPECT_EQ(checkInstall(*systemDisk(), q.path(), s.tables).code, Done);
    const Said said = installFrom(q, s);
    ASSERT_EQ(said.code, Done) << said.text;
    expectInstalled(q, quake, s, "after the install");
    const Record r = recordOf(q);
    EXPECT_EQ(r.id, "{id}");
    // plugins\ was there: another program's, never recorded as made.
    EXPECT_EQ(r.folders, (std::vector<std::string>{"plugins\\platforms\\", "zorvix-launch-licences\\",
                                                   "zorvix-launch-licences\\qt-3rdparty\\",
                                                   "zorvix-launch-licences\\qt-3rdparty\\zlib\\"}));
    EXPECT_TRUE(r.before.empty());
}

TEST(Install, RefusesAnotherProgramsFilesOfItsNamesAndWritesNothing)
{
    Folder q;
    const Files theirs = with(quake, {{"Qt6Core.dll", "another Qt program's core"},
                                      {"plugins\\platforms\\qwindows.dll", "another Qt program's platform"}});
    q.put(theirs);
    const Shipped s(release);
    const Said checked = checkInstall(*systemDisk(), q.path(), s.tables);
    EXPECT_EQ(checked.code, Refused);
    EXPECT_NE(checked.text.find("\r\nQt6Core.dll"), std::string::npos) << checked.text;
    EXPECT_NE(checked.text.find("\r\nplugins\\platforms\\qwindows.dll"), std::string::npos) << checked.text;
    EXPECT_EQ(installFrom(q, s).code, Refused);
    EXPECT_EQ(q.files(), withFolders(theirs));
}

TEST(Install, TakesOverAnExtractedZip)
{
    Folder q;
    // An earlier zip's files, extracted by hand: no record, the launcher.
    const Files zip = with(quake, {{"zorvix-launch.exe", "an earlier launcher"}, {"Qt6Core.dll", "an earlier core"}});
    q.put(zip);
    const Shipped s(release);
    ASSERT_EQ(installFrom(q, s).code, Done);
    expectInstalled(q, quake, s, "over the zip");
    EXPECT_EQ(recordOf(q).before, (std::vector<std::string>{"Qt6Core.dll", "zorvix-launch.exe"}));
}

TEST(Install, OverAnEarlierVersionRemovesWhatWasItsOwnByContent)
{
    Folder q;
    q.put(quake);
    const Files earlierFiles = with(release, {{"zorvix-launch.exe", "the earlier launcher"},
                                              {"plugins\\iconengines\\qsvgicon.dll", "an earlier plugin"},
                                              {"plugins\\generic\\qtuiotouchplugin.dll", "an earlier plugin"},
                                              {"zorvix-launch-licences\\old.txt", "an earlier licence"}});
    const Shipped earlier(earlierFiles);
    ASSERT_EQ(installFrom(q, earlier).code, Done);
    // Since then: another program's file in a folder the earlier version
    // made, and the player's edit of one of its files.
    q.put("plugins\\generic\\theirs.dll", "another program's");
    q.put("zorvix-launch-licences\\old.txt", "the player's notes");
    const Shipped s(release, {"plugins\\iconengines\\qsvgicon.dll", "plugins\\generic\\qtuiotouchplugin.dll",
                              "zorvix-launch-licences\\old.txt"});
    const Said said = installFrom(q, s, "{second}");
    ASSERT_EQ(said.code, Done) << said.text;
    expectInstalled(q, with(quake, {{"plugins\\generic\\theirs.dll", "another program's"},
                                    {"zorvix-launch-licences\\old.txt", "the player's notes"}}),
                    s, "after the upgrade");
    EXPECT_FALSE(q.has("plugins\\iconengines"));
    const Record r = recordOf(q);
    EXPECT_EQ(r.id, "{second}");
    EXPECT_FALSE(std::count(r.folders.begin(), r.folders.end(), "plugins\\iconengines\\"));
    EXPECT_TRUE(std::count(r.folders.begin(), r.folders.end(), "plugins\\generic\\"));
}

TEST(Install, OverAnEarlierReleasesListActsOnlyOnNamesAReleaseWrote)
{
    Folder q;
    q.put(quake);
    // Today's release's list, with lines that name the game's and the
    // player's files exactly: plain names, none of them ever ours.
    const Files earlier = {{"zorvix-launch.exe", "the earlier launcher"}, {"Qt6Core.dll", "the earlier core"},
                           {"plugins\\iconengines\\qsvgicon.dll", "an earlier plugin"}};
    q.put(earlier);
    q.put(std::string(recordName), "zorvix-launch.exe\r\nQt6Core.dll\r\nplugins\\iconengines\\qsvgicon.dll\r\n"
                                   "quake2.exe\r\nzorvix\\motd.txt\r\nbaseq2\\pak0.pak\r\nreadme.txt\r\n"
                                   "zorvix\\server.cfg\r\nplugins\\iconengines\\\r\nzorvix-launch-uninstall.exe\r\n"
                                   "zorvix-launch-files.txt\r\n");
    const Shipped s(release, {"plugins\\iconengines\\qsvgicon.dll"});
    const Said said = installFrom(q, s);
    ASSERT_EQ(said.code, Done) << said.text;
    expectInstalled(q, quake, s, "after the upgrade over a plain list");
}

// A full disk at each copy, a fresh folder and an upgrade: nothing written
// stays, nothing there before changes, and the same install then succeeds.
TEST(Install, ThatRunsOutOfRoomLeavesTheFolderAsItWas)
{
    for (const bool upgrade : {false, true}) {
        for (int at = 1; at <= int(release.size()) + 1; ++at) {
            Folder q;
            q.put(quake);
            const Shipped earlier(with(release, {{"zorvix-launch.exe", "the earlier launcher"}}));
            if (upgrade)
                ASSERT_EQ(installFrom(q, earlier).code, Done);
            const Files before = q.files();
            const Shipped s(release);
            FailingDisk full;
            full.fullAtCopy = at;
            const Said said = installFrom(full, q, s);
            EXPECT_EQ(said.code, Refused) << "upgrade " << upgrade << ", full at copy " << at;
            EXPECT_NE(said.text.find("There is not enough space on the disk."), std::string::npos) << said.text;
            EXPECT_EQ(q.files(), before) << "upgrade " << upgrade << ", full at copy " << at;
            ASSERT_EQ(installFrom(q, s).code, Done);
            expectInstalled(q, quake, s, "with room again");
        }
    }
}

TEST(Install, ThatMeetsALockedFileHalfwayLeavesTheFolderAsItWas)
{
    for (const char* locked : {"Qt6Gui.dll", "zorvix-launch.exe", "qwindows.dll"}) {
        Folder q;
        q.put(quake);
        ASSERT_EQ(installFrom(q, Shipped(with(release, {{"zorvix-launch.exe", "the earlier launcher"}}))).code, Done);
        const Files before = q.files();
        const Shipped s(release);
        FailingDisk disk;
        disk.locked = locked;
        EXPECT_EQ(installFrom(disk, q, s).code, Refused) << locked;
        EXPECT_EQ(q.files(), before) << locked;
    }
}

// Cut off from outside at each change it makes, an install leaves a record
// from which the next install finishes and the uninstall removes exactly what
// was written.
TEST(Install, CutOffAtAnyStepIsFinishedByTheNextOrUndoneByTheUninstall)
{
    for (const bool upgrade : {false, true}) {
        for (int at = 1;; ++at) {
            Folder q, q2;
            for (const Folder* f : {&q, &q2})
                f->put(quake);
            const Shipped earlier(with(release, {{"zorvix-launch.exe", "the earlier launcher"},
                                                 {"plugins\\generic\\old.dll", "an earlier plugin"}}));
            const Shipped s(release, {"plugins\\generic\\old.dll"});
            if (upgrade) {
                ASSERT_EQ(installFrom(q, earlier).code, Done);
                ASSERT_EQ(installFrom(q2, earlier).code, Done);
            }
            FailingDisk crashing;
            crashing.crashAt = at;
            bool crashed = false;
            try {
                installFrom(crashing, q, s);
            } catch (const FailingDisk::Crash&) {
                crashed = true;
            }
            if (!crashed)
                break;
            FailingDisk again;
            again.crashAt = at;
            try {
                installFrom(again, q2, s);
            } catch (const FailingDisk::Crash&) {
            }
            const Said finished = installFrom(q, s);
            ASSERT_EQ(finished.code, Done) << "cut off at change " << at << ": " << finished.text;
            expectInstalled(q, quake, s, ("the next install, after one cut off at change " + std::to_string(at)).c_str());

            const Said removed = uninstall(*systemDisk(), {q2.path(), s.staging.path(std::string(uninstallerName))},
                                           s.tables);
            ASSERT_EQ(removed.code, Done) << removed.text;
            EXPECT_EQ(q2.files(), withFolders(quake)) << "the uninstall, after an install cut off at change " << at;
        }
    }
}

TEST(Install, RefusesAFileForItsFolder)
{
    Folder q;
    q.put(quake);
    const Shipped s(release);
    EXPECT_EQ(checkInstall(*systemDisk(), q.path("quake2.exe"), s.tables).code, Refused);
    EXPECT_EQ(install(*systemDisk(), q.path("quake2.exe"), s.staging.path(), s.tables, "1", "{id}").code, Refused);
    EXPECT_EQ(q.files(), withFolders(quake));
}

// Where the installer would make the folder, the rights it needs are those
// of the folder above.
TEST(WritableFolder, IsTheFolderOrTheOneItWouldBeMadeIn)
{
    Folder q;
    Failure why;
    const std::unique_ptr<Disk> disk = systemDisk();
    EXPECT_TRUE(canWriteInto(*disk, q.path(), why)) << why.words;
    EXPECT_TRUE(canWriteInto(*disk, q.path("Games\\Quake 2"), why)) << why.words;
    q.put("quake2.exe", "the game");
    EXPECT_FALSE(canWriteInto(*disk, q.path("quake2.exe\\Quake 2"), why)) << "not in a file";
}
