// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// libFuzzer target for the message-of-the-day load, from the file's bytes to
// what the editor shows. Besides memory and undefined-behaviour errors it
// looks for disagreements: the field reader must give the same entries
// however its input is cut, and a limit must only cut the entries short,
// never change them; the load of the bytes as the program's motd.txt, and
// of an open file under any size limit, must give the outcome that the
// entries and the size call for.
#include "EightBit.h"
#include "Motd.h"
#include "MotdFields.h"
#include "ReadInPieces.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <limits>

using namespace zorvix;

namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

// The outcome table: refused for its size or for more entries than can be
// shown, else the entries one to a line.
MotdLoad outcomeOf(const MotdFields& all, qint64 size, qint64 sizeLimit)
{
    if (size > sizeLimit || all.entries.size() > motdDisplayLimit)
        return {{}, false, MotdMessage::TooLarge};
    return {fromEightBit(all.entries.join('\n')), true, MotdMessage::None};
}

// An application folder whose motd.txt is rewritten for every input.
const QString& applicationFolder()
{
    static QTemporaryDir dir;
    static const QString path = dir.isValid() && QDir(dir.path()).mkdir(QStringLiteral("zorvix")) ? dir.path() : QString();
    require(!path.isEmpty());
    return path;
}

bool writeMotd(QByteArrayView bytes)
{
    QFile file(motdPath(applicationFolder()));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes.data(), bytes.size()) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    const MotdFields all = readMotdFields(input, std::numeric_limits<qsizetype>::max());
    require(!all.more);

    qsizetype bytes = 0;
    bool quoted = input.contains('"');
    for (const QByteArray& entry : all.entries) {
        require(!entry.contains('\r') && !entry.contains('\n'));
        require(quoted || !entry.contains(','));
        bytes += entry.size();
    }
    require(bytes <= input.size());

    // The cuts and the limits come from the input itself, so that the fuzzer
    // explores them along with the bytes.
    const size_t hash = qHash(input);
    const qsizetype piece = 1 + qsizetype(hash % 13);
    require(readInPieces(input, std::numeric_limits<qsizetype>::max(), piece) == all);

    const qsizetype limit = qsizetype((hash >> 8) % 20);
    const MotdFields limited = readMotdFields(input, limit);
    require(limited.more == (all.entries.size() > limit));
    require(limited.entries == all.entries.first(std::min(limit, all.entries.size())));
    require(readInPieces(input, limit, piece) == limited);

    // The whole load, as the program runs it on its motd.txt.
    require(writeMotd(input));
    require(loadMotd(applicationFolder()) == outcomeOf(all, input.size(), motdFileLimit));

    // And an open file under a size limit the input can reach: from nothing
    // to one byte more than the input.
    const qint64 sizeLimit = qint64((hash >> 16) % (size + 2));
    QBuffer file;
    file.setData(input.data(), input.size());
    require(file.open(QIODevice::ReadOnly));
    require(readMotd(file, sizeLimit) == outcomeOf(all, input.size(), sizeLimit));
    return 0;
}
