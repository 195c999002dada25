// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Commands.h"

#include "Setup.h"

#include <exception>
#include <map>

namespace zorvix::setup {

namespace {

const std::map<std::string, std::size_t> argumentCounts = {
    {"folder", 1}, {"same", 2}, {"hash", 1}, {"writable", 1}, {"holds", 2}, {"check", 3}, {"install", 6}, {"shortcut", 2}, {"uninstall", 7},
};

bool loadTables(Disk& disk, const std::string& release, const std::string& names, Tables& tables, std::string& said)
{
    std::string bytes;
    Failure why;
    std::vector<std::string> errors;
    if (!disk.read(release, bytes, why)) {
        said = release + ":\r\n" + why.words;
        return false;
    }
    tables.release = Release::parse(bytes, errors);
    if (!disk.read(names, bytes, why)) {
        said = names + ":\r\n" + why.words;
        return false;
    }
    tables.names = NameTable::parse(bytes, errors);
    for (const FileLine& f : tables.release.files)
        if (!tables.names.has(f.name))
            errors.push_back(f.name);
    if (!errors.empty() || tables.release.files.empty()) {
        said = "The installer's own tables are damaged: " + (errors.empty() ? std::string("no files") : errors.front());
        return false;
    }
    return true;
}

int run(Disk& disk, const std::vector<std::string>& a, std::string& said)
{
    const std::string& command = a[0];
    Said s;
    Tables tables;
    if (command == "folder") {
        s = usableFolder(disk, a[1]);
    } else if (command == "same") {
        return disk.sameFolder(a[1], a[2]) ? 0 : 1;
    } else if (command == "hash") {
        Failure why;
        if (disk.kind(a[1]) != Disk::Kind::File || !disk.hash(a[1], said, why))
            return 1;
        return Done;
    } else if (command == "writable") {
        Failure why;
        return canWriteInto(disk, a[1], why) ? Done : 1;
    } else if (command == "holds") {
        return holdsInstall(disk, a[1], a[2] == "-" ? "" : a[2]) ? 0 : 1;
    } else if (command == "check") {
        if (!loadTables(disk, a[2], a[3], tables, said))
            return Refused;
        s = checkInstall(disk, a[1], tables);
    } else if (command == "install") {
        if (!loadTables(disk, a[3], a[4], tables, said))
            return Refused;
        s = install(disk, a[1], a[2], tables, a[5], a[6]);
    } else if (command == "shortcut") {
        s = recordShortcut(disk, a[1], a[2]);
    } else {
        if (!loadTables(disk, a[2], a[3], tables, said))
            return Refused;
        s = uninstall(disk, {a[1], a[4], a[5] == "in-place", a[6], a[7] == "-" ? "" : a[7]}, tables);
    }
    said = s.text;
    return s.code;
}

} // namespace

int runCommand(Disk& disk, const std::vector<std::string>& args, std::string& said)
{
    const auto count = args.empty() ? argumentCounts.end() : argumentCounts.find(args[0]);
    if (count == argumentCounts.end() || args.size() != count->second + 1) {
        said = "zorvix-launch-setup-rules: no such command, or not its arguments.";
        return Refused;
    }
    try {
        return run(disk, args, said);
    } catch (const std::exception& e) {
        said = e.what();
        return Refused;
    }
}

std::string utf16le(const std::string& utf8)
{
    std::string out;
    auto unit = [&](char32_t u) {
        out += char(u & 0xff);
        out += char(u >> 8);
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const int length = c < 0x80 ? 1 : c >> 5 == 6 ? 2 : c >> 4 == 14 ? 3 : c >> 3 == 30 ? 4 : 1;
        char32_t code = length == 1 ? c : c & (0x7f >> length);
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
        i += length;
        if (code >= 0x10000) {
            code -= 0x10000;
            unit(0xd800 + (code >> 10));
            unit(0xdc00 + (code & 0x3ff));
        } else {
            unit(code);
        }
    }
    return out;
}

} // namespace zorvix::setup
