// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "Disk.h"
#include "Names.h"
#include "Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvix::setup {

inline constexpr std::string_view recordName = "zorvix-launch-files.txt";
inline constexpr std::string_view uninstallerName = "zorvix-launch-uninstall.exe";
inline constexpr std::string_view launcherName = "zorvix-launch.exe";

// The exit codes of the installer and the uninstaller, and of the rules'
// program that decides for them.
enum Code : int {
    Done = 0,
    // Refused, or failed and undone: nothing was installed or removed.
    Refused = 2,
    // An uninstall that removed some of its files but not all: the record,
    // the uninstaller, the entry and the shortcut stay, to be run again.
    InPart = 3,
};

// What a step ends with: its code and what to tell the player, the reasons
// and names that the installer's own message frames.
struct Said {
    int code = Done;
    std::string text;
};

// The files of one release, as sha256sum lists them: made at build time from
// the zip's content.
struct Release {
    std::vector<FileLine> files;
    static Release parse(std::string_view text, std::vector<std::string>& errors);
};

struct Tables {
    Release release;
    NameTable names;
};

// Why a folder given to the installer cannot be used as it is written, or
// "" if it can: a full path, X:\... or \\server\share\..., with no quotes,
// no '/', no "." or ".." part, no character that Windows forbids in a name,
// no part that Windows would change (a dot or blank at its end).
std::string folderValueProblem(std::string_view value);

// The folder, checked on the disk too: its drive is there, and it is a
// folder or can be made one in a folder that is there.
Said usableFolder(Disk& disk, const std::string& value);

// Whether a file can be made in the folder, or where it is not there yet,
// in the folder it would be made in: the rights it needs.
bool canWriteInto(Disk& disk, const std::string& folder, Failure& why);

// Whether the folder holds the install of ours that an entry names by its
// id: a record with that id, or with no id given, an earlier release's plain
// list.
bool holdsInstall(Disk& disk, const std::string& folder, std::string_view id);

// The install into a folder, from the files the installer has unpacked into
// staging (the release's, and the uninstaller). check() decides, writing
// nothing; install() decides again, then writes the record first, the files
// under new names, and swaps them in; if anything fails it puts everything
// back as it was and says why.
Said checkInstall(Disk& disk, const std::string& folder, const Tables& tables);
Said install(Disk& disk, const std::string& folder, const std::string& staging, const Tables& tables,
             const std::string& version, const std::string& id);

// The shortcut the installer made, recorded by its SHA-256, which it says.
Said recordShortcut(Disk& disk, const std::string& folder, const std::string& shortcut);

struct Uninstall {
    std::string folder;
    // The uninstaller that runs, whose content its copy in the folder has.
    std::string self;
    // Run from the folder itself, where it cannot remove itself.
    bool inPlace = false;
    std::string shortcut;
    // The shortcut's SHA-256 as the entry records it, or "".
    std::string shortcutSha256;
};

// Removes every file that is ours by its content: the record's own, and the
// release's. A file changed since stays, and is named. Nothing is removed
// unless every file of ours can be.
Said uninstall(Disk& disk, const Uninstall& what, const Tables& tables);

} // namespace zorvix::setup
