#include "EightBit.h"
#include "Motd.h"
#include "MotdFields.h"

#include <QFile>

namespace zorvix {

MotdLoad loadMotd(const QString& applicationFolder)
{
    // Every cause, a missing folder or file, refused access or a read error,
    // gets the one message, and nothing can be saved until a good load.
    const MotdLoad noFile{{}, false, MotdMessage::NoFile};

    QFile file(motdPath(applicationFolder));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return noFile;
    // One entry past what can be shown is enough to refuse, so reading stops
    // there, however big the file.
    const std::optional<MotdFields> fields = readMotdFields(file, motdDisplayLimit);
    if (!fields)
        return noFile;
    if (fields->more)
        return {{}, false, MotdMessage::TooLarge};
    return {fromEightBit(fields->entries.join('\n')), true, MotdMessage::None};
}

} // namespace zorvix
