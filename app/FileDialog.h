// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace zorvix {

// The file-open dialog, each platform's own (FileDialog_win.cpp,
// FileDialog_unix.cpp), keeping nothing of what was chosen: neither its
// history nor its last folder lasts beyond the run, in a file or the
// registry. `filter` is one Qt name filter, "Description (*.ext)";
// `selected` the file chosen before, or empty. Returns the chosen file's
// full path, or empty when the dialog was cancelled.
QString chooseFileToOpen(QWidget* parent, const QString& title, const QString& filter, const QString& selected);

} // namespace zorvix
