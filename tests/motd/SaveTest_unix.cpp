// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Saves that only a POSIX system can stage: permission bits, which a forked
// child as an unprivileged user meets, and a file-size limit, which would
// hit the test's own files in the test process.
#include "AppFolder.h"
#include "InChild_unix.h"
#include "LoadCases.h"
#include "Motd.h"
#include "SaveFailure.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>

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
        const ChildResult<MotdSave> run = saveInChild(prepare, folder, text);
        if (!run.prepared)
            return std::nullopt;
        if (!run.finished)
            return MotdSave{true, "the child crashed"};
        return run.result;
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

} // namespace
