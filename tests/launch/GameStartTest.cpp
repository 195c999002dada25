// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "DedicatedExample.h"
#include "GameFolder.h"
#include "Interlocks.h"

#include "QtPrinters.h"

using namespace zorvix;

TEST_F(GameFolder, TheStandInGetsExactlyTheDedicatedServerArguments)
{
    LaunchOptions o;
    Interlocks rules(o);
    dedicatedExample(o, rules);
    const QString shown = launch(o);

    const QStringList expected{"+set", "game", "zorvix", "+set", "deathmatch", "1", "+set", "dedicated", "1",
                               "+hostname", "Zorvix", "Server", "+set", "maxclients", "8", "+set", "allow_download",
                               "1", "+set", "allow_download_players", "1", "+set", "allow_download_maps", "1",
                               "+set", "dmflags", "0", "+set", "public", "1", "+setmaster", "192.0.2.1", "+map",
                               "arena"};
    EXPECT_EQ(received(), expected);
    // The text shown and the arguments started come from one line.
    EXPECT_EQ(shown, gamePathIn(folder) + " " + expected.join(' '));
    // The game finds its data relative to its working folder: its own.
    EXPECT_TRUE(recorded("quake2-start.txt").contains("folder: " + QDir::toNativeSeparators(folder)))
        << recorded("quake2-start.txt").join('\n').toStdString();
    // A shell handed the folder's path would have run its "touch x" there.
    for (const QString& place : {folder, root.path(), QDir::currentPath()})
        EXPECT_FALSE(QFile::exists(place + "/x")) << place.toStdString();
}

TEST_F(GameFolder, ShellTextInAValueReachesTheGameLiterally)
{
    LaunchOptions o;
    o.chkDedicated.checked = true;
    o.txtHostName.text = "$(touch pwned)";
    o.txtMaster.text.clear();
    o.txtMap.text = "`touch${IFS}pwned2`;touch&pwned3|x";
    launch(o);

    const QStringList args = received();
    ASSERT_GE(args.size(), 4);
    EXPECT_EQ(args.mid(args.indexOf("+hostname"), 3), (QStringList{"+hostname", "$(touch", "pwned)"}));
    EXPECT_EQ(args.last(), "`touch${IFS}pwned2`;touch&pwned3|x");
    EXPECT_EQ(args.indexOf(""), -1); // an empty master adds no empty argument
    for (const char* name : {"pwned", "pwned2", "pwned3"}) {
        EXPECT_FALSE(QFile::exists(folder + "/" + name)) << name;
        EXPECT_FALSE(QFile::exists(QDir::current().filePath(name))) << name;
    }
}

TEST_F(GameFolder, APlainCommandLineSplitsAtBlanks)
{
    const GameCommand c = gameCommand("/a b/quake2.exe", "/a b/quake2.exe +set game zorvix +hostname  +map x");
    EXPECT_EQ(c.program, "/a b/quake2.exe");
    EXPECT_EQ(c.arguments, (QStringList{"+set", "game", "zorvix", "+hostname", "+map", "x"}));
}

// Which program GamePath names, for what the application folder holds, on
// each platform: a Linux port's game is "quake2", without ".exe"; Windows
// runs only a program named .exe.
TEST(GamePathChoice, FollowsWhatTheFolderHolds)
{
    const struct {
        QStringList files;
        QStringList folders;
        QString posix;
        QString windows;
    } cases[] = {
        {{}, {}, "quake2.exe", "quake2.exe"},
        {{"quake2.exe"}, {}, "quake2.exe", "quake2.exe"},
        {{"quake2.exe", "quake2"}, {}, "quake2.exe", "quake2.exe"},
        {{}, {"quake2"}, "quake2.exe", "quake2.exe"}, // a folder of that name is not the game
        {{"quake2"}, {}, "quake2", "quake2.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files.join(", ").toStdString() + " / " + c.folders.join(", ").toStdString());
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        for (const QString& name : c.files) {
            QFile f(root.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        for (const QString& name : c.folders)
            ASSERT_TRUE(QDir(root.path()).mkdir(name));
        const QString expected = testedPlatform() == Platform::Windows ? c.windows : c.posix;
        EXPECT_EQ(gamePathIn(root.path()), QDir::toNativeSeparators(root.filePath(expected)));
    }
}

// The game's path is the folder's, in the platform's own separators.
TEST(GamePathChoice, IsTheGameProgramInTheApplicationFolder)
{
    const struct {
        QString folder;
        QString posix;
        QString windows;
    } cases[] = {
        {"/opt/Quake 2", "/opt/Quake 2/quake2.exe", "\\opt\\Quake 2\\quake2.exe"},
        {"C:/Quake2", "C:/Quake2/quake2.exe", "C:\\Quake2\\quake2.exe"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gamePathIn(c.folder), testedPlatform() == Platform::Windows ? c.windows : c.posix);
}

// What Windows hands the game: the shown line as it stands, the program in
// quotes only where its path holds a blank.
TEST(WindowsCommandLine, IsTheShownLineWithTheProgramQuotedWhereItHasABlank)
{
    LaunchOptions o;
    o.chkDedicated.checked = true;
    o.txtHostName.text = "\"Zorvix Server\"";
    o.txtMap.text = "arena";
    const struct {
        QString gamePath;
        QString program;
    } cases[] = {
        {"C:\\Games\\Quake 2\\quake2.exe", "\"C:\\Games\\Quake 2\\quake2.exe\""},
        {"C:\\Quake2\\quake2.exe", "C:\\Quake2\\quake2.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gamePath.toStdString());
        const QString line = std::get<QString>(BuildCommandLine(o, c.gamePath));
        const QString raw = windowsCommandLine(c.gamePath, line);
        EXPECT_EQ(raw, c.program + line.mid(c.gamePath.size()));
        EXPECT_TRUE(raw.startsWith(c.program + " +set game zorvix ")) << raw.toStdString();
        EXPECT_TRUE(raw.contains(" +hostname \"Zorvix Server\" +set maxclients 8 ")) << raw.toStdString();
    }
}
