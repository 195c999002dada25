#include "frmMain.h"

#include <QLabel>

namespace zorvix {

// Placeholder until the main window lands.
void showMainWindow()
{
    auto* w = new QLabel("Zorvix Launch v0.1a");
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

} // namespace zorvix
