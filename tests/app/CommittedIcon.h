// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The program's icon as committed, for the tests of what it holds and of
// the script that makes it.
#include <QByteArray>
#include <QFile>
#include <QString>

inline const QString committedIcon = QStringLiteral(SOURCE_DIR "/resources/zorvix.ico");

// A file's bytes, or none when it cannot be read.
inline QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
