// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Disk.h"

#include "Sha256.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvix::setup {

namespace {

bool failed(Failure& why)
{
    why = {static_cast<unsigned long>(errno), std::strerror(errno)};
    return false;
}

class UnixDisk final : public Disk {
public:
    std::string join(const std::string& folder, std::string_view name) const override
    {
        std::string path = folder;
        if (path.empty() || path.back() != '/')
            path += '/';
        for (char c : name)
            path += c == '\\' ? '/' : c;
        if (path.size() > 1 && path.back() == '/')
            path.pop_back();
        return path;
    }

    Kind kind(const std::string& path) override
    {
        struct stat s;
        if (lstat(path.c_str(), &s) != 0)
            return Kind::None;
        return S_ISDIR(s.st_mode) ? Kind::Folder : Kind::File;
    }

    bool read(const std::string& path, std::string& bytes, Failure& why) override
    {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return failed(why);
        bytes.clear();
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                failed(why);
                close(fd);
                return false;
            }
            if (n == 0)
                break;
            bytes.append(buffer, std::size_t(n));
        }
        close(fd);
        return true;
    }

    bool hash(const std::string& path, std::string& sha256, Failure& why) override
    {
        std::string bytes;
        if (!read(path, bytes, why))
            return false;
        sha256 = Sha256::of(bytes);
        return true;
    }

    bool create(const std::string& path, std::string_view bytes, Failure& why) override
    {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            return failed(why);
        while (!bytes.empty()) {
            const ssize_t n = write(fd, bytes.data(), bytes.size());
            if (n < 0) {
                failed(why);
                close(fd);
                return false;
            }
            bytes.remove_prefix(std::size_t(n));
        }
        if (fsync(fd) != 0) {
            failed(why);
            close(fd);
            return false;
        }
        return close(fd) == 0 || failed(why);
    }

    bool copy(const std::string& from, const std::string& to, Failure& why) override
    {
        std::string bytes;
        return read(from, bytes, why) && create(to, bytes, why);
    }

    bool rename(const std::string& from, const std::string& to, Failure& why) override
    {
        // link() refuses a name that is there, as rename() would not.
        if (link(from.c_str(), to.c_str()) != 0)
            return failed(why);
        return unlink(from.c_str()) == 0 || failed(why);
    }

    bool replace(const std::string& from, const std::string& to, Failure& why) override
    {
        return ::rename(from.c_str(), to.c_str()) == 0 || failed(why);
    }

    bool remove(const std::string& path, Failure& why) override
    {
        return unlink(path.c_str()) == 0 || errno == ENOENT || failed(why);
    }

    bool makeFolder(const std::string& path, Failure& why) override
    {
        return mkdir(path.c_str(), 0755) == 0 || failed(why);
    }

    bool removeFolder(const std::string& path) override { return rmdir(path.c_str()) == 0 || errno == ENOENT; }

    bool canChange(const std::string& path, Failure& why) override
    {
        const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return failed(why);
        close(fd);
        const std::size_t slash = path.rfind('/');
        return access(slash == 0 ? "/" : path.substr(0, slash).c_str(), W_OK) == 0 || failed(why);
    }

    bool canWriteIn(const std::string& folder, Failure& why) override
    {
        if (kind(folder) != Kind::Folder) {
            errno = ENOTDIR;
            return failed(why);
        }
        return access(folder.c_str(), W_OK) == 0 || failed(why);
    }

    bool sameFolder(const std::string& a, const std::string& b) override
    {
        struct stat sa, sb;
        return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && S_ISDIR(sa.st_mode)
            && S_ISDIR(sb.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    }
};

} // namespace

std::unique_ptr<Disk> systemDisk() { return std::make_unique<UnixDisk>(); }

} // namespace zorvix::setup
