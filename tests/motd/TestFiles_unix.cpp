// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "TestFiles.h"

#include "MotdFileSystem_unix.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

QString eightBitText(QByteArrayView bytes) { return QString::fromLatin1(bytes); }

QByteArray specialEntry(const QString& path)
{
    struct stat entry;
    if (lstat(QFile::encodeName(path).constData(), &entry) != 0)
        return "<missing>";
    return "<special, mode " + QByteArray::number(entry.st_mode, 8) + ">";
}

FailingFlushes::FailingFlushes()
{
    zorvix::motdfs::fileCalls().sync = [](int) { return errno = EIO, -1; };
}

FailingFlushes::~FailingFlushes() { zorvix::motdfs::fileCalls() = {}; }

QString FailingFlushes::reason() { return QString::fromLocal8Bit(std::strerror(EIO)); }

bool addHardLink(const QString& path, const QString& other)
{
    return ::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0;
}
