// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Motd.h"

#include <QDir>

namespace zorvix {

QString motdPath(const QString& applicationFolder)
{
    return QDir::toNativeSeparators(applicationFolder + QStringLiteral("/zorvix/motd.txt"));
}

MessageText motdMessageText(MotdMessage message)
{
    switch (message) {
    case MotdMessage::None:
        break;
    case MotdMessage::TooLarge:
        return {QStringLiteral("Your current MOTD is too large to edit using this program."),
                QStringLiteral("MOTD Too Large")};
    case MotdMessage::NoFile:
        return {QStringLiteral("You have no motd.txt file to read from!"), QStringLiteral("ERROR:  No File Found")};
    }
    return {};
}

MessageText motdSaveFailureText(const MotdSave& save)
{
    QString reason = save.reason.isEmpty() ? QStringLiteral("The reason is unknown") : save.reason;
    if (!reason.endsWith(u'.'))
        reason += u'.';
    // A save stops before it touches the old file wherever it can; the user
    // is told whether it did, and that the file can be read either way.
    const QString left = save.partlyWritten
                             ? QStringLiteral("motd.txt can still be read, but it may now hold only part of the new "
                                              "text.")
                             : !save.left.isEmpty() ? save.left
                                                    : QStringLiteral("The file was left as it was.");
    return {QStringLiteral("motd.txt could not be saved: %1\n\n%2 Your text is still in the box.").arg(reason, left),
            QStringLiteral("MOTD Not Saved")};
}

} // namespace zorvix
