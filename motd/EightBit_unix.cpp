// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "EightBit_p.h"

// Each byte is read as its Latin-1 character: every byte is one.
namespace zorvix::eightbit {

QString decode(QByteArrayView bytes) { return QString::fromLatin1(bytes); }
QByteArray encode(QStringView text) { return text.toLatin1(); }
bool marksUnreadable(QStringView) { return false; }

} // namespace zorvix::eightbit
