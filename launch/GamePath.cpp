// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "GamePath.h"

#include "GamePath_p.h"

#include <QDir>
#include <QFileInfo>

namespace zorvix {

// Tries the platform's names in order and keeps the first when none is found, so the path returned
// may name a file that is not there.
QString gamePathIn(const QString& applicationFolder)
{
    const QStringList names = gameProgramNames();
    QString chosen = names.first();
    for (const QString& name : names) {
        const QFileInfo game(applicationFolder + u'/' + name);
        // A folder of that name is passed over.
        if (game.exists() && !game.isDir()) {
            chosen = name;
            break;
        }
    }
    return QDir::toNativeSeparators(applicationFolder + u'/' + chosen);
}

} // namespace zorvix
