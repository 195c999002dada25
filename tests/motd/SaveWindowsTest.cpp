// Saves as a Windows player meets them: the read-only attribute, a file
// that another program holds open, other names (NTFS hard links) and the
// file's own attributes.
#include "AppFolder.h"
#include "LoadCases.h"
#include "Motd.h"
#include "SaveFailure.h"
#include "WindowsFiles.h"

#include "QtPrinters.h"

using namespace zorvix;

namespace {

const QString newText = "Frag well\nNo camping";
const QByteArray newFile = "Frag well\r\nNo camping\r\n";

class WindowsSave : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.valid());
        ASSERT_TRUE(app.write(oldMessage));
    }
    QString motd() const { return app.file(AppFolder::motd); }
    AppFolder app;
};

TEST_F(WindowsSave, AReadOnlyFileIsRefusedAndKeepsItsAttribute)
{
    ASSERT_TRUE(addAttributes(motd(), FILE_ATTRIBUTE_READONLY));
    const QMap<QString, QByteArray> before = app.snapshot();
    const MotdSave save = saveMotd(app.path(), newText);
    EXPECT_FALSE(save.saved);
    EXPECT_TRUE(save.error.contains("read-only")) << save.error.toStdString();
    EXPECT_FALSE(save.partlyWritten);
    EXPECT_EQ(app.snapshot(), before) << "the reason given: " << save.error.toStdString();
    EXPECT_TRUE(attributesOf(motd()) & FILE_ATTRIBUTE_READONLY);
}

// What the player set on the file stays set: a new file in its place takes
// the old one's attributes.
TEST_F(WindowsSave, KeepsTheFilesAttributes)
{
    const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    ASSERT_TRUE(addAttributes(motd(), kept));
    ASSERT_EQ(attributesOf(motd()) & kept, kept) << "the file system keeps no such attributes";
    const MotdSave save = saveMotd(app.path(), newText);
    ASSERT_TRUE(save.saved) << save.error.toStdString();
    EXPECT_EQ(app.read(), newFile);
    EXPECT_EQ(attributesOf(motd()) & kept, kept);
}

TEST_F(WindowsSave, AHardLinkSharesTheNewText)
{
    const QString other = app.file("zorvix/other.txt");
    ASSERT_TRUE(CreateHardLinkW(wide(other), wide(motd()), nullptr));
    const MotdSave save = saveMotd(app.path(), newText);
    ASSERT_TRUE(save.saved) << save.error.toStdString();
    EXPECT_EQ(app.read(), newFile);
    EXPECT_EQ(app.read("zorvix/other.txt"), newFile) << "the other name was left with the old text";
}

// Another program has motd.txt open and lets others neither write nor
// delete it: the save cannot put a new file in its place, says so, and
// leaves no half-done file behind.
struct Holder {
    const char* name;
    DWORD share;
};

void PrintTo(const Holder& h, std::ostream* os) { *os << h.name; }

class HeldOpenFile : public testing::TestWithParam<Holder> {};

TEST_P(HeldOpenFile, IsReportedAndLeavesTheFileAndItsFolderAsTheyWere)
{
    AppFolder app;
    ASSERT_TRUE(app.valid());
    ASSERT_TRUE(app.write(oldMessage));
    const QMap<QString, QByteArray> before = app.snapshot();

    HeldOpen other(app.file(AppFolder::motd), GetParam().share);
    ASSERT_TRUE(other.held());
    const MotdSave save = saveMotd(app.path(), newText);
    other.release();

    EXPECT_FALSE(save.saved);
    EXPECT_TRUE(save.error.contains("in use by another program")) << save.error.toStdString();
    EXPECT_FALSE(save.partlyWritten);
    EXPECT_EQ(app.snapshot(), before) << "the reason given: " << save.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Holders, HeldOpenFile,
                         testing::Values(Holder{"sharing nothing", 0}, Holder{"sharing reading", FILE_SHARE_READ},
                                         Holder{"sharing reading and writing", FILE_SHARE_READ | FILE_SHARE_WRITE}),
                         [](const auto& info) { return testName(info.param.name); });

} // namespace
