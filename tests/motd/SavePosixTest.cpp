// Saves that only a POSIX system can stage: permission bits, which a forked
// child as an unprivileged user meets, and a file-size limit, which would
// hit the test's own files in the test process; and, through a stand-in for
// the flush, a network disk's late write error.
#include "AppFolder.h"
#include "InChild.h"
#include "LoadCases.h"
#include "Motd.h"
#include "MotdFileCalls_unix.h"
#include "SaveFailure.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <functional>

using namespace zorvix;

namespace {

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

// The save in a child that first takes on `prepare`.
SaveRun inChildThat(bool (*prepare)())
{
    return [prepare](const QString& folder, const QString& text) -> std::optional<MotdSave> {
        const ChildOutcome<MotdSave> run = saveInChild(prepare, folder, text);
        if (!run.prepared)
            return std::nullopt;
        if (!run.finished)
            return MotdSave{true, "the child crashed"};
        return run.outcome;
    };
}

bool underFileSizeLimit() { return limitFileSize(1024); }

const SaveRun asUnprivilegedUser = inChildThat(becomeUnprivileged);
const SaveRun asUnderFileSizeLimit = inChildThat(underFileSizeLimit);

const auto rwxr_xr_x = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                       QFile::ReadOther | QFile::ExeOther;
const auto rwxrwxrwx = rwxr_xr_x | QFile::WriteGroup | QFile::WriteOther;
const auto r_xr_xr_x = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                       QFile::ExeOther;
const auto r__r__r__ = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedSave,
    testing::Values(
        SaveFailure{"read-only file",
                    [](AppFolder& app) {
                        return app.write(oldMessage) && app.openToOthers() &&
                               QFile::setPermissions(app.file("zorvix"), rwxrwxrwx) &&
                               QFile::setPermissions(app.file(AppFolder::motd), r__r__r__);
                    },
                    "New", {}, asUnprivilegedUser},
        SaveFailure{"read-only folder and file",
                    [](AppFolder& app) {
                        return app.write(oldMessage) && app.openToOthers() &&
                               QFile::setPermissions(app.file(AppFolder::motd), r__r__r__) &&
                               QFile::setPermissions(app.file("zorvix"), r_xr_xr_x);
                    },
                    "New", {}, asUnprivilegedUser},
        SaveFailure{"write beyond the file size limit", [](AppFolder& app) { return app.write(oldMessage); },
                    QString(4000, u'x'), {}, asUnderFileSizeLimit},
        SaveFailure{"write beyond the file size limit, no old file", [](AppFolder&) { return true; },
                    QString(4000, u'x'), {}, asUnderFileSizeLimit}),
    [](const auto& info) { return testName(info.param.name); });

// The flush replaced for one test, the system's own put back after it.
class FailingSyncStandIn {
public:
    FailingSyncStandIn() : system_(motdfs::fileCalls())
    {
        motdfs::fileCalls().sync = [](int) { return errno = EIO, -1; };
    }
    ~FailingSyncStandIn() { motdfs::fileCalls() = system_; }
    FailingSyncStandIn(const FailingSyncStandIn&) = delete;
    FailingSyncStandIn& operator=(const FailingSyncStandIn&) = delete;

private:
    motdfs::FileCalls system_;
};

struct SyncCase {
    const char* name;
    std::function<bool(AppFolder&)> arrange;
    bool partlyWritten; // rewritten in place, the old bytes are gone by the flush
};

void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.name; }

class FailingSync : public testing::TestWithParam<SyncCase> {};

// A new file that the flush fails on never takes the old one's place: the
// old file, or the empty place, is left as it was, and the message says why.
TEST_P(FailingSync, IsReportedWithTheSystemsReason)
{
    AppFolder app;
    ASSERT_TRUE(app.valid());
    ASSERT_TRUE(GetParam().arrange(app));
    const QMap<QString, QByteArray> before = app.snapshot();
    MotdSave save;
    {
        const FailingSyncStandIn standIn;
        save = saveMotd(app.path(), "Frag well");
    }
    const QString reason = QString::fromLocal8Bit(std::strerror(EIO));
    EXPECT_FALSE(save.saved);
    EXPECT_EQ(save.error, reason);
    EXPECT_EQ(save.partlyWritten, GetParam().partlyWritten);
    const MessageText message = motdSaveFailureText(save);
    EXPECT_EQ(message.title, "MOTD Not Saved");
    EXPECT_TRUE(message.text.contains(reason)) << message.text.toStdString();
    if (!GetParam().partlyWritten) {
        EXPECT_TRUE(message.text.contains("The file was left as it was.")) << message.text.toStdString();
        EXPECT_EQ(app.snapshot(), before) << "the reason given: " << save.error.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, FailingSync,
    testing::Values(SyncCase{"a new file in place of the old", [](AppFolder& app) { return app.write(oldMessage); },
                             false},
                    SyncCase{"a new file where there was none", [](AppFolder&) { return true; }, false},
                    SyncCase{"the file rewritten in place, as a hard link has it",
                             [](AppFolder& app) {
                                 return app.write(oldMessage) &&
                                        ::link(QFile::encodeName(app.file(AppFolder::motd)).constData(),
                                               QFile::encodeName(app.file("zorvix/other.txt")).constData()) == 0;
                             },
                             true}),
    [](const auto& info) { return testName(info.param.name); });

} // namespace
