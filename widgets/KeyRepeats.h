// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QStringView>

class QCoreApplication;
class QGuiApplication;
class QKeyEvent;
class QWidget;

namespace zorvix {

// How a window system's repeats of a held key reach the program.
enum class Repeats {
    Marked, // Qt marks each one (isAutoRepeat)
    // X11: each comes as a release and a press at the same moment, and Qt
    // marks the press only when it had already read it with the release.
    AsReleaseAndPress,
};

// How they reach it through the Qt platform plugin of that name.
Repeats repeatsOf(QStringView platformName);

// Watches the application's keys from now on: a repeat Qt missed is one all
// the same, a command whose autoRepeat is off acts once a press, and a window
// that drops key repeats gets none. Called again, it watches by the new rule.
void watchKeyRepeats(QCoreApplication& app, Repeats repeats);
void watchKeyRepeats(QGuiApplication& app); // as its platform plugin reports them

// A key held from before `window` came up answers nothing in it: none of its
// controls gets a repeat.
void dropKeyRepeats(QWidget& window);

bool isRepeat(const QKeyEvent& press);

} // namespace zorvix
