#pragma once

#include <QWidget>

class QStackedWidget;

namespace zorvix {

// A tab control whose headers stand four to a row, so six tabs take two
// rows; every page begins 720 twips below the control's top. Alt and the
// letter after "&" in a caption make that tab current.
class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    // Adds a tab with the caption (access key marked with "&"); returns its
    // page, on which controls are placed relative to the tab control's
    // top-left corner.
    QWidget* addTab(const QString& caption);

    QWidget* page(int index) const;
    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);

signals:
    void currentChanged(int index);
};

} // namespace zorvix
