// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "Setup.h"

#include <filesystem>
#include <map>
#include <string>

namespace zorvix::setup::test {

// Files by their names as the record writes them ('\' between folders) and
// their bytes.
using Files = std::map<std::string, std::string>;

// A Quake II folder: the game, its data, the message of the day and a
// game server's settings, and another program's plugins\.
extern const Files quake;
// A release's files: its launcher, Qt's DLLs (one of them larger than a
// copy's buffer), a plugin and a licence, in folders of their own.
extern const Files release;

// The files and every folder they lie in, as Folder::files() names them.
Files withFolders(const Files& files);

// A folder of its own under the system's temporary folder, removed at the
// end: a Quake II folder, and the files an installer unpacked beside it.
class Folder {
public:
    Folder();
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // The path, as the rules take it (UTF-8).
    std::string path() const;
    std::string path(const std::string& name) const;
    std::filesystem::path native(const std::string& name) const;

    void put(const std::string& name, const std::string& bytes) const;
    void put(const Files& files) const;
    std::string bytes(const std::string& name) const;
    bool has(const std::string& name) const;
    // Every file under the folder, and every folder (its name ending '\').
    Files files() const;

private:
    std::filesystem::path root_;
};

// A release as an installer ships it: its files, unpacked with the uninstaller into a staging folder,
// and its tables.
struct Shipped {
    Files files;
    Folder staging;
    Tables tables;

    // The names any release has written: these, and those given.
    explicit Shipped(const Files& files, const std::vector<std::string>& alsoReleased = {});
};

} // namespace zorvix::setup::test
