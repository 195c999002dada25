// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

#include <vector>

namespace zorvix {

// A tab control with four headers to a row; pages begin 720 twips below its
// top. A caption's access key makes its tab current from anywhere in the
// window. Screen readers see a list of page tabs named by their captions.
class TabStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int tabsPerRow = 4;
    static constexpr int rowHeightTwips = 360;

    explicit TabStrip(QWidget* parent = nullptr);
    ~TabStrip() override;

    // Adds a tab with the caption (access key marked with "&"); returns its
    // page, on which controls are placed relative to the tab control's
    // top-left corner. The first tab added becomes current.
    QWidget* addTab(const QString& caption);

    QWidget* page(int index) const;
    QWidget* header(int index) const;
    QString caption(int index) const;
    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);

    // Where the pages' own area begins, in pixels from the control's top.
    int pageTop() const;

signals:
    void currentChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Tab {
        QString caption;
        QWidget* header;
        QWidget* page;
    };

    void placeTabs();
    void fitCaptions();
    void tellScreenReaders(int previous);
    void tellFocus();
    int tabForAccessKey(const QKeyEvent& key) const;

    std::vector<Tab> tabs_;
    int current_ = -1;
};

} // namespace zorvix
