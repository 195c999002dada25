#pragma once

// What the message-of-the-day tests expect differently on each platform,
// one function each, in PlatformPosix.cpp and PlatformWindows.cpp.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The text a file's bytes stand for in the 8-bit text of this platform, from
// a table of the tests' own: Latin-1 off Windows, Windows-1252 on Windows.
QString eightBitText(QByteArrayView bytes);

// How a snapshot names an entry that is neither a regular file, a folder nor
// a link: a FIFO, a device, a socket.
QByteArray specialEntry(const QString& path);
