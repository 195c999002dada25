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
    QString reason = save.error.isEmpty() ? QStringLiteral("The reason is unknown") : save.error;
    if (!reason.endsWith(u'.'))
        reason += u'.';
    // The save is atomic, so the user can be told nothing on disk was harmed.
    return {QStringLiteral("motd.txt could not be saved: %1\n\nThe file was left as it was; your text is still in the "
                           "box.")
                .arg(reason),
            QStringLiteral("MOTD Not Saved")};
}

} // namespace zorvix
