// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Setup.h"

#include <algorithm>

namespace zorvix::setup {

namespace {

constexpr std::string_view crlf = "\r\n";

// Names one a line, as many as the installer's message has room for: NSIS
// holds a text of at most 1024 characters, its own words among them.
std::string lines(const std::vector<std::string>& names)
{
    constexpr std::size_t room = 420;
    std::string text;
    std::size_t shown = 0;
    for (; shown < names.size() && text.size() + names[shown].size() + 2 <= room; ++shown)
        text += std::string(crlf) + names[shown];
    if (shown < names.size())
        text += std::string(crlf) + "(and " + std::to_string(names.size() - shown) + " more)";
    return text;
}

std::string reason(const std::string& path, const Failure& why) { return path + ":" + std::string(crlf) + why.words; }

Said refused(std::string text) { return {Refused, std::move(text)}; }

std::size_t depth(std::string_view folder) { return std::count(folder.begin(), folder.end(), '\\'); }

// The record's folders, deepest first, the folder itself last.
std::vector<std::string> deepestFirst(std::vector<std::string> folders)
{
    std::stable_sort(folders.begin(), folders.end(), [](const std::string& a, const std::string& b) {
        const bool aTop = a == ".\\", bTop = b == ".\\";
        if (aTop != bTop)
            return bTop;
        return depth(a) > depth(b);
    });
    return folders;
}

bool contains(const std::vector<std::string>& names, std::string_view name)
{
    const std::string f = folded(name);
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return folded(n) == f; });
}

bool sameContent(Disk& disk, const std::string& path, std::string_view sha256)
{
    std::string found;
    Failure why;
    return disk.kind(path) == Disk::Kind::File && disk.hash(path, found, why) && found == sha256;
}

struct Place {
    Disk& disk;
    const std::string& folder;
    std::string path(std::string_view name) const { return name == ".\\" ? folder : disk.join(folder, name); }
    std::string record() const { return path(recordName); }
};

// A name the rules may remove as an earlier install's: one any release has
// written, or such a file under the name it had during an install.
bool releasedName(const NameTable& names, std::string_view name)
{
    for (const std::string& suffix : {oldName(""), newName("")})
        if (name.size() > suffix.size() && folded(name.substr(name.size() - suffix.size())) == suffix)
            return names.has(name.substr(0, name.size() - suffix.size()));
    return names.has(name);
}

// Puts the folder back as it was before an install that did not finish, by
// its record: each new file goes, each that stood before comes back from its
// old name, the folders made go when empty, and the earlier record comes
// back. Says what could not be put back. Acts on the names any release has
// written alone.
std::vector<std::string> undo(const Place& at, const Record& r, const std::vector<std::string>& folders,
                              const NameTable& names)
{
    Disk& disk = at.disk;
    std::vector<std::string> stayed;
    Failure why;
    for (auto f = r.files.rbegin(); f != r.files.rend(); ++f) {
        // A record may be damaged or edited: only names a release writes.
        if (!releasedName(names, f->name))
            continue;
        const std::string path = at.path(f->name), old = at.path(oldName(f->name));
        if (r.stoodBefore(f->name)) {
            if (disk.kind(old) == Disk::Kind::File
                && ((disk.kind(path) == Disk::Kind::File && !disk.remove(path, why)) || !disk.rename(old, path, why)))
                stayed.push_back(reason(path, why));
        } else if (sameContent(disk, path, f->sha256) && !disk.remove(path, why)) {
            stayed.push_back(reason(path, why));
        }
        if (!disk.remove(at.path(newName(f->name)), why))
            stayed.push_back(reason(at.path(newName(f->name)), why));
    }
    for (const std::string& folder : deepestFirst(folders))
        if (folder == ".\\" || names.hasFolder(folder))
            disk.removeFolder(at.path(folder));
    const std::string record = at.record(), earlier = oldName(record);
    disk.remove(newName(record), why);
    if (disk.kind(earlier) == Disk::Kind::File ? !disk.replace(earlier, record, why) : !disk.remove(record, why))
        stayed.push_back(reason(record, why));
    return stayed;
}

// What an earlier install left in the folder.
struct Earlier {
    bool record = false; // a record or a plain list, read as far as it can be
    bool launcher = false;
    Record r;
};

