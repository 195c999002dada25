// Starting the game on Windows: the raw command line, the folder and the
// maximized window that Windows hands it, and the system's own reasons.
#include "GameFolder.h"
#include "WindowsFiles.h"

#include "QtPrinters.h"

#include <vector>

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

    // Each is the system's own text for the error, its insert the program,
    // not Qt's summary.
    // Windows refuses a folder as access denied; Wine, as an invalid handle.
    const struct {
        QString program;
        std::vector<DWORD> errors;
    } cases[] = {
        {folder + "/missing.exe", {ERROR_FILE_NOT_FOUND}},
        {folder + "/notes.exe", {ERROR_BAD_EXE_FORMAT}},
        {folder + "/folder.exe", {ERROR_ACCESS_DENIED, ERROR_INVALID_HANDLE}},
    };
    for (const auto& c : cases) {
        const QString path = QDir::toNativeSeparators(c.program);
        SCOPED_TRACE(path.toStdString());
        QString error;
        EXPECT_FALSE(startGame(path, path + " +set game zorvix", &error));
        QStringList texts;
        for (const DWORD code : c.errors)
            texts << systemText(code).replace("%1", path);
        EXPECT_TRUE(texts.contains(error)) << error.toStdString() << " is none of " << texts.join(" / ").toStdString();
        EXPECT_EQ(launchFailureText(path, error), "Error launching Quake2\n\n" + path + "\n" + error);
    }
}

Platform gametest::testedPlatform() { return Platform::Windows; }
