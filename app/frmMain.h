#pragma once

namespace zorvix {

// Shows the main window: builds it and runs its load if it is not loaded,
// then shows and activates it.
void showMainWindow();

} // namespace zorvix
