// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "AppFolder.h"

#include <gtest/gtest.h>

// Inputs that cannot be read as a message of the day, or only with effort.
class UnusualInput : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app.valid()); }
    AppFolder app;
};
