#pragma once

class QKeyEvent;

namespace zorvix {

// Whether a key press is a held key repeating. Qt says so (isAutoRepeat),
// but on X11 it can miss a repeat: the X server reports each one as a release
// and a press at the same moment, and Qt marks the press only when it had
// already read it while handling the release. A press at the very moment its
// key was released is a repeat as well.
bool isRepeat(const QKeyEvent& press);

// Keeps the repeats that Qt missed from the commands that must not repeat:
// a menu item, shortcut or button whose autoRepeat is off acts once for each
// press of its key, as Qt means it to. Watches the application's keys from
// the first call on.
void keepRepeatsFromCommands();

} // namespace zorvix
