// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The record of what an install wrote: its lines, and what is read of one an
// editor saved again, in another encoding or cut short.
#include "Record.h"
#include "Utf16.h"

#include <gtest/gtest.h>

using namespace zorvix::setup;
using zorvix::setup::test::utf16;

namespace {

const std::string qtSha = "7e7f7d4169d487983bc436b8332a4a04092da0da0419cffd413a0eaf35d90f87";
const std::string exeSha = "2a3bb778a7c23f95b8aeaa10989471f42313993322e731a22138bb6f3c81f3c8";

Record sample()
{
    Record r;
    r.version = "0.1.0.34";
    r.finished = true;
    r.id = "{4E1A59D0-1C1B-4BA0-9A5C-52D1D1D8E7A1}";
    r.folders = {"plugins\\", "plugins\\platforms\\"};
    r.before = {"Qt6Core.dll"};
    r.files = {{qtSha, "Qt6Core.dll"}, {exeSha, "plugins\\platforms\\qwindows.dll"}};
    r.shortcut = FileLine{exeSha, "C:\\Users\\player\\Start Menu\\Programs\\Zorvix Launch.lnk"};
    return r;
}

} // namespace

TEST(Record, IsWrittenAsSha256sumListsFilesWithCrLf)
{
    EXPECT_EQ(formatRecord(sample()), "# Zorvix Launch 0.1.0.34\r\n"
                                      "= installed\r\n"
                                      "~ {4E1A59D0-1C1B-4BA0-9A5C-52D1D1D8E7A1}\r\n"
                                      "+ plugins\\\r\n"
                                      "+ plugins\\platforms\\\r\n"
                                      "! Qt6Core.dll\r\n"
                                      "@ " + exeSha + "  C:\\Users\\player\\Start Menu\\Programs\\Zorvix Launch.lnk\r\n"
                                      + qtSha + "  Qt6Core.dll\r\n" + exeSha + "  plugins\\platforms\\qwindows.dll\r\n");
}

TEST(Record, IsReadBackWhateverAnEditorSavedItAs)
{
    const std::string crlf = formatRecord(sample());
    std::string lf = crlf, cr = crlf;
    lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
    cr.erase(std::remove(cr.begin(), cr.end(), '\n'), cr.end());
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"UTF-8, CR LF", crlf},
        {"UTF-8, LF", lf},
        {"UTF-8, CR", cr},
        {"UTF-8 with a BOM", "\xef\xbb\xbf" + crlf},
        {"UTF-16 LE with a BOM", "\xff\xfe" + utf16(crlf, false)},
        {"UTF-16 BE with a BOM", "\xfe\xff" + utf16(lf, true)},
        {"UTF-16 LE without a BOM", utf16(lf, false)},
    };
    for (const auto& c : cases) {
        const Record r = parseRecord(c.bytes);
        EXPECT_EQ(r, sample()) << c.what;
        EXPECT_TRUE(r.unread.empty()) << c.what << ": " << r.unread.front();
    }
}

TEST(Record, CutShortKeepsWhatItCanReadAndNoPieceOfALine)
{
    const std::string whole = formatRecord(sample());
    // Cut in the last line's SHA-256, and in its name.
    const std::size_t last = whole.rfind(exeSha);
    Record r = parseRecord(whole.substr(0, last + 20));
    EXPECT_EQ(r.files, (std::vector<FileLine>{{qtSha, "Qt6Core.dll"}}));
    EXPECT_EQ(r.unread, (std::vector<std::string>{exeSha.substr(0, 20)}));
    EXPECT_TRUE(r.finished);
    r = parseRecord(whole.substr(0, whole.size() - 10));
    ASSERT_EQ(r.files.size(), 2u);
    EXPECT_EQ(r.files[1].name, "plugins\\platforms\\qwin");
    // Cut before its state: an install not known to have finished.
    EXPECT_FALSE(parseRecord(whole.substr(0, 20)).finished);
}

TEST(Record, ReadsNoNameThatIsNotPlain)
{
    const Record r = parseRecord("# Zorvix Launch 1\r\n= installed\r\n" + qtSha + "  quake2.exe.\r\n" + qtSha
                                 + "  ..\\readme.txt\r\n" + qtSha + " Qt6Core.dll\r\n" + qtSha.substr(1)
                                 + "  Qt6Core.dll\r\n+ zorvix\r\n! *\r\nquake2.exe\r\n" + qtSha + "  zorvix\\motd.txt\r\n");
    EXPECT_EQ(r.files, (std::vector<FileLine>{{qtSha, "zorvix\\motd.txt"}}));
    EXPECT_EQ(r.unread.size(), 7u);
    EXPECT_TRUE(r.folders.empty());
    EXPECT_TRUE(r.before.empty());
}

TEST(Record, AnEarlierReleasesListIsItsNamesWithoutSha256)
{
    const Record r = parseRecord("zorvix-launch.exe\r\nplugins\\platforms\\qwindows.dll\r\nplugins\\platforms\\\r\n"
                                 "plugins\\\r\n.\\\r\n*\r\nquake2.exe.\r\n");
    EXPECT_TRUE(r.plainList);
    EXPECT_TRUE(r.files.empty());
    EXPECT_EQ(r.plainNames, (std::vector<std::string>{"zorvix-launch.exe", "plugins\\platforms\\qwindows.dll"}));
    EXPECT_EQ(r.folders, (std::vector<std::string>{"plugins\\platforms\\", "plugins\\", ".\\"}));
    EXPECT_EQ(r.unread, (std::vector<std::string>{"*", "quake2.exe."}));
}

TEST(Record, EmptyNamesNothing)
{
    for (const std::string bytes : {std::string(), std::string("\xef\xbb\xbf"), std::string("\xff\xfe"),
                                    std::string("\r\n\r\n")}) {
        const Record r = parseRecord(bytes);
        EXPECT_TRUE(r.files.empty() && r.plainNames.empty() && r.folders.empty() && r.unread.empty());
    }
}
