#pragma once

#include <QString>

namespace zorvix {

// The message of the day, zorvix/motd.txt under the application folder.

// At most this many lines can be shown and edited; a file with more is too
// large for the editor.
inline constexpr qsizetype motdDisplayLimit = 15;

// What a load leaves for the editor to show.
enum class MotdMessage { None, TooLarge, NoFile };

struct MotdLoad {
    QString text;             // for txtMOTD, its lines separated by "\n"
    bool saveEnabled = false; // for cmdSave
    MotdMessage message = MotdMessage::None;
    bool operator==(const MotdLoad&) const = default;
};

struct MessageText {
    QString text;
    QString title;
    bool operator==(const MessageText&) const = default;
};

// The message box that goes with a load's outcome (empty for None).
MessageText motdMessageText(MotdMessage message);

// The file's path, in the platform's separators.
QString motdPath(const QString& applicationFolder);

// Reads the file, one line of the text per field of the file; never fails,
// every failure becomes a message. A text longer than the box lets anyone
// type is kept whole, so saving it unedited loses nothing.
MotdLoad loadMotd(const QString& applicationFolder);

struct MotdSave {
    bool saved = false;
    QString error; // why not, for the user
};

// Replaces the file with the text, its line breaks ("\n", "\r\n" or "\r")
// written as CR LF, and one CR LF, atomically: until the new file is
// complete the old one stays as it was. Never creates the folder zorvix.
MotdSave saveMotd(const QString& applicationFolder, const QString& text);

// The message box for a failed save.
MessageText motdSaveFailureText(const MotdSave& save);

} // namespace zorvix
