// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Record.h"

#include "Names.h"

#include <algorithm>

namespace zorvix::setup {

namespace {

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xc0 | (c >> 6));
        out += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += char(0xe0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3f));
        out += char(0x80 | (c & 0x3f));
    } else {
        out += char(0xf0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3f));
        out += char(0x80 | ((c >> 6) & 0x3f));
        out += char(0x80 | (c & 0x3f));
    }
}

std::string fromUtf16(std::string_view bytes, bool bigEndian)
{
    std::string out;
    auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return char16_t(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    // A last odd byte was cut off: nothing of it is read.
    const std::size_t units = bytes.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        char32_t c = unit(2 * i);
        if (c >= 0xd800 && c < 0xdc00 && i + 1 < units) {
            const char32_t low = unit(2 * (i + 1));
            if (low >= 0xdc00 && low < 0xe000) {
                c = 0x10000 + ((c - 0xd800) << 10) + (low - 0xdc00);
                ++i;
            }
        }
        appendUtf8(out, c >= 0xd800 && c < 0xe000 ? char32_t(0xfffd) : c);
    }
    return out;
}

// UTF-16 without a BOM, as some editors write it: our names are ASCII, so
// every other byte is zero.
bool looksLikeUtf16(std::string_view bytes, std::size_t zeroAt)
{
    if (bytes.size() < 2)
        return false;
    std::size_t zeros = 0, pairs = bytes.size() / 2;
    for (std::size_t i = 0; i < pairs; ++i)
        zeros += bytes[2 * i + zeroAt] == '\0' && bytes[2 * i + 1 - zeroAt] != '\0';
    return zeros * 10 >= pairs * 9;
}

std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    return lines;
}

// "<sha256>  <name>", the name plain if it is relative.
bool splitFileLine(std::string_view line, FileLine& file)
{
    if (line.size() < 67 || !isSha256(line.substr(0, 64)) || line.substr(64, 2) != "  ")
        return false;
    file = {std::string(line.substr(0, 64)), std::string(line.substr(66))};
    return true;
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

} // namespace

const FileLine* findFile(const std::vector<FileLine>& files, std::string_view name)
{
    const std::string f = folded(name);
    const auto found = std::find_if(files.begin(), files.end(), [&](const FileLine& l) { return folded(l.name) == f; });
    return found == files.end() ? nullptr : &*found;
}

const FileLine* Record::file(std::string_view name) const
{
    return findFile(files, name);
}

bool Record::stoodBefore(std::string_view name) const
{
    const std::string f = folded(name);
    return std::any_of(before.begin(), before.end(), [&](const std::string& b) { return folded(b) == f; });
}

bool isSha256(std::string_view text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(), isHexDigit);
}

std::string decodeText(std::string_view bytes)
{
    if (bytes.starts_with("\xef\xbb\xbf"))
        return std::string(bytes.substr(3));
    if (bytes.starts_with("\xff\xfe"))
        return fromUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xfe\xff"))
        return fromUtf16(bytes.substr(2), true);
    if (looksLikeUtf16(bytes, 1))
        return fromUtf16(bytes, false);
    if (looksLikeUtf16(bytes, 0))
        return fromUtf16(bytes, true);
    return std::string(bytes);
}

Record parseRecord(std::string_view bytes)
{
    const std::string text = decodeText(bytes);
    const std::vector<std::string_view> lines = linesOf(text);
    Record r;
    // A plain list has no line of the record's own kinds.
    r.plainList = !lines.empty() && std::none_of(lines.begin(), lines.end(), [](std::string_view l) {
        FileLine f;
        return l.starts_with("# Zorvix Launch") || splitFileLine(l, f) || l.starts_with("= ")
            || l.starts_with("~ ") || l.starts_with("+ ") || l.starts_with("! ") || l.starts_with("@ ");
    });
    // A record read in part may have lost its state; only "= installed"
    // says that the install finished.
    r.finished = r.plainList;
    for (std::string_view line : lines) {
        if (line.empty())
            continue;
        if (r.plainList) {
            if (line == ".\\" || isPlainName(line))
                (line.back() == '\\' ? r.folders : r.plainNames).emplace_back(line);
            else
                r.unread.emplace_back(line);
            continue;
        }
        FileLine file;
        const std::string_view rest = line.size() > 2 ? line.substr(2) : std::string_view();
        if (splitFileLine(line, file) && isPlainName(file.name) && file.name.back() != '\\') {
            r.files.push_back(file);
        } else if (line.starts_with("# Zorvix Launch ")) {
            r.version = line.substr(16);
        } else if (line == "= installed" || line == "= installing") {
            r.finished = line == "= installed";
        } else if (line.starts_with("~ ") && !rest.empty()) {
            r.id = rest;
        } else if (line.starts_with("+ ") && (rest == ".\\" || (isPlainName(rest) && rest.back() == '\\'))) {
            r.folders.emplace_back(rest);
        } else if (line.starts_with("! ") && isPlainName(rest) && rest.back() != '\\') {
            r.before.emplace_back(rest);
        } else if (line.starts_with("@ ") && splitFileLine(rest, file)) {
            r.shortcut = file;
        } else {
            r.unread.emplace_back(line);
        }
    }
    return r;
}

std::string formatRecord(const Record& r)
{
    std::string out = "# Zorvix Launch " + r.version + "\r\n";
    out += r.finished ? "= installed\r\n" : "= installing\r\n";
    if (!r.id.empty())
        out += "~ " + r.id + "\r\n";
    for (const std::string& folder : r.folders)
        out += "+ " + folder + "\r\n";
    for (const std::string& name : r.before)
        out += "! " + name + "\r\n";
    if (r.shortcut)
        out += "@ " + r.shortcut->sha256 + "  " + r.shortcut->name + "\r\n";
    for (const FileLine& f : r.files)
        out += f.sha256 + "  " + f.name + "\r\n";
    return out;
}

std::string newName(std::string_view name) { return std::string(name) + ".zl-new"; }
std::string oldName(std::string_view name) { return std::string(name) + ".zl-old"; }

} // namespace zorvix::setup
