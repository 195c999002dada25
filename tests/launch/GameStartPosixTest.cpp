// Starting the game where a program is any executable file, as on Linux.
#include "GameFolder.h"

#include "QtPrinters.h"

using namespace zorvix;

TEST_F(GameFolder, AProgramThatCannotStartIsReportedWithTheSystemsReason)
{
    // An ASSERT that fails inside the helper leaves only the helper; the wrapper ends this test
    // too.
    ASSERT_NO_FATAL_FAILURE(addNonPrograms());

    // Qt creates notes.exe without the execute bit, and a folder cannot be executed, so both give
    // the same refusal.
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
        // A substring match, as other words may surround the system's.
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
        EXPECT_EQ(launchFailureText(c.program, error), "Error launching Quake2\n\n" + c.program + "\n" + error);
    }
}

// Selects the posix column in the path tables.
Platform gametest::testedPlatform() { return Platform::Posix; }
