// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The argument count off Windows: the game is given the words at the
// line's blanks, so a character above 127 in a value adds none.
#include "ArgumentLimit.h"

using namespace zorvix;

TEST_F(ArgumentLimit, AnAccentInAValueAddsNoArgumentAndStartsAt48)
{
    const QStringList name =
        plainWords(26) << QString::fromUtf16(u"Caf\u00e9_1") << QString::fromUtf16(u"Caf\u00e9_2");
    const QStringList arguments = serverNamedByPaste(name);
    ASSERT_EQ(arguments.size(), 48);
    launchStartingAtOnce(arguments);
    EXPECT_EQ(lblThing(), shownLine(arguments));
}
