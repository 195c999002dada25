// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zorvix::setup {

// Why a call failed: the system's error code and its own words for it.
struct Failure {
    unsigned long code = 0;
    std::string words;
};

// The file system calls the rules make, on paths in UTF-8: Windows' own
// (Disk_win.cpp), POSIX's for the plain tests (Disk_unix.cpp). Each call
// that fails says why in its Failure. A test puts a Disk of its own in
// between to fail a call as a full disk or a locked file would.
class Disk {
public:
    virtual ~Disk() = default;

    enum class Kind { None, File, Folder };

    // The path of a name of the record ('\' between folders) in a folder.
    virtual std::string join(const std::string& folder, std::string_view name) const = 0;
    virtual Kind kind(const std::string& path) = 0;
    virtual bool read(const std::string& path, std::string& bytes, Failure& why) = 0;
    virtual bool hash(const std::string& path, std::string& sha256, Failure& why) = 0;
    // A new file of these bytes, on the disk when it returns; never over one
    // that is there.
    virtual bool create(const std::string& path, std::string_view bytes, Failure& why) = 0;
    // A copy at a new name; never over a file that is there.
    virtual bool copy(const std::string& from, const std::string& to, Failure& why) = 0;
    // A file to a new name in the same folder; never over one that is there.
    virtual bool rename(const std::string& from, const std::string& to, Failure& why) = 0;
    // A file over another, in one step, written through.
    virtual bool replace(const std::string& from, const std::string& to, Failure& why) = 0;
    // True once the file is gone, or was not there.
    virtual bool remove(const std::string& path, Failure& why) = 0;
    virtual bool makeFolder(const std::string& path, Failure& why) = 0;
    // Only an empty folder goes; true once it is gone.
    virtual bool removeFolder(const std::string& path) = 0;
    // Whether the file could be replaced and removed now: opened for
    // writing and removal, as another program in use of it would refuse.
    virtual bool canChange(const std::string& path, Failure& why) = 0;
    // Whether a new file can be made in the folder.
    virtual bool canWriteIn(const std::string& folder, Failure& why) = 0;
    // Whether two paths name the same folder, however each is written
    // (another case, a short name, the \\?\ form, a trailing '\'): the
    // folders themselves are compared, not their names. False when either
    // is not there.
    virtual bool sameFolder(const std::string& a, const std::string& b) = 0;
};

std::unique_ptr<Disk> systemDisk();

} // namespace zorvix::setup
