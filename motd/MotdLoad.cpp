// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "EightBit.h"
#include "Motd.h"
#include "MotdFields.h"
#include "MotdFileSystem.h"

#include <QFile>

namespace zorvix {

namespace {

// Every cause, a missing folder or file, something other than a file,
// refused access or a read error, gets the one message, and nothing can be
// saved until a good load.
const MotdLoad noFile{{}, false, MotdMessage::NoFile};
const MotdLoad tooLarge{{}, false, MotdMessage::TooLarge};

} // namespace

MotdLoad loadMotd(const QString& applicationFolder)
{
    const std::unique_ptr<QFile> file = motdfs::openRegular(motdPath(applicationFolder));
    if (!file)
        return noFile;
    return readMotd(*file);
}

MotdLoad readMotd(QIODevice& file, qint64 sizeLimit)
{
    if (file.size() > sizeLimit)
        return tooLarge;
    // One entry past what can be shown is enough to refuse, so reading stops
    // there, or where a file that grows meanwhile passes the size limit.
    const std::optional<MotdFields> fields = readMotdFields(file, motdDisplayLimit, sizeLimit);
    if (!fields)
        return noFile;
    if (fields->more)
        return tooLarge;
    // A single entry is shared rather than copied by a join.
    const QList<QByteArray>& entries = fields->entries;
    const QByteArray bytes = entries.size() == 1 ? entries.first() : entries.join('\n');
    return {fromEightBit(bytes), true, MotdMessage::None};
}

} // namespace zorvix
