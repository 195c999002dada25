#include "AppFolder.h"
#include "InChild.h"
#include "LoadCases.h"
#include "Motd.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <optional>

using namespace zorvix;

namespace {

const QByteArray oldMessage = "Old message\r\nkeep me\r\n";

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
    EXPECT_TRUE(save.saved) << save.error.toStdString();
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
    EXPECT_TRUE(save.saved) << save.error.toStdString();
    EXPECT_EQ(app.read(), "Back again\r\n");
}

TEST(Saving, KeepsTheFilesPermissions)
{
    AppFolder app;
    ASSERT_TRUE(app.valid());
    ASSERT_TRUE(app.write(oldMessage));
    // Not what a new file gets, so that keeping them shows.
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(app.file(AppFolder::motd), permissions));
    ASSERT_TRUE(saveMotd(app.path(), "New").saved);
    const auto ownerGroupOther = QFile::Permissions(0x7077);
    EXPECT_EQ(QFile::permissions(app.file(AppFolder::motd)) & ownerGroupOther, permissions)
        << "the server reading the file may run as another user";
}

// Ways a save can fail, each of which must leave every byte as it was.
enum class As { TestProcess, UnprivilegedUser, UnderFileSizeLimit };

struct SaveFailure {
    const char* name;
    std::function<bool(AppFolder&)> arrange;
    As as;
    QString text;
    QString named; // what the reason must name, if anything in particular
};

void PrintTo(const SaveFailure& c, std::ostream* os) { *os << c.name; }

const auto rwxr_xr_x = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                       QFile::ReadOther | QFile::ExeOther;
const auto rwxrwxrwx = rwxr_xr_x | QFile::WriteGroup | QFile::WriteOther;
const auto r_xr_xr_x = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                       QFile::ExeOther;
const auto r__r__r__ = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;


class FailedSave : public testing::TestWithParam<SaveFailure> {};

// Nothing when the child could not take on its restrictions.
std::optional<MotdSave> saveAs(As as, const QString& folder, const QString& text)
{
    if (as == As::TestProcess)
        return saveMotd(folder, text);
    const ChildOutcome<MotdSave> run =
        saveInChild(as == As::UnprivilegedUser ? becomeUnprivileged : [] { return limitFileSize(1024); }, folder, text);
    if (!run.prepared)
        return std::nullopt;
    if (!run.finished)
        return MotdSave{true, "the child crashed"};
    return run.outcome;
}

TEST_P(FailedSave, ReportsItAndChangesNothing)
{
    const SaveFailure& c = GetParam();
    AppFolder app;
    ASSERT_TRUE(app.valid());
    ASSERT_TRUE(c.arrange(app));
    const QMap<QString, QByteArray> before = app.snapshot();

    const std::optional<MotdSave> saved = saveAs(c.as, app.path(), c.text);
    if (!saved)
        GTEST_SKIP() << "the child could not take on its restrictions";
    const MotdSave& save = *saved;
    EXPECT_FALSE(save.saved);
    EXPECT_FALSE(save.error.isEmpty());
    if (!c.named.isEmpty()) {
        EXPECT_TRUE(save.error.contains(c.named)) << save.error.toStdString();
    }
    EXPECT_EQ(app.snapshot(), before) << "the reason given: " << save.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedSave,
    testing::Values(
        SaveFailure{"folder zorvix missing", [](AppFolder& app) { return QDir(app.path()).rmdir("zorvix"); },
                    As::TestProcess, "New", "zorvix"},
        SaveFailure{"zorvix is a file",
                    [](AppFolder& app) { return QDir(app.path()).rmdir("zorvix") && app.write(oldMessage, "zorvix"); },
                    As::TestProcess, "New", "zorvix"},
        SaveFailure{"motd.txt is a folder",
                    [](AppFolder& app) {
                        return QDir(app.path()).mkpath(AppFolder::motd) && app.write(oldMessage, "zorvix/motd.txt/inside");
                    },
                    As::TestProcess, "New", {}},
        SaveFailure{"a character the file cannot store", [](AppFolder& app) { return app.write(oldMessage); },
                    As::TestProcess, "Snow \u2603 today", "\u2603"},
        SaveFailure{"read-only file",
                    [](AppFolder& app) {
                        return app.write(oldMessage) && app.openToOthers() &&
                               QFile::setPermissions(app.file("zorvix"), rwxrwxrwx) &&
                               QFile::setPermissions(app.file(AppFolder::motd), r__r__r__);
                    },
                    As::UnprivilegedUser, "New", {}},
        SaveFailure{"read-only folder and file",
                    [](AppFolder& app) {
                        return app.write(oldMessage) && app.openToOthers() &&
                               QFile::setPermissions(app.file(AppFolder::motd), r__r__r__) &&
                               QFile::setPermissions(app.file("zorvix"), r_xr_xr_x);
                    },
                    As::UnprivilegedUser, "New", {}},
        SaveFailure{"write beyond the file size limit", [](AppFolder& app) { return app.write(oldMessage); },
                    As::UnderFileSizeLimit, QString(4000, u'x'), {}},
        SaveFailure{"write beyond the file size limit, no old file", [](AppFolder&) { return true; },
                    As::UnderFileSizeLimit, QString(4000, u'x'), {}}),
    [](const auto& info) { return testName(info.param.name); });

} // namespace
