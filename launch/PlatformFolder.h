#pragma once

#include <QByteArray>

namespace zorvix {

// Where finding the application folder differs between Windows and the rest.

// The name of the folder that holds the running executable as the system
// gives it, in bytes, where that may be more than a path text can hold.
// Empty where Qt gets the name whole (Windows, through its wide API), or
// where the system does not tell.
QByteArray executableFolderName();

} // namespace zorvix
