// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Names.h"

#include <algorithm>
#include <array>

namespace zorvix::setup {

namespace {

bool plainCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-'
        || c == '_' || c == ' ';
}

// Windows opens a device for these, whatever extension follows.
bool isDevice(std::string_view part)
{
    const std::string stem = folded(part.substr(0, part.find('.')));
    static const std::array<std::string_view, 6> plain = {"con", "prn", "aux", "nul", "conin$", "conout$"};
    if (std::find(plain.begin(), plain.end(), stem) != plain.end())
        return true;
    return stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) && stem[3] >= '0'
        && stem[3] <= '9';
}

bool plainPart(std::string_view part)
{
    if (part.empty() || part.front() == ' ' || part.back() == ' ' || part.back() == '.')
        return false;
    if (!std::all_of(part.begin(), part.end(), plainCharacter))
        return false;
    return !isDevice(part);
}

} // namespace

bool isPlainName(std::string_view name)
{
    if (name.empty() || name.size() > 200)
        return false;
    if (name.back() == '\\')
        name.remove_suffix(1);
    for (;;) {
        const std::size_t cut = name.find('\\');
        if (!plainPart(name.substr(0, cut)))
            return false;
        if (cut == std::string_view::npos)
            return true;
        name.remove_prefix(cut + 1);
    }
}

std::string folded(std::string_view name)
{
    std::string f(name);
    for (char& c : f)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return f;
}

std::vector<std::string> foldersOf(std::string_view name)
{
    std::vector<std::string> folders;
    if (!name.empty() && name.back() == '\\')
        name.remove_suffix(1);
    for (std::size_t cut = name.find('\\'); cut != std::string_view::npos; cut = name.find('\\', cut + 1))
        folders.emplace_back(name.substr(0, cut + 1));
    return folders;
}

NameTable NameTable::parse(std::string_view text, std::vector<std::string>& errors)
{
    NameTable table;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        if (isPlainName(line) && line.back() != '\\')
            table.add(line);
        else
            errors.emplace_back(line);
    }
    return table;
}

void NameTable::add(std::string_view name)
{
    names_.insert(folded(name));
    for (const std::string& folder : foldersOf(name))
        folders_.insert(folded(folder));
}

} // namespace zorvix::setup