bool readRecord(const Place& at, Record& r, bool& found, Failure& why)
{
    found = at.disk.kind(at.record()) == Disk::Kind::File;
    if (!found)
        return true;
    std::string bytes;
    if (!at.disk.read(at.record(), bytes, why))
        return false;
    r = parseRecord(bytes);
    return true;
}

// Finishes what an install cut off from outside left: it is undone, which
// brings back the record from before it.
bool settle(const Place& at, const NameTable& names, Earlier& e, std::string& problem)
{
    Failure why;
    // The record's own names while it changes: the next one before it takes
    // its place, the earlier one while the install runs.
    const std::string record = at.record(), aside = oldName(record);
    at.disk.remove(newName(record), why);
    if (at.disk.kind(record) == Disk::Kind::None && at.disk.kind(aside) == Disk::Kind::File
        && !at.disk.rename(aside, record, why)) {
        problem = reason(aside, why);
        return false;
    }
    if (!readRecord(at, e.r, e.record, why)) {
        problem = reason(at.record(), why);
        return false;
    }
    if (e.record && !e.r.plainList && !e.r.finished) {
        const std::vector<std::string> stayed = undo(at, e.r, e.r.folders, names);
        if (!stayed.empty()) {
            problem = stayed.front();
            return false;
        }
        e = {};
        if (!readRecord(at, e.r, e.record, why)) {
            problem = reason(at.record(), why);
            return false;
        }
    }
    // What an install that finished had still to remove: the earlier
    // record, and the earlier files its record names under their old names.
    if (e.record && at.disk.kind(aside) == Disk::Kind::File && !at.disk.remove(aside, why)) {
        problem = reason(aside, why);
        return false;
    }
    for (const FileLine& l : e.r.files)
        if (l.name.ends_with(oldName("")) && releasedName(names, l.name) && sameContent(at.disk, at.path(l.name), l.sha256)
            && !at.disk.remove(at.path(l.name), why)) {
            problem = reason(at.path(l.name), why);
            return false;
        }
    e.launcher = at.disk.kind(at.path(launcherName)) == Disk::Kind::File;
    return true;
}

// The plan of an install: what it writes over, what of the earlier install
// it removes, which folders it makes.
struct Plan {
    std::vector<std::string> others;  // files of others at names it would write
    std::vector<std::string> replaced;
    std::vector<FileLine> earlierOnly; // ours, which this release does not write
    std::vector<std::string> make;     // folders, outermost first
    std::vector<std::string> kept;     // the earlier install's folders, still ours
    std::vector<std::string> writeIn;  // folders there already that get a new file
};

Plan plan(const Place& at, const Earlier& e, const std::vector<FileLine>& files, const NameTable& names)
{
    Disk& disk = at.disk;
    Plan p;
    Failure why;
    // An install of ours, or an extracted zip's launcher: the files at the
    // names any release has written are ours.
    const bool ourInstall = e.record || e.launcher;
    for (const FileLine& f : files) {
        for (const std::string& folder : foldersOf(f.name)) {
            const Disk::Kind kind = disk.kind(at.path(folder));
            if (kind == Disk::Kind::None && !contains(p.make, folder))
                p.make.push_back(folder);
            else if (kind == Disk::Kind::File && !contains(p.others, folder))
                p.others.push_back(folder.substr(0, folder.size() - 1));
        }
        const std::vector<std::string> up = foldersOf(f.name);
        const std::string parent = up.empty() ? ".\\" : up.back();
        if (!contains(p.make, parent) && !contains(p.writeIn, parent))
            p.writeIn.push_back(parent);
        const std::string path = at.path(f.name);
        switch (disk.kind(path)) {
        case Disk::Kind::None:
            break;
        case Disk::Kind::Folder:
            p.others.push_back(f.name);
            break;
        case Disk::Kind::File: {
            const FileLine* recorded = e.r.file(f.name);
            std::string found;
            const bool hashed = disk.hash(path, found, why);
            const bool ours = (ourInstall && names.has(f.name)) || (hashed && found == f.sha256)
                || (recorded && hashed && found == recorded->sha256);
            (ours ? p.replaced : p.others).push_back(f.name);
            break;
        }
        }
    }
    auto written = [&](std::string_view name) { return findFile(files, name) != nullptr; };
    for (const FileLine& l : e.r.files)
        if (!written(l.name) && releasedName(names, l.name) && sameContent(disk, at.path(l.name), l.sha256))
            p.earlierOnly.push_back(l);
    // An earlier release's plain list: its files by their names, as it
    // removed them itself, bounded by the names any release has written.
    for (const std::string& name : e.r.plainNames) {
        std::string found;
        if (!written(name) && names.has(name) && disk.kind(at.path(name)) == Disk::Kind::File
            && disk.hash(at.path(name), found, why))
            p.earlierOnly.push_back({found, name});
    }
    for (const std::string& folder : e.r.folders)
        if ((folder == ".\\" || names.hasFolder(folder)) && disk.kind(at.path(folder)) == Disk::Kind::Folder)
            p.kept.push_back(folder);
    // An extracted zip made the folders of its files; so did the install
    // whose record lost some of its lines.
    if ((e.launcher && !e.record) || !e.r.unread.empty())
        for (const FileLine& f : files)
            for (const std::string& folder : foldersOf(f.name))
                if (!contains(p.make, folder) && !contains(p.kept, folder)
                    && disk.kind(at.path(folder)) == Disk::Kind::Folder)
                    p.kept.push_back(folder);
    return p;
}

