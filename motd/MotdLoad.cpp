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
    // A single entry, however big, is shared rather than copied by a join.
    const QList<QByteArray>& entries = fields->entries;
    const QByteArray bytes = entries.size() == 1 ? entries.first() : entries.join('\n');
    return {fromEightBit(bytes), true, MotdMessage::None};
}

} // namespace zorvix
