#pragma once

#include <QString>

namespace zorvix {

// The message of the day, zorvix/motd.txt under the application folder.

// What a load leaves for the editor to show.
enum class MotdMessage { None, TooLarge, NoFile };

struct MotdLoad {
    QString text;             // for txtMOTD
    bool saveEnabled = false; // for cmdSave
    MotdMessage message = MotdMessage::None;
    bool operator==(const MotdLoad&) const = default;
};

struct MessageText {
    QString text;
    QString title;
};

// The message box that goes with a load's outcome (empty for None).
MessageText motdMessageText(MotdMessage message);

QString motdPath(const QString& applicationFolder);

// Reads the file; never fails, every failure becomes a message.
MotdLoad loadMotd(const QString& applicationFolder);

struct MotdSave {
    bool saved = false;
    QString error; // why not, for the user
};

// Replaces the file with the text and one CR LF, atomically: until the new
// file is complete the old one stays as it was.
MotdSave saveMotd(const QString& applicationFolder, const QString& text);

// The message box for a failed save.
MessageText motdSaveFailureText(const MotdSave& save);

} // namespace zorvix
