#include "Motd.h"

// Placeholder until the reader lands.
namespace zorvix {
MessageText motdMessageText(MotdMessage) { return {}; }
QString motdPath(const QString& applicationFolder) { return applicationFolder + "/zorvix/motd.txt"; }
MotdLoad loadMotd(const QString&) { return {{}, true, MotdMessage::None}; }
MotdSave saveMotd(const QString&, const QString&) { return {false, "not built yet"}; }
MessageText motdSaveFailureText(const MotdSave&) { return {}; }
} // namespace zorvix
