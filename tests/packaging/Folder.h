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
