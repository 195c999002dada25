// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "Motd.h"

#include <QByteArray>
#include <QString>

#include <ostream>
#include <string>
#include <vector>

// Files of the message of the day and what the editor makes of them.

namespace zorvix {
void PrintTo(const MotdLoad& load, std::ostream* os);
}

// A large file is written in pieces and not kept whole in a case.
enum class Zorvix { Missing, WithoutFile, WithFile, WithLargeFile };

struct LoadCase {
    const char* name;
    Zorvix folder;
    QByteArray file; // the bytes of motd.txt, with Zorvix::WithFile; with
                     // Zorvix::WithLargeFile, repeated until it holds `size`
    zorvix::MotdLoad expected;
    qint64 size = 0;
};

inline void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

// A case's name as a test's name.
std::string testName(const char* name);

// "Line 1" to "Line n", each closed by `lineEnd` (the last one only if
// `closeLast`), as the file holds them and as the box shows them.
QByteArray numberedLines(int n, const char* lineEnd = "\r\n", bool closeLast = true);
QString numberedText(int n);

const std::vector<LoadCase>& loadCases();

// A literal's bytes or characters whole, NULs in it included.
template <size_t n>
QByteArray withNul(const char (&bytes)[n])
{
    return QByteArray(bytes, n - 1);
}
template <size_t n>
QString withNul(const char16_t (&text)[n])
{
    return QString::fromUtf16(text, n - 1);
}
