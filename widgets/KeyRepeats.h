#pragma once

#include <QStringView>

class QCoreApplication;
class QGuiApplication;
class QKeyEvent;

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
// the same, and a command whose autoRepeat is off acts once a press. Called
// again, it watches by the new rule.
void watchKeyRepeats(QCoreApplication& app, Repeats repeats);
void watchKeyRepeats(QGuiApplication& app); // as its platform plugin reports them

// Whether a key press is a held key repeating.
bool isRepeat(const QKeyEvent& press);

} // namespace zorvix
