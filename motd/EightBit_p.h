// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The platform's half of the 8-bit text: EightBit_win.cpp, EightBit_unix.cpp.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace zorvix::eightbit {

QString decode(QByteArrayView bytes);
QByteArray encode(QStringView text);
// Whether the text holds the mark that a file's unreadable byte reads as.
bool marksUnreadable(QStringView text);

} // namespace zorvix::eightbit
