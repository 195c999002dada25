// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The main window from the keyboard: the ways text reaches a box other
// than typing it, and the fixture that puts the focus where Tab would.
#include "MainWindowFixture.h"

#include "OneLineEdit.h"
#include "OptionTable.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace keyboardtest {

using namespace zorvix;

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

inline const QString emoji = QStringLiteral("\U0001F600"); // two UTF-16 units

// The ways text reaches a box: typed key by key, and the others.
enum class Way { CtrlV, ShiftInsert, Drop, InputMethod, Typing };

inline void PrintTo(Way way, std::ostream* os)
{
    const char* names[] = {"Ctrl+V", "Shift+Insert", "a drop", "an input method", "typing"};
    *os << names[int(way)];
}

// Puts text into a single-line box or the message-of-the-day box, whose
// viewport takes what is dropped. Typed, a line break is Return.
inline void put(QWidget* box, Way way, const QString& text)
{
    switch (way) {
    case Way::CtrlV:
    case Way::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        if (way == Way::CtrlV)
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::Drop: {
        QWidget* target = box;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(box))
            target = area->viewport();
        QMimeData data;
        data.setText(text);
        const QPointF end(target->width() - 2, target->height() - 2);
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        break;
    }
    case Way::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(box, &commit);
        break;
    }
    case Way::Typing: {
        const QStringList lines = QString(text).replace("\r\n", "\n").split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(box, Qt::Key_Return);
            for (const QChar c : lines[i])
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        break;
    }
    }
}

class MainWindowKeyboard : public MainWindowTest {
protected:
    // Puts the focus on a control as Tab would, so its focus shows.
    template <typename W = QWidget>
    W* focus(const char* name)
    {
        W* w = control<W>(name);
        w->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(w->hasFocus()) << name;
        return w;
    }

    QString field(const OptionControl& c) { return c.text(const_cast<LaunchOptions&>(window->options())).text; }

    static bool isOptionButton(const OptionControl& c)
    {
        return c.kind == ControlKind::GameTypeButton || c.kind == ControlKind::HudButton;
    }

    // A group of option buttons is one Tab stop: its selected button, or its
    // first that can be used while none is selected.
    bool isTabStopOfItsGroup(const OptionControl& c)
    {
        std::vector<QAbstractButton*> group;
        for (const OptionControl& other : optionControls())
            if (other.kind == c.kind)
                group.push_back(control<QAbstractButton>(std::string(other.name).c_str()));
        auto stop = std::ranges::find_if(group, &QAbstractButton::isChecked);
        if (stop == group.end() || !(*stop)->isEnabled())
            stop = std::ranges::find_if(group, &QWidget::isEnabled);
        return stop != group.end() && (*stop)->objectName() == qs(c.name);
    }
};

} // namespace keyboardtest

using keyboardtest::MainWindowKeyboard;
using keyboardtest::Way;
