// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The message of the day in the system code page of a Japanese Windows,
// Shift JIS (932): characters of one byte or two, and bytes that are no
// character at all. CMake runs these cases alone under LC_ALL=ja_JP.UTF-8,
// from which Wine takes its locale and code page.
#include "AppFolder.h"
#include "LoadCases.h"
#include "Motd.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace zorvix;

namespace {

class ShiftJis : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(GetACP(), 932u) << "these cases need the Japanese code page";
        ASSERT_TRUE(app.valid());
    }

    // The file loaded, then saved again unedited.
    MotdSave loadAndSave(const QByteArray& file, MotdLoad& loaded)
    {
        EXPECT_TRUE(app.write(file));
        loaded = loadMotd(app.path());
        return saveMotd(app.path(), loaded.text);
    }

    AppFolder app;
};

TEST_F(ShiftJis, TwoByteCharactersComeBackUnchanged)
{
    // "あい", and "ソ", whose second byte is the backslash.
    const QByteArray file = "\x82\xA0\x82\xA2 Zorvix\r\n\x83\x5C\r\n";
    MotdLoad loaded;
    const MotdSave save = loadAndSave(file, loaded);
    EXPECT_EQ(loaded, (MotdLoad{u"\u3042\u3044 Zorvix\n\u30BD"_qs, true, MotdMessage::None}));
    EXPECT_TRUE(save.saved) << save.reason.toStdString();
    EXPECT_EQ(app.read(), file);
}

// A first byte whose second is missing, or is NUL, and a code that Shift
// JIS leaves undefined: each shows as the mark, and the save says why it
// refuses rather than writing the file without them.
TEST_F(ShiftJis, BytesThatAreNoCharacterAreShownAsSuchAndNotLostOnSaving)
{
    const QByteArray file = withNul("Cut \x81\r\n\xA0 undefined\r\n\x82\0 NUL\r\n");
    MotdLoad loaded;
    const MotdSave save = loadAndSave(file, loaded);
    EXPECT_EQ(loaded, (MotdLoad{withNul(u"Cut \uFFFD\n\uFFFD undefined\n\uFFFD\0 NUL"), true,
                                MotdMessage::None}));
    EXPECT_FALSE(save.saved);
    EXPECT_TRUE(save.reason.contains("code page has no character for")) << save.reason.toStdString();
    EXPECT_FALSE(save.partlyWritten);
    EXPECT_EQ(app.read(), file);
}

// Every byte that a line can hold, alone on it: it reads as one character
// that writes back as that byte, or as the mark that refuses the save. The
// lower 128, NUL among them, are characters of their own in Shift JIS.
TEST_F(ShiftJis, NoByteIsLostOrChangedUnnoticed)
{
    for (int b = 0x00; b <= 0xFF; ++b) {
        if (b == '\r' || b == '\n' || b == ',' || b == ' ' || b == '\t' || b == '"')
            continue;
        SCOPED_TRACE(b);
        const QByteArray file = QByteArray(1, char(b)) + "\r\n";
        MotdLoad loaded;
        const MotdSave save = loadAndSave(file, loaded);
        ASSERT_EQ(loaded.text.size(), 1) << "the byte was dropped, or read with more";
        if (b < 0x80)
            EXPECT_EQ(loaded.text, QString(QChar(b)));
        EXPECT_EQ(save.saved, loaded.text != u'\uFFFD') << save.reason.toStdString();
        EXPECT_EQ(app.read(), file);
    }
}

} // namespace
