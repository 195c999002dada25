// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace zorvix {

// The message-of-the-day box: typing and pasting stop at a maximum length in
// which a line break counts as the two characters CR LF it becomes in the
// file. Text set in code is kept whole, however long.
class MotdEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MotdEdit(int maxLength, QWidget* parent = nullptr);

    int maxLength() const { return maxLength_; }

    // The length as the file counts it: a line break is two characters.
    static qsizetype fileLength(const QString& text);

    // The text to save, every character as the box holds it and its line
    // breaks as "\n".
    QString fileText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // How much of the text fits in place of the selection.
    QString fitting(const QString& text) const;

    const int maxLength_;
};

} // namespace zorvix
