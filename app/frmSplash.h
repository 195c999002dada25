// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QFrame>

#include <functional>

class QKeyEvent;
class QMouseEvent;
class QLabel;
class QTimer;

namespace zorvix {

// The window shown at start-up: maker, product, platform, version and
// copyright beside the program's picture. The first character key, a click
// anywhere on it or five seconds close it and hand over to the main window,
// once. It deletes itself when it closes, so create it with new.
class frmSplash : public QFrame {
    Q_OBJECT
public:
    // showMainWindow runs after the splash has closed.
    explicit frmSplash(std::function<void()> showMainWindow);

    // Whether a key press is a character key, as Windows counts them: Ctrl
    // with a letter is one (it types a control character), Shift, an arrow,
    // a function key or Alt with a letter is not.
    static bool producesCharacter(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();

    void Form_Load();
    void Form_KeyPress();
    void Form_Click();
    void Frame1_Click();
    void imgLogo_Click() { Frame1_Click(); }
    void tmrTimer_Timer();
    enum class By { KeyOrTimer, Click };
    void handOver(By by = By::KeyOrTimer);
    void notePress(const QMouseEvent& press);

    std::function<void()> showMainWindow_;
    bool handedOver_ = false;
    // The last press of the left button on the splash: where a click that
    // hands over began.
    quint64 pressedAt_ = 0;
    QPointF pressedWhere_;
    QWidget* client_ = nullptr;
    QFrame* Frame1_ = nullptr;
    QLabel* imgLogo_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QTimer* tmrTimer_ = nullptr;
};

} // namespace zorvix
