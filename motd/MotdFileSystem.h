#pragma once

// How the message of the day meets the file system. What differs between
// platforms is here and nowhere else in motd/: on POSIX systems owners,
// modes, links and file kinds; on Windows attributes and hard links.

#include <QString>
#include <QtGlobal>

#include <memory>

class QFile;
class QSaveFile;

namespace zorvix::motdfs {

// Opens the file for reading if it is a regular file, or a link to one.
// Anything else (missing, a folder, a FIFO, a device, a socket) gives
// nothing, and nothing is opened in a way that could wait.
std::unique_ptr<QFile> openRegular(const QString& path);

// Which file a save may write.
struct SaveTarget {
    enum class Kind { Regular, Missing, Refused };
    Kind kind = Kind::Refused;
    QString name;   // motd.txt
    QString path;   // Regular: motd.txt or the regular file its link names; Missing: motd.txt
    QString reason; // Refused: why, for the user
    bool shared = false; // Regular: the file has other names (hard links)
    // Regular: which file it is, and what a new file in its place must keep.
    quint64 device = 0, inode = 0;
    quint64 nameDevice = 0, nameInode = 0; // motd.txt's own entry, a link or the file
    uint owner = 0, group = 0, mode = 0;   // on Windows, mode holds the file's attributes
};
SaveTarget saveTarget(const QString& motdPath);

// Whether motd.txt still leads to the very file it led to.
bool stillThere(const SaveTarget& target);

// Gives a new file, opened but not yet in place, the target's owner, group
// and mode; false if this process may not.
bool takeOver(QSaveFile& fresh, const SaveTarget& target);

// Opens the target to be written over in place, without truncating it, and
// only if it is still the file the target names; nothing, and why, if not.
std::unique_ptr<QFile> openInPlace(const SaveTarget& target, QString& reason);

// Puts what was written to the file on the disk; false, and why, if not.
bool syncToDisk(QFile& file, QString& reason);

} // namespace zorvix::motdfs
