// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Loads as a Windows player meets them: a file that another program holds
// open, and the read-only attribute.
#include "LoadCases.h"
#include "Motd.h"
#include "UnusualInput.h"
#include "HeldFiles_win.h"

#include "QtPrinters.h"

using namespace zorvix;

namespace {

const MotdLoad shown{"Line 1", true, MotdMessage::None};
const MotdLoad noFile{{}, false, MotdMessage::NoFile};

// Only a program that lets no one read the file keeps the load out: a
// server that reads it, or an editor that has it open, does not.
TEST_F(UnusualInput, FileHeldOpenByAnotherProgramIsReadUnlessItSharesNoReading)
{
    ASSERT_TRUE(app.write("Line 1\r\n"));
    const struct {
        const char* holder;
        DWORD share;
        MotdLoad expected;
    } cases[] = {
        {"sharing nothing", 0, noFile},
        {"sharing reading", FILE_SHARE_READ, shown},
        {"sharing reading and writing", FILE_SHARE_READ | FILE_SHARE_WRITE, shown},
        {"sharing everything", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, shown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holder);
        HeldOpen other(app.file(AppFolder::motd), c.share);
        ASSERT_TRUE(other.held());
        EXPECT_EQ(loadMotd(app.path()), c.expected);
        other.release();
        EXPECT_EQ(app.read(), "Line 1\r\n");
    }
    // Let go of, it reads again.
    EXPECT_EQ(loadMotd(app.path()), shown);
}

TEST_F(UnusualInput, ReadOnlyFileIsRead)
{
    ASSERT_TRUE(app.write("Line 1\r\n"));
    ASSERT_TRUE(addAttributes(app.file(AppFolder::motd), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(loadMotd(app.path()), shown);
}

} // namespace
