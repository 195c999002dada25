// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Answers the program's message boxes and file dialogs in tests, and keeps
// what each one was asked.
#include "Dialogs.h"

#include <QApplication>
#include <QWidget>

#include <deque>
#include <vector>

struct AskedMessage {
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    bool windowVisible; // was any top-level window of ours showing meanwhile
};

struct AskedFile {
    QString title;
    QString filter;
    QString selected;
};

class FakeDialogs final : public zorvix::Dialogs {
public:
    FakeDialogs() { zorvix::Dialogs::install(this); }
    ~FakeDialogs() override { zorvix::Dialogs::install(nullptr); }

    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        bool visible = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            visible = visible || w->isVisible();
        messages.push_back({icon, title, text, buttons, defaultButton, visible});
        if (answers.empty())
            return defaultButton;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }

    QString openFile(QWidget*, const QString& title, const QString& filter, const QString& selected) override
    {
        files.push_back({title, filter, selected});
        if (fileAnswers.empty())
            return {};
        const QString answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }

    std::deque<QMessageBox::StandardButton> answers; // empty: the default button
    std::deque<QString> fileAnswers;                  // empty string: cancel
    std::vector<AskedMessage> messages;
    std::vector<AskedFile> files;
};
