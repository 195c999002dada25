#include "GamePath.h"

#include <QDir>

namespace zorvix {

QString gamePathIn(const QString& applicationFolder)
{
    return QDir::toNativeSeparators(applicationFolder + QStringLiteral("/quake2.exe"));
}

} // namespace zorvix
