#include "Platform.h"

#include "Windows1252.h"

#include <windows.h>

// The tests run in Wine's default locale, whose code page this is.
QString eightBitText(QByteArrayView bytes) { return windows1252(bytes); }

QByteArray specialEntry(const QString& path)
{
    // A folder holds nothing but files, folders and links here; anything
    // else found is told by its attributes.
    const DWORD attributes = GetFileAttributesW(reinterpret_cast<const wchar_t*>(path.utf16()));
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return "<missing>";
    return "<special, attributes " + QByteArray::number(quint32(attributes), 16) + ">";
}
