// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "MotdFileSystem.h"

#include <QDir>

namespace zorvix::motdfs {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

SaveTarget SaveTarget::refused(const QString& motdPath, const QString& reason)
{
    // The kind is already Refused by default, and path stays empty, so there is nothing to write
    // to.
    SaveTarget target;
    target.name = motdPath;
    target.reason = reason;
    return target;
}

SaveTarget SaveTarget::missing(const QString& motdPath)
{
    SaveTarget target;
    target.kind = Kind::Missing;
    target.name = target.path = motdPath;
    return target;
}

SaveTarget SaveTarget::notRegular(const QString& motdPath, const QString& linkTarget, const QString& what)
{
    if (linkTarget.isEmpty())
        return refused(motdPath, QStringLiteral("%1 is %2, not a regular file").arg(shown(motdPath), what));
    // Reached only for a link, so an empty kind here means its target is gone.
    if (what.isEmpty())
        return refused(motdPath,
                       QStringLiteral("%1 is a link to %2, which does not exist").arg(shown(motdPath), shown(linkTarget)));
    return refused(motdPath, QStringLiteral("%1 is a link to %2, which is %3, not a regular file")
                                 .arg(shown(motdPath), shown(linkTarget), what));
}

bool stillThere(const SaveTarget& target)
{
    // Resolves the name afresh rather than checking the old path, so a link pointed elsewhere in
    // the meantime is noticed.
    const SaveTarget now = saveTarget(target.name);
    if (now.kind != target.kind || now.path != target.path)
        return false;
    // Two targets without an identity, such as a file missing both times, count as unchanged; one
    // identity against none does not. Past this check both pointers are set and can be
    // dereferenced.
    if (!now.identity || !target.identity)
        return !now.identity && !target.identity;
    return sameFile(*now.identity, *target.identity);
}

QString replacedMeanwhile(const QString& path)
{
    return QStringLiteral("%1 was replaced while it was being saved").arg(shown(path));
}

} // namespace zorvix::motdfs
