// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zorvix::setup {

// A name relative to the Quake II folder, as the record writes it: folders
// joined by '\'; a folder's own name ends with '\'.
//
// Whether the installer may write a file of this name and the uninstaller
// remove it again, literally: ASCII letters, digits, '.', '-', '_' and
// blanks inside a part, '\' between parts; no wildcard, no part that Windows
// would change or take for a device (a dot or blank at its end, "CON",
// "nul.txt"), nothing outside the folder. A folder's name ends with '\'.
bool isPlainName(std::string_view name);

// The name as Windows compares it: these names are ASCII, whose case it
// ignores.
std::string folded(std::string_view name);

// The folders a name lies in, outermost first: "a\b\c" gives "a\", "a\b\".
std::vector<std::string> foldersOf(std::string_view name);

// The names of every file that any release has written
// (packaging/released-names.txt), which bound what an upgrade or the take-over
// of an extracted zip acts on.
class NameTable {
public:
    // One name a line; blank lines and lines that begin with '#' say
    // nothing. Each name that is not plain goes to errors.
    static NameTable parse(std::string_view text, std::vector<std::string>& errors);

    bool has(std::string_view name) const { return names_.count(folded(name)) != 0; }
    // A folder that holds one of the names.
    bool hasFolder(std::string_view folder) const { return folders_.count(folded(folder)) != 0; }
    void add(std::string_view name);

private:
    std::set<std::string> names_;
    std::set<std::string> folders_;
};

} // namespace zorvix::setup
