#include "TabStrip.h"

// Placeholder until the tab strip lands.
namespace zorvix {
TabStrip::TabStrip(QWidget* parent) : QWidget(parent) {}
QWidget* TabStrip::addTab(const QString&) { return new QWidget(this); }
QWidget* TabStrip::page(int) const { return nullptr; }
int TabStrip::count() const { return 0; }
int TabStrip::currentIndex() const { return 0; }
void TabStrip::setCurrentIndex(int) {}
} // namespace zorvix