Said decide(const Place& at, const Plan& p)
{
    Disk& disk = at.disk;
    Failure why;
    if (!p.others.empty())
        return refused("These files of the same names as its own are there already, and no earlier install of "
                       "Zorvix Launch wrote them. They may be another program's, which the install would replace."
                       + lines(p.others));
    for (const std::string& folder : p.writeIn)
        if (!disk.canWriteIn(at.path(folder), why))
            return refused(reason(at.path(folder), why));
    for (const std::string& name : p.replaced)
        if (!disk.canChange(at.path(name), why))
            return refused(reason(at.path(name), why));
    for (const FileLine& l : p.earlierOnly)
        if (!disk.canChange(at.path(l.name), why))
            return refused(reason(at.path(l.name), why));
    return {};
}

Said folderFirst(Disk& disk, const std::string& folder)
{
    if (disk.kind(folder) == Disk::Kind::File)
        return refused(folder + " is a file, not a folder. Give the folder that holds quake2.exe.");
    return {};
}

} // namespace

Release Release::parse(std::string_view text, std::vector<std::string>& errors)
{
    Release release;
    const Record r = parseRecord(text);
    release.files = r.files;
    errors = r.unread;
    for (const std::string& name : r.plainNames)
        errors.push_back(name);
    return release;
}

std::string folderValueProblem(std::string_view value)
{
    if (value.empty())
        return "No folder was given.";
    if (value.find('"') != std::string_view::npos)
        return "The folder is written in quotes; give it without them.";
    if (value.find('/') != std::string_view::npos)
        return "The folder is written with \"/\"; Windows writes \"\\\" between folders.";
    std::string_view rest;
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (value.size() >= 3 && letter(value[0]) && value.substr(1, 2) == ":\\") {
        rest = value.substr(3);
    } else if (value.starts_with("\\\\") && !value.starts_with("\\\\?\\") && !value.starts_with("\\\\.\\")) {
        rest = value.substr(2);
        const std::size_t server = rest.find('\\');
        if (server == 0 || server == std::string_view::npos || server + 1 == rest.size())
            return "The folder is not a full path, such as C:\\Games\\Quake 2.";
        rest.remove_prefix(server + 1);
    } else {
        return "The folder is not a full path, such as C:\\Games\\Quake 2.";
    }
    while (!rest.empty() && rest.back() == '\\')
        rest.remove_suffix(1);
    while (!rest.empty()) {
        const std::size_t cut = rest.find('\\');
        const std::string_view part = rest.substr(0, cut);
        if (part.empty() || part == "." || part == "..")
            return "The folder is not a full path, such as C:\\Games\\Quake 2.";
        for (unsigned char c : part)
            if (c < 32 || std::string_view("<>:|?*").find(char(c)) != std::string_view::npos)
                return "The folder's name holds a character that Windows does not allow in one.";
        if (part.back() == '.' || part.back() == ' ' || part.front() == ' ')
            return "A name in the folder begins with a blank or ends with a dot or a blank, which Windows drops.";
        rest.remove_prefix(cut == std::string_view::npos ? rest.size() : cut + 1);
    }
    return {};
}

