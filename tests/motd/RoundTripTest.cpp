// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "AppFolder.h"
#include "LoadCases.h"
#include "Motd.h"
#include "TestFiles.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace zorvix;

namespace {

struct Text {
    const char* name;
    QString text;
};

void PrintTo(const Text& t, std::ostream* os) { *os << t.name; }

// The characters of every code from `first` to `last`, sixteen to a line.
QString characters(int first, int last)
{
    QString text;
    for (int c = first; c <= last; ++c) {
        text += eightBitText(QByteArray(1, char(c)));
        if ((c - first) % 16 == 15 && c != last)
            text += u'\n';
    }
    return text;
}

QString controlCharacters()
{
    QString text;
    for (int c = 0; c < 0x20; ++c)
        if (c != '\t' && c != '\n' && c != '\r')
            text += QChar(c);
    return text + QChar(0x7F);
}

class TextRoundTrip : public testing::TestWithParam<Text> {};

// Text without commas, quotes or blanks at a line's start, of at most 15
// lines, is what the file can hold unchanged.
TEST_P(TextRoundTrip, SaveThenLoadGivesItBack)
{
    AppFolder app;
    ASSERT_TRUE(app.valid());
    const MotdSave save = saveMotd(app.path(), GetParam().text);
    ASSERT_TRUE(save.saved) << save.reason.toStdString();
    EXPECT_EQ(loadMotd(app.path()), (MotdLoad{GetParam().text, true, MotdMessage::None}));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextRoundTrip,
    testing::Values(Text{"empty", ""}, Text{"one line", "Welcome to Zorvix!"},
                    Text{"fifteen lines", numberedText(15)},
                    Text{"ending in a line break", "Line 1\nLine 2\n"}, Text{"one line break", "\n"},
                    Text{"empty lines between", "a\n\n\nb"},
                    Text{"blanks inside and at the end", "Frag  them \nall\t"},
                    Text{"bytes 0x80 to 0xFF", characters(0x80, 0xFF)},
                    Text{"control characters", controlCharacters()},
                    Text{"NUL inside, at the end of and alone on a line", withNul(u"N\0L\nend\0\n\0")},
                    Text{"longer than the box takes", QString(3000, u'w') + "\n" + QString(3000, u'v')}),
    [](const auto& info) { return testName(info.param.name); });

struct File {
    const char* name;
    QByteArray bytes;
};

void PrintTo(const File& f, std::ostream* os) { *os << f.name; }

class FileRoundTrip : public testing::TestWithParam<File> {};

// Loading and saving without an edit rewrites the very same bytes.
TEST_P(FileRoundTrip, LoadThenSaveKeepsEveryByte)
{
    AppFolder app;
    ASSERT_TRUE(app.valid());
    const QByteArray& bytes = GetParam().bytes;
    ASSERT_TRUE(app.write(bytes));
    const MotdLoad load = loadMotd(app.path());
    ASSERT_TRUE(load.saveEnabled);
    const MotdSave save = saveMotd(app.path(), load.text);
    ASSERT_TRUE(save.saved) << save.reason.toStdString();
    EXPECT_EQ(app.read(), bytes);
}

// Lines of ASCII text as the file holds them, each closed by CR LF.
QByteArray crLf(QString text) { return text.append(u'\n').replace(u'\n', QStringLiteral("\r\n")).toLatin1(); }

// Every code from 0x80 to 0xFF, sixteen to a line.
QByteArray upperCodes()
{
    QByteArray bytes;
    for (int c = 0x80; c <= 0xFF; ++c)
        bytes += char(c) + QByteArray((c - 0x80) % 16 == 15 ? "\r\n" : "");
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileRoundTrip,
    testing::Values(File{"upper 128 codes", upperCodes()},
                    File{"NUL inside, at the end of and alone on a line", withNul("N\0L\r\nend\0\r\n\0\r\n")}, File{"fifteen lines", crLf(numberedText(15))},
                    File{"fifteen lines of 200 characters", crLf(QStringList(15, QString(200, u'q')).join(u'\n'))}),
    [](const auto& info) { return testName(info.param.name); });

} // namespace
