// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ArgumentCount_p.h"

namespace zorvix {

// The game is given the words at the line's blanks, one argument each.
qsizetype gameArgumentCount(const QString& gamePath, const QString& commandLine)
{
    Q_ASSERT(commandLine.startsWith(gamePath));
    return wordsAtBlanks(QStringView(commandLine).sliced(gamePath.size()));
}

} // namespace zorvix