Said usableFolder(Disk& disk, const std::string& value)
{
    if (const std::string problem = folderValueProblem(value); !problem.empty())
        return refused(value + ":" + std::string(crlf) + problem);
    // The drive's root: X:\ or \\server\share\.
    std::size_t rootEnd = 3;
    if (value.starts_with("\\\\")) {
        const std::size_t share = value.find('\\', value.find('\\', 2) + 1);
        rootEnd = share == std::string::npos ? value.size() : share + 1;
    }
    const std::string root = value.substr(0, rootEnd);
    if (disk.kind(root) != Disk::Kind::Folder)
        return refused(value + ":" + std::string(crlf) + "There is no drive " + root + ".");
    if (Said s = folderFirst(disk, value); s.code != Done)
        return s;
    if (disk.kind(value) == Disk::Kind::None) {
        std::string parent = value;
        while (!parent.empty() && parent.back() == '\\')
            parent.pop_back();
        parent = parent.substr(0, parent.rfind('\\') + 1);
        if (parent.size() > root.size() && disk.kind(parent) != Disk::Kind::Folder)
            return refused(value + ":" + std::string(crlf) + "Neither the folder nor the one it would be made in is "
                                                             "there.");
    }
    return {};
}

bool canWriteInto(Disk& disk, const std::string& folder, Failure& why)
{
    std::string at = folder;
    while (disk.kind(at) == Disk::Kind::None) {
        while (at.size() > 1 && (at.back() == '\\' || at.back() == '/'))
            at.pop_back();
        const std::size_t cut = at.find_last_of("\\/");
        if (cut == std::string::npos)
            break;
        const char separator = at[cut];
        at.resize(cut);
        // A root keeps its separator: "/", "C:\\".
        if (at.empty() || at.back() == ':')
            at += separator;
    }
    return disk.canWriteIn(at, why);
}

bool holdsInstall(Disk& disk, const std::string& folder, std::string_view id)
{
    const Place at{disk, folder};
    Record r;
    bool found = false;
    Failure why;
    if (!readRecord(at, r, found, why) || !found)
        return false;
    return id.empty() ? r.plainList : r.id == id;
}

Said checkInstall(Disk& disk, const std::string& folder, const Tables& tables)
{
    if (Said s = folderFirst(disk, folder); s.code != Done || disk.kind(folder) == Disk::Kind::None)
        return s;
    const Place at{disk, folder};
    Earlier e;
    Failure why;
    if (!readRecord(at, e.r, e.record, why))
        return refused(reason(at.record(), why));
    e.launcher = disk.kind(at.path(launcherName)) == Disk::Kind::File;
    // The uninstaller is written too; its content is known once it is
    // unpacked, and no other program's file of its name has it.
    std::vector<FileLine> files = tables.release.files;
    files.push_back({std::string(64, '0'), std::string(uninstallerName)});
    return decide(at, plan(at, e, files, tables.names));
}

