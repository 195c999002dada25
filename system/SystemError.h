// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace zorvix {

// An error the system gave, by its code, and the system's own words for it:
// Windows' GetLastError() codes there (SystemError_win.cpp), errno values
// elsewhere (SystemError_unix.cpp).
class SystemError {
public:
    explicit SystemError(quint32 code) : code_(code) {}

    // The error of the call that has just failed on this thread. Taken right
    // at that call: any call after it, a successful one included, may
    // overwrite what the system keeps.
    static SystemError last();

    quint32 code() const { return code_; }

    // Where Windows' words have inserts, they are filled in order (%1 from
    // the first, and so on); one not given stays empty rather than showing
    // its placeholder.
    QString text(const QStringList& inserts = {}) const;

private:
    quint32 code_;
};

} // namespace zorvix
