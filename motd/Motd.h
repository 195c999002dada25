// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

class QIODevice;

namespace zorvix {

// The message of the day, zorvix/motd.txt under the application folder.

// At most this many lines can be shown and edited; a file with more is too
// large for the editor.
inline constexpr qsizetype motdDisplayLimit = 15;

// A file larger than this is too large without being read: far more than 15
// entries of any sensible length, and little enough for the box to lay out
// at once. (One line of gigabytes would take the box's layout gigabytes.)
inline constexpr qint64 motdFileLimit = 64 * 1024;

// What a load leaves for the editor to show.
enum class MotdMessage { None, TooLarge, NoFile };

struct MotdLoad {
    QString text;             // for txtMOTD, its lines separated by "\n"
    bool saveEnabled = false; // for cmdSave
    MotdMessage message = MotdMessage::None;
    bool operator==(const MotdLoad&) const = default;
};

struct MessageText {
    QString text;
    QString title;
    bool operator==(const MessageText&) const = default;
};

// The message box that goes with a load's outcome (empty for None).
MessageText motdMessageText(MotdMessage message);

// The file's path, in the platform's separators.
QString motdPath(const QString& applicationFolder);

// Reads the file, one line of the text per field of the file; never fails,
// every failure becomes a message. Only a regular file is read, or one that
// a link names; anything else is no file, and nothing waits on a FIFO or a
// device. A text longer than the box lets anyone type is kept whole, so
// saving it unedited loses nothing.
MotdLoad loadMotd(const QString& applicationFolder);

// The load once the file is open: refused at once when the device is larger
// than `sizeLimit`, and read no further than one byte past it should it grow.
MotdLoad readMotd(QIODevice& file, qint64 sizeLimit = motdFileLimit);

struct MotdSave {
    bool saved = false;
    QString reason;             // why not, for the user
    bool partlyWritten = false; // the failure came with the file partly rewritten
    // What the failure left on the disk in place of the old file, for the
    // user, where it is not as it was; empty where it is.
    QString left;
};

// Writes the text to the file, its line breaks ("\n", "\r\n" or "\r") as
// CR LF, and one CR LF. Only a regular file is written: motd.txt, or the file
// its link names (the link stays); anything else is refused. The file keeps
// its owner, group, mode and other names (hard links).
//
// Where a new file can be given all of those, it replaces the old one once
// complete. Where not (another owner, hard links, a folder that takes no new
// file) the file is rewritten in place, its new end written first, so that
// a full disk or a size limit stops the save before any old byte is
// overwritten. Only a failure after that leaves it partly rewritten, still a
// readable file. Should Windows take the old file from its place and then
// fail to put the new one there, neither text is lost, and `left` says
// which file now holds each. Never creates the folder zorvix; creates
// motd.txt if it is missing.
MotdSave saveMotd(const QString& applicationFolder, const QString& text);

MessageText motdSaveFailureText(const MotdSave& save);

} // namespace zorvix
