// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Folder.h"

#include "Sha256.h"

#include <atomic>
#include <fstream>
#include <random>

namespace zorvix::setup::test {

namespace fs = std::filesystem;

namespace {

std::string utf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string nameOf(const fs::path& relative)
{
    std::string name = utf8(relative);
    for (char& c : name)
        if (c == '/')
            c = '\\';
    return name;
}

} // namespace

const Files quake = {
    {"quake2.exe", "the game"},
    {"baseq2\\pak0.pak", "PACK the game's data"},
    {"readme.txt", "Quake II\r\n"},
    {"zorvix\\motd.txt", "Welcome\r\n"},
    {"zorvix\\server.cfg", "set hostname x\r\n"},
    {"plugins\\other-mod\\plugin.dll", "another program's plugin"},
};

const Files release = {
    {"zorvix-launch.exe", "the launcher"},
    {"Qt6Core.dll", "Qt's core"},
    {"Qt6Gui.dll", std::string(100000, 'g')},
    {"plugins\\platforms\\qwindows.dll", "Qt's Windows platform"},
    {"zorvix-launch-licences\\qt-3rdparty\\zlib\\LICENSE", "zlib's licence"},
};

Files withFolders(const Files& files)
{
    Files all = files;
    for (const auto& [name, bytes] : files)
        for (const std::string& folder : foldersOf(name))
            all[folder] = "";
    return all;
}

Folder::Folder()
{
    static std::atomic<int> count = 0;
    std::random_device random;
    root_ = fs::temp_directory_path()
        / ("zorvix-setup-test-" + std::to_string(random()) + "-" + std::to_string(count++));
    fs::create_directories(root_);
}

Folder::~Folder()
{
    std::error_code ignored;
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
}

std::string Folder::path() const { return utf8(root_); }

std::string Folder::path(const std::string& name) const { return utf8(native(name)); }

fs::path Folder::native(const std::string& name) const
{
    fs::path path = root_;
    std::string part;
    for (char c : name + '\\') {
        if (c == '\\') {
            if (!part.empty())
                path /= fs::path(std::u8string(part.begin(), part.end()));
            part.clear();
        } else {
            part += c;
        }
    }
    return path;
}

void Folder::put(const std::string& name, const std::string& bytes) const
{
    const fs::path path = native(name);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void Folder::put(const Files& files) const
{
    for (const auto& [name, bytes] : files)
        put(name, bytes);
}

std::string Folder::bytes(const std::string& name) const
{
    std::ifstream in(native(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Folder::has(const std::string& name) const { return fs::exists(native(name)); }

Files Folder::files() const
{
    Files found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
        const std::string name = nameOf(fs::relative(entry.path(), root_));
        if (entry.is_directory())
            found[name + "\\"] = "";
        else
            found[name] = bytes(name);
    }
    return found;
}

Shipped::Shipped(const Files& files_, const std::vector<std::string>& alsoReleased) : files(files_)
{
    staging.put(files);
    staging.put(std::string(uninstallerName), "the uninstaller of this release");
    for (const auto& [name, bytes] : files) {
        tables.release.files.push_back({Sha256::of(bytes), name});
        tables.names.add(name);
    }
    tables.names.add(uninstallerName);
    for (const std::string& name : alsoReleased)
        tables.names.add(name);
}

} // namespace zorvix::setup::test
