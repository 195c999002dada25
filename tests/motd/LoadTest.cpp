#include "AppFolder.h"
#include "InChild.h"
#include "LoadCases.h"
#include "Motd.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>

using namespace zorvix;

namespace zorvix {
void PrintTo(const MotdLoad& load, std::ostream* os)
{
    static const char* const messages[] = {"None", "TooLarge", "NoFile"};
    *os << "{text ";
    ::PrintTo(load.text.size() > 200 ? load.text.left(200) + "..." : load.text, os);
    *os << " (" << load.text.size() << " characters), save " << (load.saveEnabled ? "enabled" : "disabled")
        << ", message " << messages[int(load.message)] << '}';
}
} // namespace zorvix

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
    }
}

INSTANTIATE_TEST_SUITE_P(Files, FileOutcome, testing::ValuesIn(loadCases()),
                         [](const auto& info) { return testName(info.param.name); });

// Inputs that cannot be read as a message of the day, or only with effort.
class UnusualInput : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app.valid()); }
    AppFolder app;
};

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

TEST_F(UnusualInput, ReadErrorAfterOpeningIsNoFile)
{
    // Reading this process's memory at address 0 opens fine and then fails.
    if (!QFileInfo::exists("/proc/self/mem"))
        GTEST_SKIP() << "needs /proc/self/mem";
    ASSERT_TRUE(QFile::link("/proc/self/mem", app.file(AppFolder::motd)));
    EXPECT_EQ(loadMotd(app.path()), noFile);
}

TEST_F(UnusualInput, FileWithoutReadPermissionIsNoFile)
{
    ASSERT_TRUE(app.write("Line 1\r\n"));
    ASSERT_TRUE(QFile::setPermissions(app.file(AppFolder::motd), QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(app.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
    const ChildRun run = inChild(becomeUnprivileged, [&] {
        const MotdLoad load = loadMotd(app.path());
        QByteArray out;
        QDataStream stream(&out, QIODevice::WriteOnly);
        stream << load.text << load.saveEnabled << int(load.message);
        return out;
    });
    if (!run.prepared)
        GTEST_SKIP() << "could not become an unprivileged user";
    ASSERT_TRUE(run.finished);
    MotdLoad load;
    int message = -1;
    QDataStream stream(run.output);
    stream >> load.text >> load.saveEnabled >> message;
    load.message = MotdMessage(message);
    EXPECT_EQ(load, noFile);
}

TEST_F(UnusualInput, LineOfTenMegabytesIsShownWhole)
{
    const qint64 size = 10 * 1000 * 1000;
    ASSERT_TRUE(app.writeRepeated("0123456789", size));
    const MotdLoad load = loadMotd(app.path());
    EXPECT_EQ(load.message, MotdMessage::None);
    EXPECT_TRUE(load.saveEnabled);
    ASSERT_EQ(load.text.size(), size);
    EXPECT_EQ(load.text, QString(QByteArray("0123456789").repeated(size / 10)));
}

TEST_F(UnusualInput, ManyLinesOfOneHundredMegabytesAreTooLarge)
{
    ASSERT_TRUE(app.writeRepeated("Frag them all\r\n", 100 * 1000 * 1000));
    EXPECT_EQ(loadMotd(app.path()), tooLarge);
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
}

TEST(MotdPath, UnderZorvixInTheApplicationFolder)
{
    EXPECT_EQ(QDir::fromNativeSeparators(motdPath("/games/Quake 2")), "/games/Quake 2/zorvix/motd.txt");
}

} // namespace
