// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// What the message-of-the-day tests expect differently on each platform,
// one function each, in TestFiles_unix.cpp and TestFiles_win.cpp.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The text a file's bytes stand for in the 8-bit text of this platform, from
// a table of the tests' own: Latin-1 off Windows, Windows-1252 on Windows.
QString eightBitText(QByteArrayView bytes);

// How a snapshot names an entry that is neither a regular file, a folder nor
// a link: a FIFO, a device, a socket.
QByteArray specialEntry(const QString& path);

// While one lives, the flush that finishes a save fails, as a network disk's
// late write error makes it; the system's own calls are put back after.
class FailingFlushes {
public:
    FailingFlushes();
    ~FailingFlushes();
    FailingFlushes(const FailingFlushes&) = delete;
    FailingFlushes& operator=(const FailingFlushes&) = delete;

    // The system's words for that error.
    static QString reason();
};

// Gives the file at `path` a second name (a hard link).
bool addHardLink(const QString& path, const QString& other);
