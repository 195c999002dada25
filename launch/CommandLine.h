// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "LaunchOptions.h"

#include <QString>

#include <variant>

namespace zorvix {

// A dedicated server was asked for without a map to run.
struct MapMissing {
    bool operator==(const MapMissing&) const = default;
};

using CommandLineResult = std::variant<QString, MapMissing>;

// The Quake II command line for the options: the game path, the game folder,
// then the option arguments. Reads values only, never an enabled flag.
CommandLineResult BuildCommandLine(const LaunchOptions& options, const QString& gamePath);

// The number at the start of a text, written back as decimal text; "0" when
// the text does not start with a number. Blanks are skipped wherever they
// stand, so "2 0" reads as 20.
QString NumberText(const QString& text);

} // namespace zorvix
