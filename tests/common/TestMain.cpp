// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Runs the tests that need no window; a Qt warning fails the test that
// caused it.
#include "QtWarningsFail.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    failTestsOnQtWarnings();
    return RUN_ALL_TESTS();
}
