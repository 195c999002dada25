// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Starting the game where a program is any executable file, as on Linux.
#include "GameFolder.h"

#include "QtPrinters.h"

using namespace zorvix;

TEST_F(GameFolder, AProgramThatCannotStartIsReportedWithTheSystemsReason)
{
    ASSERT_NO_FATAL_FAILURE(addNonPrograms());

    // missing.exe is never created. The other two exist but cannot be executed: notes.exe is
    // written without the execute bit, folder.exe is a directory.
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
        const GameStart start = startGame(c.program, c.program + " +set game zorvix");
        EXPECT_FALSE(start.started);
        EXPECT_TRUE(start.reason.contains(c.reason)) << start.reason.toStdString();
        // The report is matched whole, built from the reason just returned, so words around the
        // system's text must reach the user too.
        EXPECT_EQ(launchFailureText(c.program, start.reason),
                  "Error launching Quake2\n\n" + c.program + "\n" + start.reason);
    }
}

// Declared in GameFolder.h; a test program links just one definition.
Platform gametest::testedPlatform() { return Platform::Posix; }
