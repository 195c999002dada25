// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Every test of a program built with this file (zorvix_no_cd_drives in
// tests/CMakeLists.txt) runs with no drive at all for the search for a
// Quake II CD, unless it lays out drives of its own: a tester's own CD, or
// Wine's drives, change no count. The system's drive calls are the Wine
// scenarios' (e2e.windows-cd-argument-limit).
#include "CdDrives_win.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class NoCdDrives : public testing::Environment {
public:
    void SetUp() override { standIn_ = std::make_unique<CdDrivesStandIn>(none_); }
    void TearDown() override { standIn_.reset(); }

private:
    FakeDrives none_;
    std::unique_ptr<CdDrivesStandIn> standIn_;
};

const testing::Environment* const noCdDrives = testing::AddGlobalTestEnvironment(new NoCdDrives);

} // namespace
