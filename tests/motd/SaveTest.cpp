// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "AppFolder.h"
#include "LoadCases.h"
#include "Motd.h"
#include "SaveFailure.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace zorvix;

namespace {

// The box's text and the exact bytes it must become, written over an old
// file longer than any of them.
struct SavedBytes {
    const char* name;
    QString text;
    QByteArray file;
};

void PrintTo(const SavedBytes& c, std::ostream* os) { *os << c.name; }

class SavedFile : public testing::TestWithParam<SavedBytes> {};

TEST_P(SavedFile, HoldsTheTextAndOneCrLf)
{
    AppFolder app;
    ASSERT_TRUE(app.valid());
    ASSERT_TRUE(app.write(QByteArray(4096, '#') + "\r\n"));
    const MotdSave save = saveMotd(app.path(), GetParam().text);
    EXPECT_TRUE(save.saved) << save.reason.toStdString();
    EXPECT_EQ(app.read(), GetParam().file);
    EXPECT_EQ(app.snapshot().keys(), QStringList({"zorvix", AppFolder::motd})) << "something left beside the file";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SavedFile,
    testing::Values(SavedBytes{"empty", "", "\r\n"}, SavedBytes{"one line", "Welcome", "Welcome\r\n"},
                    SavedBytes{"lines", "Line 1\nLine 2\nLine 3", "Line 1\r\nLine 2\r\nLine 3\r\n"},
                    SavedBytes{"CR LF is not doubled", "Line 1\r\nLine 2", "Line 1\r\nLine 2\r\n"},
                    SavedBytes{"a lone CR becomes CR LF", "Line 1\rLine 2", "Line 1\r\nLine 2\r\n"},
                    SavedBytes{"ending in a line break", "Line 1\n", "Line 1\r\n\r\n"},
                    SavedBytes{"only line breaks", "\n\n", "\r\n\r\n\r\n"},
                    SavedBytes{"nothing quoted or escaped", " \"a, b\"\t,", " \"a, b\"\t,\r\n"},
                    SavedBytes{"upper codes as single bytes", QString::fromLatin1("\xE9t\xE9 \xFF"), "\xE9t\xE9 \xFF\r\n"},
                    SavedBytes{"longer than the box takes", QString(1000, u'z'), QByteArray(1000, 'z') + "\r\n"}),
    [](const auto& info) { return testName(info.param.name); });

TEST(Saving, DeletedFileIsCreatedAnew)
{
    AppFolder app;
    ASSERT_TRUE(app.valid());
    ASSERT_TRUE(app.write(oldMessage));
    ASSERT_TRUE(loadMotd(app.path()).saveEnabled);
    ASSERT_TRUE(QFile::remove(app.file(AppFolder::motd)));
    const MotdSave save = saveMotd(app.path(), "Back again");
    EXPECT_TRUE(save.saved) << save.reason.toStdString();
    EXPECT_EQ(app.read(), "Back again\r\n");
}

// Ways a save can fail that every platform can stage.
TEST_P(FailedSave, ReportsItAndChangesNothing)
{
    const SaveFailure& c = GetParam();
    AppFolder app;
    ASSERT_TRUE(app.valid());
    ASSERT_TRUE(c.arrange(app));
    const QMap<QString, QByteArray> before = app.snapshot();

    const std::optional<MotdSave> saved = c.save(app.path(), c.text);
    if (!saved)
        GTEST_SKIP() << "the child could not take on its restrictions";
    const MotdSave& save = *saved;
    EXPECT_FALSE(save.saved);
    EXPECT_FALSE(save.reason.isEmpty());
    if (!c.named.isEmpty()) {
        EXPECT_TRUE(save.reason.contains(c.named)) << save.reason.toStdString();
    }
    EXPECT_EQ(app.snapshot(), before) << "the reason given: " << save.reason.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedSave,
    testing::Values(
        SaveFailure{"folder zorvix missing", [](AppFolder& app) { return QDir(app.path()).rmdir("zorvix"); }, "New",
                    "zorvix"},
        SaveFailure{"zorvix is a file",
                    [](AppFolder& app) { return QDir(app.path()).rmdir("zorvix") && app.write(oldMessage, "zorvix"); },
                    "New", "zorvix"},
        SaveFailure{"motd.txt is a folder",
                    [](AppFolder& app) {
                        return QDir(app.path()).mkpath(AppFolder::motd) && app.write(oldMessage, "zorvix/motd.txt/inside");
                    },
                    "New", {}},
        SaveFailure{"a character the file cannot store", [](AppFolder& app) { return app.write(oldMessage); },
                    "Snow \u2603 today", "\u2603"}),
    [](const auto& info) { return testName(info.param.name); });

} // namespace
