// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvix::setup {

// What the installer wrote into the folder, in zorvix-launch-files.txt beside
// the launcher: UTF-8 without a BOM, CR LF line ends. A file written is a
// line as sha256sum writes it, "<64 lowercase hex digits>  <name>"; every
// other line begins with a character that is not a hex digit:
//   # Zorvix Launch <version>      what wrote it (a comment)
//   = installing | = installed     whether the install finished
//   ~ <id>                         the install's own, also in its entry
//   + <folder>\                    a folder the install made (".\": the folder itself)
//   ! <name>                       something stood at the name before the install,
//                                  kept as <name>.zl-old until it finished
//   @ <sha256>  <path>             the Start menu shortcut it made
// Today's release wrote a plain list instead: one name a line, a folder's
// ending with '\'.
struct FileLine {
    std::string sha256;
    std::string name;
    bool operator==(const FileLine&) const = default;
};

// The line of that name, as Windows compares names, or nullptr.
const FileLine* findFile(const std::vector<FileLine>& files, std::string_view name);

struct Record {
    std::string version;
    bool finished = true;
    std::string id;
    std::vector<std::string> folders;
    std::vector<std::string> before;
    std::vector<FileLine> files;
    std::optional<FileLine> shortcut;
    // A plain list of an earlier release: files named without their SHA-256.
    bool plainList = false;
    std::vector<std::string> plainNames;
    // Lines that could not be read: a part cut off, another's edit, a name
    // that is not plain. The rest is read all the same.
    std::vector<std::string> unread;

    bool operator==(const Record&) const = default;
    const FileLine* file(std::string_view name) const;
    bool stoodBefore(std::string_view name) const;
};

// Text in UTF-8, from UTF-8 with or without a BOM, or UTF-16 of either byte
// order with its BOM, or little-endian without one, as editors save it.
std::string decodeText(std::string_view bytes);

// Reads what it can of a record or of an earlier release's plain list.
Record parseRecord(std::string_view bytes);
std::string formatRecord(const Record& record);

// Whether text is 64 lowercase hex digits.
bool isSha256(std::string_view text);

// The name a file stands under while the install has not finished: the new
// one before it takes its place, the earlier one once it has given it up.
std::string newName(std::string_view name);
std::string oldName(std::string_view name);

} // namespace zorvix::setup
