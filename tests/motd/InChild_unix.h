// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "Motd.h"

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/types.h>

// Some failures cannot be staged inside the test process: a file size limit
// would hit the test's own files, and permission bits do not stop root, as
// whom the tests often run. A forked child takes them on instead.

struct ChildRun {
    bool prepared = false; // the child could take on its restrictions
    bool finished = false; // and ran the body to its end without a crash
    QByteArray output;     // what the body returned
};

// A child that waits for good (on a FIFO, say) or runs away with memory is
// ended, and counts as not finished.
ChildRun inChild(const std::function<bool()>& prepare, const std::function<QByteArray()>& body);

// Restrictions for `prepare`.
// The unprivileged user that root becomes, and its group: nobody, nogroup.
constexpr uid_t unprivilegedUser = 65534;
constexpr gid_t unprivilegedGroup = 65534;
// As root, becomes the unprivileged user so that permission bits apply;
// anyone else already is one.
bool becomeUnprivileged();
// As root, becomes the unprivileged user with `group` as its one
// supplementary group; anyone else cannot, and gets false.
bool becomeUnprivilegedIn(gid_t group);
// Writes past `bytes` fail with an error instead of ending the process.
bool limitFileSize(long bytes);

// A load or a save of the message of the day in a child, and its result
// when the child finished.
template <typename Result>
struct ChildResult {
    bool prepared = false;
    bool finished = false;
    Result result;
};
ChildResult<zorvix::MotdLoad> loadInChild(const std::function<bool()>& prepare, const QString& folder);
ChildResult<zorvix::MotdSave> saveInChild(const std::function<bool()>& prepare, const QString& folder,
                                          const QString& text);
