// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "AppFolder.h"
#include "LoadCases.h"
#include "Motd.h"
#include "UnusualInput.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>

using namespace zorvix;

namespace {

const MotdLoad noFile{{}, false, MotdMessage::NoFile};
const MotdLoad tooLarge{{}, false, MotdMessage::TooLarge};

class FileOutcome : public testing::TestWithParam<LoadCase> {};

TEST_P(FileOutcome, LoadShowsIt)
{
    const LoadCase& c = GetParam();
    AppFolder app;
    ASSERT_TRUE(app.valid());
    if (c.folder == Zorvix::Missing) {
        ASSERT_TRUE(QDir(app.path()).rmdir("zorvix"));
    }
    if (c.folder == Zorvix::WithFile) {
        ASSERT_TRUE(app.write(c.file));
    }
    if (c.folder == Zorvix::WithLargeFile) {
        ASSERT_TRUE(app.writeRepeated(c.file, c.size));
    }

    EXPECT_EQ(loadMotd(app.path()), c.expected);
    // A load only reads.
    switch (c.folder) {
    case Zorvix::Missing:
        EXPECT_FALSE(QFileInfo::exists(app.file("zorvix")));
        break;
    case Zorvix::WithoutFile:
        EXPECT_FALSE(QFileInfo::exists(app.file(AppFolder::motd)));
        break;
    case Zorvix::WithFile:
        EXPECT_EQ(app.read(), c.file);
        break;
    case Zorvix::WithLargeFile:
    {
        QFile written(app.file(AppFolder::motd));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.size(), c.size);
        EXPECT_EQ(written.read(c.file.size()), c.file);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, FileOutcome, testing::ValuesIn(loadCases()),
                         [](const auto& info) { return testName(info.param.name); });

TEST_F(UnusualInput, FolderNamedMotdTxtIsNoFile)
{
    ASSERT_TRUE(QDir(app.path()).mkpath(AppFolder::motd));
    EXPECT_EQ(loadMotd(app.path()), noFile);
}

TEST_F(UnusualInput, FileNamedZorvixIsNoFile)
{
    ASSERT_TRUE(QDir(app.path()).rmdir("zorvix"));
    ASSERT_TRUE(app.write("Line 1\r\n", "zorvix"));
    EXPECT_EQ(loadMotd(app.path()), noFile);
}

// An endless line that counts what was taken from it: a file that grows as
// it is read.
class GrowingFile : public QIODevice {
public:
    qint64 taken = 0;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        std::fill(data, data + maxSize, 'g');
        taken += maxSize;
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};

TEST(ReadingTheOpenFile, LargerThanTheLimitIsRefusedUnread)
{
    QByteArray bytes(motdFileLimit + 1, 'x');
    QBuffer file(&bytes);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(readMotd(file), tooLarge);
    EXPECT_EQ(file.pos(), 0) << "read before refusing";
}

TEST(ReadingTheOpenFile, GrowingPastTheLimitIsRefusedOneBytePast)
{
    GrowingFile file;
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    EXPECT_EQ(readMotd(file, 1000), tooLarge);
    EXPECT_EQ(file.taken, 1001);
}

TEST(MotdMessages, TextsAndTitles)
{
    EXPECT_EQ(motdMessageText(MotdMessage::None), MessageText());
    EXPECT_EQ(motdMessageText(MotdMessage::TooLarge),
              (MessageText{"Your current MOTD is too large to edit using this program.", "MOTD Too Large"}));
    EXPECT_EQ(motdMessageText(MotdMessage::NoFile),
              (MessageText{"You have no motd.txt file to read from!", "ERROR:  No File Found"}));
}

TEST(MotdMessages, SaveFailureTellsWhy)
{
    const MessageText m = motdSaveFailureText({false, "Permission denied"});
    EXPECT_EQ(m.title, "MOTD Not Saved");
    EXPECT_TRUE(m.text.startsWith("motd.txt could not be saved: Permission denied.\n")) << m.text.toStdString();
    EXPECT_FALSE(motdSaveFailureText({false, "Disk full."}).text.contains("full..")) << "doubled full stop";
    EXPECT_TRUE(m.text.contains("The file was left as it was.")) << m.text.toStdString();

    // A rewrite in place that broke off says the file can still be read.
    const MessageText partway = motdSaveFailureText({false, "Input/output error", true});
    EXPECT_TRUE(partway.text.contains("motd.txt can still be read, but it may now hold only part of the new text."))
        << partway.text.toStdString();
    EXPECT_FALSE(partway.text.contains("left as it was"));
}

TEST(MotdPath, UnderZorvixInTheApplicationFolder)
{
    EXPECT_EQ(QDir::fromNativeSeparators(motdPath("/games/Quake 2")), "/games/Quake 2/zorvix/motd.txt");
}

} // namespace
