// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Windows files as another program or the player leaves them: held open
// with some sharing or none, read-only, or with more than one name. For
// the tests that only Windows can stage.
#include <QString>

#include <windows.h>

inline const wchar_t* wide(const QString& path) { return reinterpret_cast<const wchar_t*>(path.utf16()); }

// The file opened for reading, as an editor or a running server opens it,
// allowing others only `share` (FILE_SHARE_READ, ...); closed at the end.
class HeldOpen {
public:
    HeldOpen(const QString& path, DWORD share)
        : handle_(CreateFileW(wide(path), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldOpen() { release(); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
    void release()
    {
        if (held())
            CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

inline DWORD attributesOf(const QString& path) { return GetFileAttributesW(wide(path)); }

inline bool addAttributes(const QString& path, DWORD added)
{
    const DWORD now = attributesOf(path);
    return now != INVALID_FILE_ATTRIBUTES && SetFileAttributesW(wide(path), (now & ~FILE_ATTRIBUTE_NORMAL) | added);
}

// The system's own words for an error, as a failure report should carry them.
inline QString systemErrorText(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const QString result = QString::fromWCharArray(text, int(length)).trimmed();
    LocalFree(text);
    return result;
}

// The system's words for an error whose message names one insert, %1, with
// `insert` in its place: what a report must say, put together another way.
inline QString systemErrorText(DWORD error, const QString& insert)
{
    return systemErrorText(error).replace(QStringLiteral("%1"), insert);
}
