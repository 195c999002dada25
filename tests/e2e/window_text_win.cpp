// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Prints, as UTF-8, what a message box of another program shows: the text
// of each of its static controls, then the caption of each button, each
// marked in front, T for a text, D for the default button and B for another
// button, and followed by a NUL. The box is the one shown window titled exactly as the
// argument. The installer's boxes are the system's own, which copy nothing
// on Ctrl+C under Wine, so the scenarios read them this way.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::wstring textOf(HWND window)
{
    std::wstring text(size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

void print(wchar_t mark, std::wstring text)
{
    text.insert(text.begin(), mark);
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fputc('\0', stdout);
}

struct Search {
    std::wstring title;
    std::vector<HWND> found;
};

BOOL CALLBACK topLevel(HWND window, LPARAM search)
{
    auto* s = reinterpret_cast<Search*>(search);
    if (IsWindowVisible(window) && textOf(window) == s->title)
        s->found.push_back(window);
    return TRUE;
}

BOOL CALLBACK child(HWND window, LPARAM texts)
{
    auto* t = reinterpret_cast<std::vector<std::wstring>*>(texts);
    const std::wstring kind = classOf(window);
    if (_wcsicmp(kind.c_str(), L"Static") == 0 && !textOf(window).empty())
        t[0].push_back(textOf(window));
    else if (_wcsicmp(kind.c_str(), L"Button") == 0)
        t[1].push_back(((GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? L"D" : L"B")
                       + textOf(window));
    return TRUE;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    std::wstring title(std::strlen(argv[1]) + 1, L'\0');
    const int length = MultiByteToWideChar(CP_ACP, 0, argv[1], -1, title.data(), int(title.size()));
    title.resize(length > 0 ? size_t(length) - 1 : 0);
    Search search{title, {}};
    EnumWindows(topLevel, reinterpret_cast<LPARAM>(&search));
    if (search.found.size() != 1)
        return 1;
    std::vector<std::wstring> texts[2];
    EnumChildWindows(search.found[0], child, reinterpret_cast<LPARAM>(texts));
    for (const auto& text : texts[0])
        print(L'T', text);
    for (const auto& text : texts[1])
        print(text[0], text.substr(1));
    return 0;
}
