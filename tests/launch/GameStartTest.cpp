#include "CommandLine.h"
#include "GamePath.h"
#include "GameStart.h"
#include "Interlocks.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

using namespace zorvix;

namespace {

// A Quake II folder whose path holds blanks and shell characters, with the
// stand-in game as quake2.exe.
class GameFolder : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        folder = root.path() + "/Quake 2 $(touch x); y";
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(STANDIN_PATH, folder + "/quake2.exe"));
        qputenv("ZORVIX_STANDIN_LOG", QByteArray());
    }

    // What the stand-in recorded, once it has.
    QStringList received()
    {
        QFile log(folder + "/quake2-args.txt");
        const QDeadlineTimer deadline(20000);
        while (!log.exists() && !deadline.hasExpired())
            QThread::msleep(20);
        if (!log.open(QIODevice::ReadOnly))
            return {"<the stand-in wrote nothing>"};
        QStringList lines = QString::fromUtf8(log.readAll()).split('\n');
        lines.removeLast();
        return lines;
    }

    QString launch(LaunchOptions& o)
    {
        const CommandLineResult line = BuildCommandLine(o, gamePathIn(folder));
        EXPECT_TRUE(std::holds_alternative<QString>(line));
        QString error;
        EXPECT_TRUE(startGame(gamePathIn(folder), std::get<QString>(line), &error)) << error.toStdString();
        return std::get<QString>(line);
    }

    QTemporaryDir root;
    QString folder;
};

} // namespace

TEST_F(GameFolder, TheStandInGetsExactlyTheDedicatedServerArguments)
{
    LaunchOptions o;
    Interlocks rules(o);
    rules.clickCheck(o.chkDedicated);
    rules.clickCheck(o.chkPublic);
    rules.clickCheck(o.chkDown);
    rules.clickCheck(o.chkDl[0]);
    rules.clickCheck(o.chkDl[3]);
    o.txtMaster.text = "192.0.2.1";
    o.txtMap.text = "arena";
    const QString shown = launch(o);

    const QStringList expected{"+set", "game", "zorvix", "+set", "deathmatch", "1", "+set", "dedicated", "1",
                               "+hostname", "Zorvix", "Server", "+set", "maxclients", "8", "+set", "allow_download",
                               "1", "+set", "allow_download_players", "1", "+set", "allow_download_maps", "1",
                               "+set", "dmflags", "0", "+set", "public", "1", "+setmaster", "192.0.2.1", "+map",
                               "arena"};
    EXPECT_EQ(received(), expected);
    // The text shown and the arguments started come from one line.
    EXPECT_EQ(shown, gamePathIn(folder) + " " + expected.join(' '));
    EXPECT_FALSE(QFile::exists(root.path() + "/x"));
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

TEST_F(GameFolder, AProgramThatCannotStartIsReportedWithTheSystemsReason)
{
    QFile plain(folder + "/notes.exe");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("not a program");
    plain.close();
    ASSERT_TRUE(QDir(folder).mkdir("folder.exe"));

    const struct {
        QString program;
        const char* reason;
    } cases[] = {
        {folder + "/missing.exe", "No such file or directory"},
        {folder + "/notes.exe", "Permission denied"},
        {folder + "/folder.exe", "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        QString error;
        EXPECT_FALSE(startGame(c.program, c.program + " +set game zorvix", &error));
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
        EXPECT_EQ(launchFailureText(c.program, error), "Error launching Quake2\n\n" + c.program + "\n" + error);
    }
}

// Which program GamePath names, for what the application folder holds.
TEST(GamePathChoice, FollowsWhatTheFolderHolds)
{
    const struct {
        QStringList files;
        QStringList folders;
        QString expected;
    } cases[] = {
        {{}, {}, "quake2.exe"},
        {{"quake2.exe"}, {}, "quake2.exe"},
        {{"quake2.exe", "quake2"}, {}, "quake2.exe"},
#ifdef Q_OS_WIN
        {{"quake2"}, {}, "quake2.exe"},
#else
        {{"quake2"}, {}, "quake2"},
#endif
        {{}, {"quake2"}, "quake2.exe"}, // a folder of that name is not the game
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
        EXPECT_EQ(gamePathIn(root.path()), QDir::toNativeSeparators(root.filePath(c.expected)));
    }
}

// What Windows hands the game: the shown line after GamePath, quotes and all.
TEST(WindowsArguments, AreTheShownLineAfterTheGamePath)
{
    LaunchOptions o;
    o.chkDedicated.checked = true;
    o.txtHostName.text = "\"Zorvix Server\"";
    o.txtMap.text = "arena";
    const QString gamePath = "C:\\Quake 2\\quake2.exe";
    const QString line = std::get<QString>(BuildCommandLine(o, gamePath));
    const QString args = windowsArguments(gamePath, line);
    EXPECT_EQ(gamePath + " " + args, line);
    EXPECT_TRUE(args.startsWith("+set game zorvix "));
    EXPECT_TRUE(args.contains(" +hostname \"Zorvix Server\" +set maxclients 8 ")) << args.toStdString();
}