Said install(Disk& disk, const std::string& folder, const std::string& staging, const Tables& tables,
             const std::string& version, const std::string& id)
{
    if (Said s = folderFirst(disk, folder); s.code != Done)
        return s;
    const Place at{disk, folder};
    Failure why;
    const bool madeTop = disk.kind(folder) == Disk::Kind::None;
    Earlier e;
    if (!madeTop) {
        std::string problem;
        if (!settle(at, tables.names, e, problem))
            return refused("An earlier install that did not finish could not be undone." + std::string(crlf)
                           + std::string(crlf) + problem);
    }

    // What it writes: the release's files, checked against the table as
    // they were unpacked, and the uninstaller.
    std::vector<FileLine> files = tables.release.files;
    std::string sha;
    const std::string uninstaller = disk.join(staging, uninstallerName);
    if (!disk.hash(uninstaller, sha, why))
        return refused(reason(uninstaller, why));
    files.push_back({sha, std::string(uninstallerName)});

    const Plan p = plan(at, e, files, tables.names);
    if (!madeTop)
        if (Said s = decide(at, p); s.code != Done)
            return s;

    Record r;
    r.version = version;
    r.finished = false;
    r.id = id;
    r.folders = p.kept;
    if (madeTop && !contains(r.folders, ".\\"))
        r.folders.insert(r.folders.begin(), ".\\");
    for (const std::string& folder : p.make)
        if (!contains(r.folders, folder))
            r.folders.push_back(folder);
    r.before = p.replaced;
    r.files = files;
    r.shortcut = e.r.shortcut;

    // Everything from here on is undone if a step fails.
    std::vector<std::string> made;
    bool asideRecord = false;
    auto fail = [&](const std::string& path) {
        Record undoing = r;
        // Only what this run has done is undone: the earlier record aside
        // comes back, the files named in it stay.
        std::vector<std::string> stayed = undo(at, undoing, made, tables.names);
        if (madeTop)
            disk.removeFolder(folder);
        std::string text = reason(path, why);
        if (!stayed.empty())
            text += std::string(crlf) + std::string(crlf) + "These could not be put back as they were:" + lines(stayed);
        return refused(text);
    };

    if (madeTop) {
        if (!disk.makeFolder(folder, why))
            return refused(reason(folder, why));
    }
    if (disk.kind(at.record()) == Disk::Kind::File) {
        if (!disk.rename(at.record(), oldName(at.record()), why))
            return refused(reason(at.record(), why));
        asideRecord = true;
    }
    if (!disk.create(at.record(), formatRecord(r), why)) {
        const std::string record = at.record();
        Failure written = why;
        disk.remove(record, why);
        if (asideRecord)
            disk.rename(oldName(record), record, why);
        if (madeTop)
            disk.removeFolder(folder);
        return refused(reason(record, written));
    }
    for (const std::string& name : p.make) {
        if (!disk.makeFolder(at.path(name), why))
            return fail(at.path(name));
        made.push_back(name);
    }
    for (const FileLine& f : files) {
        const std::string from = disk.join(staging, f.name), to = at.path(newName(f.name));
        std::string copied;
        if (!disk.copy(from, to, why))
            return fail(to);
        if (!disk.hash(to, copied, why))
            return fail(to);
        if (copied != f.sha256) {
            why = {0, "The file as written is not the installer's: it was cut short or changed."};
            return fail(to);
        }
    }
    for (const FileLine& f : files) {
        const std::string path = at.path(f.name);
        if (r.stoodBefore(f.name) && !disk.rename(path, at.path(oldName(f.name)), why))
            return fail(path);
        if (!disk.rename(at.path(newName(f.name)), path, why))
            return fail(path);
    }
    // The install holds from here on: the record says so, and names each
    // earlier file until it is gone.
    r.finished = true;
    std::vector<FileLine> aside;
    for (const std::string& name : p.replaced) {
        std::string old;
        if (disk.hash(at.path(oldName(name)), old, why))
            aside.push_back({old, oldName(name)});
    }
    auto writeRecord = [&](const Record& what) {
        const std::string next = newName(at.record());
        disk.remove(next, why);
        return disk.create(next, formatRecord(what), why) && disk.replace(next, at.record(), why);
    };
    Record holding = r;
    holding.files.insert(holding.files.end(), aside.begin(), aside.end());
    holding.files.insert(holding.files.end(), p.earlierOnly.begin(), p.earlierOnly.end());
    if (!writeRecord(holding))
        return fail(at.record());
    disk.remove(oldName(at.record()), why);

    // What is left of the earlier install: a file that cannot go stays
    // recorded, for the uninstall to remove.
    for (const FileLine& l : aside)
        if (!disk.remove(at.path(l.name), why))
            r.files.push_back(l);
    for (const FileLine& l : p.earlierOnly)
        if (!disk.remove(at.path(l.name), why))
            r.files.push_back(l);
    std::vector<std::string> needed;
    for (const FileLine& f : files)
        for (const std::string& folder : foldersOf(f.name))
            needed.push_back(folder);
    for (const std::string& folder : deepestFirst(p.kept))
        if (folder != ".\\" && !contains(needed, folder) && disk.removeFolder(at.path(folder)))
            r.folders.erase(std::find(r.folders.begin(), r.folders.end(), folder));
    if (!writeRecord(r))
        return {Done, "The record of the install could not be brought up to date; it still names the earlier "
                      "version's files."
                          + std::string(crlf) + reason(at.record(), why)};
    return {};
}

Said recordShortcut(Disk& disk, const std::string& folder, const std::string& shortcut)
{
    const Place at{disk, folder};
    Record r;
    bool found = false;
    Failure why;
    std::string sha;
    if (!disk.hash(shortcut, sha, why))
        return refused(reason(shortcut, why));
    if (!readRecord(at, r, found, why) || !found)
        return refused(reason(at.record(), why));
    r.shortcut = FileLine{sha, shortcut};
    const std::string next = newName(at.record());
    disk.remove(next, why);
    if (!disk.create(next, formatRecord(r), why) || !disk.replace(next, at.record(), why))
        return refused(reason(at.record(), why));
    return {Done, sha};
}

