// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Disk.h"

#include "Sha256.h"
#include "Wide_win.h"

#include <vector>

#include <windows.h>

namespace zorvix::setup {

namespace {

bool failed(Failure& why, DWORD code = GetLastError())
{
    why = {code, systemWords(code)};
    return false;
}

// The \\?\ form, which Windows takes literally: no name is changed, none is
// too long.
std::wstring literal(const std::string& path)
{
    const std::wstring wide = toWide(path);
    if (wide.starts_with(L"\\\\?\\"))
        return wide;
    std::vector<wchar_t> full(32768);
    const DWORD length = GetFullPathNameW(wide.c_str(), DWORD(full.size()), full.data(), nullptr);
    const std::wstring made = length > 0 && length < full.size() ? std::wstring(full.data(), length) : wide;
    if (made.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + made.substr(2);
    return L"\\\\?\\" + made;
}

class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle()
    {
        if (h_ != INVALID_HANDLE_VALUE)
            CloseHandle(h_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool ok() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return h_; }

private:
    HANDLE h_;
};

constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

class WindowsDisk final : public Disk {
public:
    std::string join(const std::string& folder, std::string_view name) const override
    {
        std::string path = folder;
        while (!path.empty() && (path.back() == '\\' || path.back() == '/'))
            path.pop_back();
        path += '\\';
        path += name;
        if (path.back() == '\\')
            path.pop_back();
        return path;
    }

    Kind kind(const std::string& path) override
    {
        const DWORD attributes = GetFileAttributesW(literal(path).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return Kind::None;
        return attributes & FILE_ATTRIBUTE_DIRECTORY ? Kind::Folder : Kind::File;
    }

    bool read(const std::string& path, std::string& bytes, Failure& why) override
    {
        bytes.clear();
        return eachPart(path, why, [&](const char* part, DWORD size) { bytes.append(part, size); });
    }

    bool hash(const std::string& path, std::string& sha256, Failure& why) override
    {
        Sha256 hash;
        if (!eachPart(path, why, [&](const char* part, DWORD size) { hash.add(part, size); }))
            return false;
        sha256 = hash.hex();
        return true;
    }

    bool create(const std::string& path, std::string_view bytes, Failure& why) override
    {
        Handle file(CreateFileW(literal(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
        if (!file.ok())
            return failed(why);
        while (!bytes.empty()) {
            DWORD written = 0;
            const DWORD part = bytes.size() > 1 << 20 ? 1 << 20 : DWORD(bytes.size());
            if (!WriteFile(file.get(), bytes.data(), part, &written, nullptr))
                return failed(why);
            bytes.remove_prefix(written);
        }
        return FlushFileBuffers(file.get()) || failed(why);
    }

    bool copy(const std::string& from, const std::string& to, Failure& why) override
    {
        return CopyFileExW(literal(from).c_str(), literal(to).c_str(), nullptr, nullptr, nullptr,
                           COPY_FILE_FAIL_IF_EXISTS)
            || failed(why);
    }

    bool rename(const std::string& from, const std::string& to, Failure& why) override
    {
        return MoveFileExW(literal(from).c_str(), literal(to).c_str(), MOVEFILE_WRITE_THROUGH) || failed(why);
    }

    bool replace(const std::string& from, const std::string& to, Failure& why) override
    {
        return MoveFileExW(literal(from).c_str(), literal(to).c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
            || failed(why);
    }

    bool remove(const std::string& path, Failure& why) override
    {
        const std::wstring name = literal(path);
        if (!DeleteFileW(name.c_str())) {
            const DWORD code = GetLastError();
            return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || failed(why, code);
        }
        // Removed when its last handle closes, which another program may
        // keep open: only a file that is gone is removed.
        return GetFileAttributesW(name.c_str()) == INVALID_FILE_ATTRIBUTES || failed(why, ERROR_SHARING_VIOLATION);
    }

    bool makeFolder(const std::string& path, Failure& why) override
    {
        return CreateDirectoryW(literal(path).c_str(), nullptr) || failed(why);
    }

    bool removeFolder(const std::string& path) override
    {
        const std::wstring name = literal(path);
        RemoveDirectoryW(name.c_str());
        return GetFileAttributesW(name.c_str()) == INVALID_FILE_ATTRIBUTES;
    }

    bool canChange(const std::string& path, Failure& why) override
    {
        Handle file(CreateFileW(literal(path).c_str(), GENERIC_WRITE | DELETE, shareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
        return file.ok() || failed(why);
    }

    bool canWriteIn(const std::string& folder, Failure& why) override
    {
        // A name of this run's own: one an earlier probe left, or another
        // program's, must not look like a folder that cannot be written.
        static unsigned probes = 0;
        const std::string name = "zorvix-launch-setup-" + std::to_string(GetCurrentProcessId()) + "-"
            + std::to_string(++probes) + ".tmp";
        Handle file(CreateFileW(literal(join(folder, name)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        return file.ok() || failed(why);
    }

    bool sameFolder(const std::string& a, const std::string& b) override
    {
        BY_HANDLE_FILE_INFORMATION first, second;
        return identity(a, first) && identity(b, second)
            && first.dwVolumeSerialNumber == second.dwVolumeSerialNumber
            && first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
    }

private:
    template <typename Take> bool eachPart(const std::string& path, Failure& why, Take take)
    {
        Handle file(CreateFileW(literal(path).c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        if (!file.ok())
            return failed(why);
        std::vector<char> buffer(1 << 20);
        for (;;) {
            DWORD got = 0;
            if (!ReadFile(file.get(), buffer.data(), DWORD(buffer.size()), &got, nullptr))
                return failed(why);
            if (got == 0)
                return true;
            take(buffer.data(), got);
        }
    }

    // A folder's volume and file index, which no spelling of its path
    // changes.
    static bool identity(const std::string& path, BY_HANDLE_FILE_INFORMATION& info)
    {
        Handle folder(CreateFileW(literal(path).c_str(), 0, shareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        return folder.ok() && GetFileInformationByHandle(folder.get(), &info)
            && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    }
};

} // namespace

std::unique_ptr<Disk> systemDisk() { return std::make_unique<WindowsDisk>(); }

} // namespace zorvix::setup
