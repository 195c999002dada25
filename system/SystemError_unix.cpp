// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "SystemError.h"

#include <cerrno>

namespace zorvix {

SystemError SystemError::last() { return SystemError(quint32(errno)); }

// The C library's texts have no inserts.
QString SystemError::text(const QStringList&) const { return qt_error_string(int(code_)); }

} // namespace zorvix
