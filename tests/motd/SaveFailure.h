// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Ways a save can fail, each of which must leave every byte as it was: the
// cases every platform can stage are in SaveTest.cpp, the others in a file
// of their platform's own.
#include "AppFolder.h"
#include "Motd.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

// A message that every case's folder starts with, where it has one.
inline const QByteArray oldMessage = "Old message\r\nkeep me\r\n";

// The save in this process; nothing when it cannot be made as the case asks.
using SaveRun = std::function<std::optional<zorvix::MotdSave>(const QString& folder, const QString& text)>;
inline std::optional<zorvix::MotdSave> savedHere(const QString& folder, const QString& text)
{
    return zorvix::saveMotd(folder, text);
}

struct SaveFailure {
    const char* name;
    std::function<bool(AppFolder&)> arrange;
    QString text;
    QString named;           // what the reason must name, if anything in particular
    SaveRun save = savedHere; // who saves, under which restrictions
};

inline void PrintTo(const SaveFailure& c, std::ostream* os) { *os << c.name; }

class FailedSave : public testing::TestWithParam<SaveFailure> {};
