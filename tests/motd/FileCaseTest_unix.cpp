// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The message of the day's file as a server operator's machine has it: odd
// kinds of file, links, limits, other owners. Each case is loaded as the
// program loads it, saved where that applies, and loaded again; loads and
// saves run in a child, so that one that waits for good or runs away with
// memory fails the case instead of the whole test run.
#include "AppFolder.h"
#include "EveryKeptByte.h"
#include "InChild_unix.h"
#include "LoadCases.h"
#include "Motd.h"
#include "TestFiles.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <optional>
#include <sstream>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace zorvix;

namespace {

const QByteArray oldMessage = "Old message\r\nkeep me\r\n";
const MotdLoad oldShown{"Old message\nkeep me", true, MotdMessage::None};
const QString newText = "Frag well\nNo camping";
const QByteArray newFile = "Frag well\r\nNo camping\r\n";
const MotdLoad noFile{{}, false, MotdMessage::NoFile};
const MotdLoad tooLarge{{}, false, MotdMessage::TooLarge};
const QString longerThanTheSizeLimit(4000, u'x'); // the limit is 1024 bytes

// A group other than the process's own that it may give a file of its own
// to: one of its supplementary groups, or, as root, any group there is.
std::optional<gid_t> anotherGroup()
{
    const gid_t own = getegid();
    std::vector<gid_t> groups(std::size_t(std::max(getgroups(0, nullptr), 0)));
    groups.resize(std::size_t(std::max(getgroups(int(groups.size()), groups.data()), 0)));
    for (gid_t g : groups)
        if (g != own && g != unprivilegedGroup)
            return g;
    if (geteuid() != 0)
        return std::nullopt;
    std::optional<gid_t> any;
    setgrent();
    while (const group* g = getgrent())
        if (g->gr_gid != own && g->gr_gid != unprivilegedGroup) {
            any = g->gr_gid;
            break;
        }
    endgrent();
    return any.value_or(4343); // root may give a file to a group no name stands for
}

// As root: nobody, with `anotherGroup()` as its one supplementary group, as
// one of the operators who share a folder.
bool becomeNobodyInAnotherGroup()
{
    const std::optional<gid_t> shared = anotherGroup();
    return shared && becomeUnprivilegedIn(*shared);
}

// Who loads and saves.
enum class As { TestProcess, Nobody, NobodyInAnotherGroup, UnderSizeLimit };

std::function<bool()> becoming(As as)
{
    switch (as) {
    case As::TestProcess:
        break;
    case As::Nobody:
        return becomeUnprivileged;
    case As::NobodyInAnotherGroup:
        return becomeNobodyInAnotherGroup;
    case As::UnderSizeLimit:
        return [] { return limitFileSize(1024); };
    }
    return [] { return true; };
}

struct Staged {
    bool done = false;
    std::string skip; // why the case cannot be laid out here
};
Staged staged(bool done) { return {done, {}}; }
Staged cannotStage(std::string why) { return {false, std::move(why)}; }

struct SaveStep {
    std::optional<QString> text;       // nothing: the loaded text, unedited
    std::optional<QByteArray> written; // what the file then holds; nothing: refused, all left as it was
    QString reasonHolds = {};          // what a refusal's reason must say
};

struct FileCase {
    const char* name;
    std::function<Staged(AppFolder&)> arrange;
    As as;
    MotdLoad loaded;
    std::optional<SaveStep> save;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// What a save must keep: motd.txt a link or not, and the file it leads to
// with its kind, mode, owner, group and number of names.
std::string facts(const QString& path)
{
    std::ostringstream out;
    struct stat entry, file;
    if (lstat(encoded(path).constData(), &entry) != 0)
        return "missing";
    if (S_ISLNK(entry.st_mode))
        out << "a link to " << QFile::symLinkTarget(path).toStdString() << ", ";
    if (stat(encoded(path).constData(), &file) != 0)
        return out.str() + "leading nowhere";
    out << "mode " << std::oct << file.st_mode << std::dec << ", owner " << file.st_uid << ':' << file.st_gid << ", "
        << file.st_nlink << " name(s)";
    return out.str();
}

// The names in the folder of the file that `path` leads to.
QStringList namesOf(const AppFolder& app, const QString& path)
{
    struct stat file, entry;
    if (stat(encoded(path).constData(), &file) != 0)
        return {};
    QStringList names;
    for (const QString& relative : app.snapshot().keys())
        if (lstat(encoded(app.file(relative)).constData(), &entry) == 0 && S_ISREG(entry.st_mode) &&
            entry.st_dev == file.st_dev && entry.st_ino == file.st_ino)
            names << relative;
    return names;
}

Staged needsRoot(const char* why) { return cannotStage(std::string("needs root ") + why); }

bool chmodded(const QString& path, mode_t mode) { return chmod(encoded(path).constData(), mode) == 0; }

Staged oldFile(AppFolder& app) { return staged(app.write(oldMessage)); }

Staged hardLinked(AppFolder& app)
{
    return staged(app.write(oldMessage) && addHardLink(app.file(AppFolder::motd), app.file("zorvix/other.txt")));
}

// As root, a save that wrongly wrote through the link would replace
// /dev/zero itself, so the link goes to a device node made for the case.
Staged linkedToADevice(AppFolder& app)
{
    QString device = "/dev/zero";
    if (geteuid() == 0) {
        device = app.file("zero");
        if (mknod(encoded(device).constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
            return cannotStage("as root, needs a device node of its own (mknod) to link to");
    }
    return staged(QFile::link(device, app.file(AppFolder::motd)));
}

MotdLoad shownAsLoaded(const QByteArray& file)
{
    return {QString::fromLatin1(file).replace("\r\n", "\n").chopped(1), true, MotdMessage::None};
}

const std::vector<FileCase>& fileCases()
{
    static const std::vector<FileCase> cases{
        // What is not a regular file is neither read nor written.
        {"FIFO", [](AppFolder& app) { return staged(mkfifo(encoded(app.file(AppFolder::motd)).constData(), 0644) == 0); },
         As::TestProcess, noFile, SaveStep{newText, {}, "is a named pipe, not a regular file"}},
        {"link to a device", linkedToADevice, As::TestProcess, noFile,
         SaveStep{newText, {}, "which is a device, not a regular file"}},
        {"link to nothing, beside a folder that would take the file",
         [](AppFolder& app) { return staged(QFile::link("../outside.txt", app.file(AppFolder::motd))); },
         As::TestProcess, noFile, SaveStep{newText, {}, "outside.txt, which does not exist"}},

        // Size.
        {"huge file", [](AppFolder& app) {
             QFile f(app.file(AppFolder::motd));
             return staged(f.open(QIODevice::WriteOnly) && f.resize(qint64(1) << 30)); // sparse
         },
         As::TestProcess, tooLarge, {}},
        {"file-size limit", oldFile, As::UnderSizeLimit, oldShown,
         SaveStep{longerThanTheSizeLimit, {}, "File too large"}},
        {"file-size limit, rewritten in place", hardLinked, As::UnderSizeLimit, oldShown,
         SaveStep{longerThanTheSizeLimit, {}, "File too large"}},

        // Owners, links and folders a new file would not keep.
        {"other owner, saved by root",
         [](AppFolder& app) {
             if (geteuid() != 0)
                 return needsRoot("to give the file another owner");
             return staged(app.write(oldMessage) && chown(encoded(app.file(AppFolder::motd)).constData(), 4242, 4343) == 0 &&
                           chmodded(app.file(AppFolder::motd), 0640));
         },
         As::TestProcess, oldShown, SaveStep{newText, newFile}},
        {"other owner, saved by a user who may write the file and the folder",
         [](AppFolder& app) {
             if (geteuid() != 0)
                 return needsRoot("to make a file of another owner that this user may write");
             return staged(app.write(oldMessage) && chmodded(app.file(AppFolder::motd), 0666) &&
                           chmodded(app.file("zorvix"), 0777));
         },
         As::Nobody, oldShown, SaveStep{newText, newFile}},
        // A folder shared by a group of operators: the file is the saver's
        // own, in a group of theirs that is not their own group.
        {"own file in another group of the saver's",
         [](AppFolder& app) {
             const std::optional<gid_t> shared = anotherGroup();
             if (!shared)
                 return cannotStage("needs root, or a user in a group besides its own; this user is in no other group");
             return staged(app.write(oldMessage) &&
                           chown(encoded(app.file(AppFolder::motd)).constData(), geteuid(), *shared) == 0 &&
                           chmodded(app.file(AppFolder::motd), 0660));
         },
         As::TestProcess, oldShown, SaveStep{newText, newFile}},
        {"own file in another group of the saver's, saved by a user who is not root",
         [](AppFolder& app) {
             if (geteuid() != 0)
                 return needsRoot("to make a user who is in a group besides its own");
             return staged(app.write(oldMessage) &&
                           chown(encoded(app.file(AppFolder::motd)).constData(), unprivilegedUser, *anotherGroup()) == 0 &&
                           chmodded(app.file(AppFolder::motd), 0660) && chmodded(app.file("zorvix"), 0777));
         },
         As::NobodyInAnotherGroup, oldShown, SaveStep{newText, newFile}},
        {"hard link", hardLinked, As::TestProcess, oldShown, SaveStep{newText, newFile}},
        {"symlink",
         [](AppFolder& app) {
             return staged(QDir(app.path()).mkdir("real") && app.write(oldMessage, "real/motd.txt") &&
                           QFile::link("../real/motd.txt", app.file(AppFolder::motd)));
         },
         As::TestProcess, oldShown, SaveStep{newText, newFile}},
        {"read-only folder",
         [](AppFolder& app) {
             return staged(app.write(oldMessage) && chmodded(app.file(AppFolder::motd), 0666) &&
                           chmodded(app.file("zorvix"), 0555));
         },
         As::Nobody, oldShown, SaveStep{newText, newFile}},

        // Every byte, Quake II's highlighted blank 0xA0 among them.
        {"0xA0 and every other kept byte", [](AppFolder& app) { return staged(app.write(everyKeptByte())); },
         As::TestProcess, shownAsLoaded(everyKeptByte()), SaveStep{std::nullopt, everyKeptByte()}},
    };
    return cases;
}

class FileCases : public testing::TestWithParam<FileCase> {};

TEST_P(FileCases, LoadSaveAndLoadAgain)
{
    const FileCase& c = GetParam();
    AppFolder app;
    ASSERT_TRUE(app.valid());
    ASSERT_TRUE(app.openToOthers());
    const Staged staged = c.arrange(app);
    if (!staged.skip.empty())
        GTEST_SKIP() << staged.skip;
    ASSERT_TRUE(staged.done) << "could not lay out the case";
    const QString motd = app.file(AppFolder::motd);

    const ChildResult<MotdLoad> load = loadInChild(becoming(c.as), app.path());
    if (!load.prepared)
        GTEST_SKIP() << "could not take on the case's restrictions";
    ASSERT_TRUE(load.finished) << "the load never returned, or crashed";
    EXPECT_EQ(load.result, c.loaded);
    if (!c.save)
        return;

    const QMap<QString, QByteArray> before = app.snapshot();
    const std::string factsBefore = facts(motd);
    const QString text = c.save->text.value_or(load.result.text);
    const ChildResult<MotdSave> save = saveInChild(becoming(c.as), app.path(), text);
    ASSERT_TRUE(save.finished) << "the save never returned, or crashed";
    // Whether it wrote or not, the file is what it was.
    EXPECT_EQ(facts(motd), factsBefore);
    EXPECT_EQ(app.snapshot().keys(), before.keys()) << "a file left beside it, or one taken away";

    MotdLoad again = c.loaded;
    if (c.save->written) {
        EXPECT_TRUE(save.result.saved) << save.result.reason.toStdString();
        const QStringList names = namesOf(app, motd);
        EXPECT_FALSE(names.isEmpty()) << "motd.txt leads to no file in the folder";
        for (const QString& name : names)
            EXPECT_EQ(app.read(name), *c.save->written) << "in " << name.toStdString();
        again = {text, true, MotdMessage::None};
    } else {
        EXPECT_FALSE(save.result.saved);
        EXPECT_TRUE(save.result.reason.contains(c.save->reasonHolds)) << save.result.reason.toStdString();
        EXPECT_FALSE(save.result.partlyWritten) << "a refused save must leave the file as it was";
        EXPECT_EQ(app.snapshot(), before) << "the reason given: " << save.result.reason.toStdString();
    }

    const ChildResult<MotdLoad> reload = loadInChild(becoming(c.as), app.path());
    ASSERT_TRUE(reload.finished) << "the second load never returned, or crashed";
    EXPECT_EQ(reload.result, again);
}

INSTANTIATE_TEST_SUITE_P(Files, FileCases, testing::ValuesIn(fileCases()),
                         [](const auto& info) { return testName(info.param.name); });

} // namespace
