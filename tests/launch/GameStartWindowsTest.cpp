// Starting the game on Windows: the raw command line, the folder and the
// maximized window that Windows hands it, and the system's own reasons.
#include "GameFolder.h"

#include "QtPrinters.h"

using namespace zorvix;

TEST_F(GameFolder, TheGameGetsTheShownLineItsFolderAndAMaximizedWindow)
{
    LaunchOptions o;
    o.chkDedicated.checked = true;
    o.txtHostName.text = "\"Zorvix Server\"";
    o.txtMap.text = "arena";
    const QString shown = launch(o);

    const QString game = gamePathIn(folder);
    ASSERT_TRUE(game.contains(' '));
    EXPECT_EQ(recorded("quake2-start.txt"),
              (QStringList{"line: \"" + game + "\"" + shown.mid(game.size()),
                           "folder: " + QDir::toNativeSeparators(folder), "maximized: yes"}));
}

TEST_F(GameFolder, AProgramThatCannotStartIsReportedWithTheSystemsReason)
{
    ASSERT_NO_FATAL_FAILURE(addNonPrograms());

    // Each is the system's own text for the error, not Qt's summary.
    const QString cases[] = {folder + "/missing.exe", folder + "/notes.exe", folder + "/folder.exe"};
    for (const QString& program : cases) {
        const QString path = QDir::toNativeSeparators(program);
        SCOPED_TRACE(path.toStdString());
        QString error;
        EXPECT_FALSE(startGame(path, path + " +set game zorvix", &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(error.contains("Process failed to start")) << error.toStdString();
        EXPECT_EQ(launchFailureText(path, error), "Error launching Quake2\n\n" + path + "\n" + error);
    }
}

// Windows runs only a program named .exe here: a "quake2" is not the game.
TEST(GamePathChoice, KeepsQuake2ExeOverAFileWithoutExe)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QFile other(root.filePath("quake2"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    EXPECT_EQ(gamePathIn(root.path()), QDir::toNativeSeparators(root.filePath("quake2.exe")));
}

TEST(GamePath, IsTheGameProgramInTheApplicationFolder)
{
    EXPECT_EQ(gamePathIn("C:/Quake2"), "C:\\Quake2\\quake2.exe");
}
