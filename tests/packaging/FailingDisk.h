// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "Disk.h"

#include <string>

namespace zorvix::setup::test {

// The system's disk, but for the faults a test asks for: a disk that fills
// up halfway through a copy, a file that is locked when it is to be moved,
// and a run cut off from outside (a crash) at a given change.
class FailingDisk final : public Disk {
public:
    // Thrown at the change crashAt: nothing after it runs, as in a crash.
    struct Crash {};

    // The copy of this number (from 1) writes half of the file, then fails
    // as a full disk does.
    int fullAtCopy = 0;
    // Moving a file whose path ends so fails as a file in use does.
    std::string locked;
    // The change of this number (from 1) does not happen: the run stops.
    int crashAt = 0;
    // Removing a file whose path ends so fails as one that is denied.
    std::string undeletable;

    int copies = 0;
    int changes = 0;

    std::string join(const std::string& folder, std::string_view name) const override
    {
        return real_->join(folder, name);
    }
    Kind kind(const std::string& path) override { return real_->kind(path); }
    bool read(const std::string& path, std::string& bytes, Failure& why) override
    {
        return real_->read(path, bytes, why);
    }
    bool hash(const std::string& path, std::string& sha256, Failure& why) override
    {
        return real_->hash(path, sha256, why);
    }
    bool create(const std::string& path, std::string_view bytes, Failure& why) override
    {
        change();
        return real_->create(path, bytes, why);
    }
    bool copy(const std::string& from, const std::string& to, Failure& why) override
    {
        change();
        if (++copies == fullAtCopy) {
            std::string bytes;
            real_->read(from, bytes, why);
            real_->create(to, bytes.substr(0, bytes.size() / 2), why);
            why = {112, "There is not enough space on the disk."};
            return false;
        }
        return real_->copy(from, to, why);
    }
    bool rename(const std::string& from, const std::string& to, Failure& why) override
    {
        change();
        if (!locked.empty() && from.ends_with(locked)) {
            why = {32, "The process cannot access the file because it is being used by another process."};
            return false;
        }
        return real_->rename(from, to, why);
    }
    bool replace(const std::string& from, const std::string& to, Failure& why) override
    {
        change();
        return real_->replace(from, to, why);
    }
    bool remove(const std::string& path, Failure& why) override
    {
        change();
        if (!undeletable.empty() && path.ends_with(undeletable) && real_->kind(path) == Kind::File) {
            why = {5, "Access is denied."};
            return false;
        }
        return real_->remove(path, why);
    }
    bool makeFolder(const std::string& path, Failure& why) override
    {
        change();
        return real_->makeFolder(path, why);
    }
    bool removeFolder(const std::string& path) override
    {
        change();
        return real_->removeFolder(path);
    }
    bool canChange(const std::string& path, Failure& why) override { return real_->canChange(path, why); }
    bool canWriteIn(const std::string& folder, Failure& why) override { return real_->canWriteIn(folder, why); }
    bool sameFolder(const std::string& a, const std::string& b) override { return real_->sameFolder(a, b); }

private:
    void change()
    {
        if (++changes == crashAt)
            throw Crash();
    }

    std::unique_ptr<Disk> real_ = systemDisk();
};

} // namespace zorvix::setup::test
