// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A throw-away application folder with an empty zorvix folder in it.
class AppFolder {
public:
    AppFolder();
    ~AppFolder(); // gives back write permission that a test took away

    bool valid() const { return valid_; }
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }

    // Writes bytes to a file under the folder (default: the message of the day).
    bool write(const QByteArray& bytes, const QString& relative = motd);
    // Writes `pattern` over and over until the file holds `size` bytes.
    bool writeRepeated(const QByteArray& pattern, qint64 size, const QString& relative = motd);
    QByteArray read(const QString& relative = motd) const;
    // Lets an unprivileged child reach the folders at all.
    bool openToOthers();

    // Every file and folder under the application folder with its bytes, to
    // show that nothing at all changed.
    QMap<QString, QByteArray> snapshot() const;
    // One entry of it: the bytes of a regular file, what anything else is.
    QByteArray describe(const QString& relative) const;

    static inline const QString motd = QStringLiteral("zorvix/motd.txt");

private:
    QTemporaryDir dir_;
    bool valid_ = false;
};
