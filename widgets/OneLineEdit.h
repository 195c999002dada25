// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLineEdit>

namespace zorvix {

// A single-line text box that holds one line, whatever reaches it: typed,
// pasted, dropped or from an input method. Line breaks and tabs become
// blanks, and its maximum length counts the text so converted.
class OneLineEdit : public QLineEdit {
    Q_OBJECT
public:
    // What a box without a limit of its own takes, as any Qt line edit does.
    static constexpr int unlimited = 32767;

    // maxLength 0 means no limit of its own.
    explicit OneLineEdit(int maxLength, QWidget* parent = nullptr);

    int limit() const { return limit_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const int limit_;
};

} // namespace zorvix
