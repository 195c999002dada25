// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace zorvix {

// Every message box and file dialog goes through here, so tests can answer
// them.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box, its text shown as plain text; returns the button
    // pressed.
    virtual QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                const QString& text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton) = 0;

    // A modal file-open dialog; the chosen file's full path, or empty on cancel.
    virtual QString openFile(QWidget* parent, const QString& title, const QString& filter,
                             const QString& selected) = 0;

    static Dialogs& current();
    static void install(Dialogs* dialogs); // nullptr restores the real ones
};

// The error report of the program: exclamation icon, one OK button.
void showError(QWidget* parent, const QString& title, const QString& text);

// A question whose careful answer is No: question icon, Yes and No, No the
// default and Escape's answer. True for Yes.
bool askYesNo(QWidget* parent, const QString& title, const QString& text);

} // namespace zorvix
