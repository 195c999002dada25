// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "SystemError.h"

#include <windows.h>

#include <array>
#include <string>
#include <vector>

namespace zorvix {

SystemError SystemError::last() { return SystemError(GetLastError()); }

QString SystemError::text(const QStringList& inserts) const
{
    // FormatMessageW reads as many inserts as the message names, up to 99,
    // so every one of them points at a text, empty where none was given.
    std::vector<std::wstring> texts;
    texts.reserve(inserts.size());
    for (const QString& insert : inserts)
        texts.push_back(insert.toStdWString());
    static const wchar_t none[] = L"";
    std::array<DWORD_PTR, 99> arguments;
    arguments.fill(reinterpret_cast<DWORD_PTR>(none));
    for (size_t i = 0; i < texts.size() && i < arguments.size(); ++i)
        arguments[i] = reinterpret_cast<DWORD_PTR>(texts[i].c_str());

    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_ARGUMENT_ARRAY,
                                        nullptr, code_, 0, reinterpret_cast<wchar_t*>(&text), 0,
                                        reinterpret_cast<va_list*>(arguments.data()));
    const QString reason = length ? QString::fromWCharArray(text, int(length)).trimmed()
                                  : QStringLiteral("Error %1").arg(code_);
    LocalFree(text);
    return reason;
}

} // namespace zorvix
