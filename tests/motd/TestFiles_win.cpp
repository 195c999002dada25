// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "TestFiles.h"

#include "MotdFileSystem_win.h"
#include "Windows1252.h"
#include "HeldFiles_win.h"

#include <windows.h>

// The tests run in Wine's default locale, whose code page this is.
QString eightBitText(QByteArrayView bytes) { return windows1252(bytes); }

QByteArray specialEntry(const QString& path)
{
    // A folder holds nothing but files, folders and links here; anything
    // else found is told by its attributes.
    const DWORD attributes = GetFileAttributesW(reinterpret_cast<const wchar_t*>(path.utf16()));
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return "<missing>";
    return "<special, attributes " + QByteArray::number(quint32(attributes), 16) + ">";
}

namespace {

// A network disk's late write error, which shows only at the flush.
constexpr DWORD lateWriteError = ERROR_NETNAME_DELETED;

BOOL WINAPI flushFails(HANDLE)
{
    SetLastError(lateWriteError);
    return FALSE;
}

} // namespace

FailingFlushes::FailingFlushes() { zorvix::motdfs::fileCalls().flush = flushFails; }

FailingFlushes::~FailingFlushes() { zorvix::motdfs::fileCalls() = {}; }

QString FailingFlushes::reason() { return systemErrorText(lateWriteError); }

bool addHardLink(const QString& path, const QString& other)
{
    return CreateHardLinkW(wide(other), wide(path), nullptr);
}
