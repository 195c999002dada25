// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// How the message of the day meets the file system. What differs between
// platforms is behind these functions, in MotdFileSystem_unix.cpp (owners,
// modes, links and file kinds) and MotdFileSystem_win.cpp (attributes, hard
// links and ReplaceFileW).

#include <QString>

#include <memory>

class QFile;
class QFileDevice;

namespace zorvix::motdfs {

// How a step of a save ended. NotHere: a new file could not keep what the
// old one has (its owner, its folder takes no new file), so the save must go
// another way; the old file is as it was.
struct SaveStep {
    enum class Kind { Done, Failed, NotHere };
    Kind kind = Kind::Done;
    QString reason; // Failed: why, for the user
    // Failed: what is on the disk now, for the user, where the failure left
    // the file other than as it was; empty where it was left so.
    QString left;
    bool done() const { return kind == Kind::Done; }
};
inline SaveStep done() { return {}; }
inline SaveStep failed(const QString& reason) { return {SaveStep::Kind::Failed, reason, {}}; }
inline SaveStep failedLeaving(const QString& reason, const QString& left)
{
    return {SaveStep::Kind::Failed, reason, left};
}
inline SaveStep notHere() { return {SaveStep::Kind::NotHere, {}, {}}; }

// Opens the file for reading if it is a regular file, or a link to one.
// Anything else (missing, a folder, a FIFO, a device, a socket) gives
// nothing, and nothing is opened in a way that could wait.
std::unique_ptr<QFile> openRegular(const QString& path);

// Which file a file is, and what a new file in its place must keep: each
// platform's own, defined beside its half of these functions.
struct FileIdentity;
bool sameFile(const FileIdentity& a, const FileIdentity& b);

// Which file a save may write.
struct SaveTarget {
    enum class Kind { Regular, Missing, Refused };
    Kind kind = Kind::Refused;
    QString name;   // motd.txt
    QString path;   // Regular: motd.txt or the regular file its link names; Missing: motd.txt
    QString reason; // Refused: why, for the user
    bool shared = false; // Regular: the file has other names (hard links)
    std::shared_ptr<const FileIdentity> identity; // Regular

    static SaveTarget refused(const QString& motdPath, const QString& reason);
    static SaveTarget missing(const QString& motdPath);
    // Refused as no regular file; `what` is the kind of file found, empty
    // for a link that leads nowhere.
    static SaveTarget notRegular(const QString& motdPath, const QString& linkTarget, const QString& what);
};
SaveTarget saveTarget(const QString& motdPath);

// Whether motd.txt still leads to the very file it led to.
bool stillThere(const SaveTarget& target);

// Why a save stopped: the file it was writing is another one now.
QString replacedMeanwhile(const QString& path);

// The new text's file, beside the old one until it takes its place once
// complete; dropped unless it does.
class NewFile {
public:
    explicit NewFile(const QString& path);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Opens it, unbuffered, to be written. With `kept`, the file it is to
    // replace, it must keep what that has, or the open gives NotHere.
    SaveStep open(const SaveTarget* kept);
    QFileDevice& device();
    // Puts what was written on the disk, then the file in the old one's
    // place. Should either fail, the old file stays as it was, or, where the
    // system took it from its place and could not put the new one there,
    // neither text is lost and the step's `left` says where each is.
    SaveStep commit();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Opens the target to be written over in place, without truncating it, and
// only if it is still the file the target names.
SaveStep openInPlace(const SaveTarget& target, QFile& file);

SaveStep syncToDisk(QFileDevice& file);

} // namespace zorvix::motdfs
