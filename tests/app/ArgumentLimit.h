// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// A launch with more arguments than Quake II takes: a dedicated server whose
// host name holds as many words as a test needs, and the question it asks.
#include "Launching.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

inline QString tooMany(int count)
{
    return QString("The command line has %1 arguments. id's Quake 2 and Yamagi Quake II take at most 49 and will "
                   "not start with more; Q2PRO takes more.\n\n"
                   "Leave the options you do not need at their defaults to make it shorter.\n\nLaunch anyway?")
        .arg(count);
}

// The words w1 to w`count`, for a host name.
inline QStringList plainWords(int count)
{
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << QString("w%1").arg(i);
    return words;
}

class ArgumentLimit : public Launching {
protected:
    // A dedicated server on q2dm1 whose host name has `words` words, typed
    // on the window; returns the arguments it gives the game, 20 and the
    // name's.
    QStringList serverNamed(int words)
    {
        return serverNamed(plainWords(words),
                           [](QLineEdit* host, const QString& text) { QTest::keyClicks(host, text); });
    }

    // The same with the host name's words pasted, as a character that no key
    // types reaches a box; the words as the launcher gives them to the game.
    QStringList serverNamedByPaste(const QStringList& name)
    {
        return serverNamed(name, [](QLineEdit* host, const QString& text) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(host, Qt::Key_V, Qt::ControlModifier);
        });
    }

    QString shownLine(const QStringList& arguments) const { return zorvix::gamePathIn(folder) + " " + arguments.join(' '); }

    // Launch ZVX, the question answered with `answer`: it is asked once and
    // gives `count`.
    void launchAnswering(QMessageBox::StandardButton answer, int count)
    {
        dialogs.answers = {answer};
        click("cmdLaunch");
        ASSERT_EQ(dialogs.messages.size(), 1u);
        expectTheQuestion(dialogs.messages[0], count);
    }

    // Launch ZVX, which starts the game at once with `arguments`, asking nothing.
    void launchStartingAtOnce(const QStringList& arguments)
    {
        click("cmdLaunch");
        EXPECT_EQ(gameArguments(), arguments);
        EXPECT_TRUE(dialogs.messages.empty());
    }

    void expectTheQuestion(const AskedMessage& m, int count)
    {
        EXPECT_EQ(m.title, "Too Many Arguments");
        EXPECT_EQ(m.text, tooMany(count));
        EXPECT_EQ(m.icon, QMessageBox::Question);
        EXPECT_EQ(m.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(m.defaultButton, QMessageBox::No);
    }

private:
    template <typename Put>
    QStringList serverNamed(const QStringList& name, Put put)
    {
        showTab(2);
        click("chkDedicated");
        auto* host = control<QLineEdit>("txtHostName");
        host->setFocus();
        host->selectAll();
        put(host, name.join(' '));
        EXPECT_EQ(host->text(), name.join(' '));
        showTab(1);
        QTest::keyClicks(control("txtMap"), "q2dm1");
        showTab(0);
        return QStringList{"+set", "game", "zorvix", "+set", "deathmatch", "1", "+set", "dedicated", "1", "+hostname"}
               << name << QStringList{"+set", "maxclients", "8", "+set", "dmflags", "0", "+setmaster"}
               << window->options().txtMaster.text.split(' ', Qt::SkipEmptyParts) << "+map" << "q2dm1";
    }
};