Said uninstall(Disk& disk, const Uninstall& what, const Tables& tables)
{
    const Place at{disk, what.folder};
    Failure why;
    Earlier e;
    std::string problem;
    if (!settle(at, tables.names, e, problem))
        return refused(problem);
    const Record& r = e.r;

    // Ours: what the record names with the content it recorded, and what
    // has this release's content; the uninstaller by its own.
    std::vector<std::string> ours, changed;
    auto take = [&](const std::string& name) {
        if (!contains(ours, name))
            ours.push_back(name);
    };
    std::vector<std::string> notOurs;
    for (const FileLine& l : r.files) {
        if (!releasedName(tables.names, l.name)) {
            notOurs.push_back(l.name);
            continue;
        }
        if (folded(l.name) == folded(uninstallerName))
            continue;
        if (sameContent(disk, at.path(l.name), l.sha256))
            take(l.name);
        else if (disk.kind(at.path(l.name)) == Disk::Kind::File)
            changed.push_back(l.name);
    }
    for (const FileLine& f : tables.release.files)
        if (sameContent(disk, at.path(f.name), f.sha256)) {
            take(f.name);
            changed.erase(std::remove_if(changed.begin(), changed.end(),
                                         [&](const std::string& c) { return folded(c) == folded(f.name); }),
                          changed.end());
        }
    const std::string uninstaller = at.path(uninstallerName);
    std::string self;
    const bool removeSelf = !what.inPlace && disk.hash(what.self, self, why) && sameContent(disk, uninstaller, self);
    if (!what.inPlace && !removeSelf && disk.kind(uninstaller) == Disk::Kind::File)
        changed.push_back(std::string(uninstallerName));

    // Nothing goes unless everything can.
    for (const std::string& name : ours)
        if (!disk.canChange(at.path(name), why))
            return refused(reason(at.path(name), why));
    if (removeSelf && !disk.canChange(uninstaller, why))
        return refused(reason(uninstaller, why));

    std::vector<std::string> left;
    Failure first;
    for (const std::string& name : ours)
        if (!disk.remove(at.path(name), why)) {
            if (left.empty())
                first = why;
            left.push_back(name);
        }
    if (!left.empty())
        return {InPart, std::to_string(left.size()) + " of its files are still there, such as this one."
                            + std::string(crlf) + std::string(crlf) + reason(at.path(left.front()), first)};

    if (removeSelf && !disk.remove(uninstaller, why))
        return {InPart, reason(uninstaller, why)};
    if (e.record && !disk.remove(at.record(), why))
        return {InPart, reason(at.record(), why)};
    std::vector<std::string> folders = r.folders;
    // A record that is gone or lost lines no longer names every folder the
    // install made: those of the release's own files go too, when empty.
    if (!e.record || !r.unread.empty() || r.plainList)
        for (const FileLine& f : tables.release.files)
            for (const std::string& folder : foldersOf(f.name))
                if (!contains(folders, folder))
                    folders.push_back(folder);
    for (const std::string& folder : deepestFirst(folders))
        if (folder == ".\\" || tables.names.hasFolder(folder))
            disk.removeFolder(at.path(folder));

    std::string text;
    if (!what.shortcut.empty() && disk.kind(what.shortcut) == Disk::Kind::File) {
        std::string sha;
        const bool recorded = disk.hash(what.shortcut, sha, why)
            && ((r.shortcut && r.shortcut->sha256 == sha) || (!what.shortcutSha256.empty() && what.shortcutSha256 == sha));
        if (recorded)
            disk.remove(what.shortcut, why);
    }
    if (!changed.empty())
        text += "These files were changed since they were installed, so they stay:" + lines(changed);
    if (!r.unread.empty() || !notOurs.empty()) {
        std::vector<std::string> shown;
        for (std::string line : r.unread) {
            // Shown as text, a control character as what it is not.
            std::replace_if(line.begin(), line.end(), [](char c) { return c >= 0 && c < 32; }, '?');
            shown.push_back(line.size() <= 60 ? line : "(a line of " + std::to_string(line.size()) + " characters)");
        }
        shown.insert(shown.end(), notOurs.begin(), notOurs.end());
        if (!text.empty())
            text += std::string(crlf) + std::string(crlf);
        text += "These lines of " + std::string(recordName) + " name no file of Zorvix Launch, so they were left alone:"
            + lines(shown);
    }
    return {Done, text};
}

} // namespace zorvix::setup
