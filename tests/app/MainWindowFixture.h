// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// A Quake II folder with the stand-in game and a message of the day, and the
// main window loaded from it.
#include "DetachedGames.h"
#include "FakeDialogs.h"
#include "QtPrinters.h"
#include "TabStrip.h"
#include "frmMain.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        folder = root.path() + "/" + folderName;
        ASSERT_TRUE(QDir().mkpath(folder + "/zorvix"));
        if (!gameName.isEmpty())
            ASSERT_TRUE(QFile::copy(STANDIN_PATH, folder + "/" + gameName));
        if (!motd.isNull())
            writeFile(folder + "/zorvix/motd.txt", motd);
        qunsetenv("ZORVIX_STANDIN_LOG");
        open();
    }

    void TearDown() override
    {
        dialogs.answers.assign(8, QMessageBox::Yes);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        delete frmMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(detachedGamesEnded()) << "a game started still runs"; // before root goes
    }

    void open()
    {
        zorvix::showMainWindow(folder);
        window = zorvix::frmMain::current();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    static zorvix::frmMain* frmMainWindow() { return zorvix::frmMain::current(); }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    template <typename W = QWidget>
    W* control(const char* name) const
    {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void click(const char* name)
    {
        QWidget* w = control(name);
        ASSERT_TRUE(w->isVisible()) << name << " is not on the current tab";
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }

    // The one message shown so far: an error report, exclamation icon and OK.
    void expectOneError(const QString& title, const QString& text)
    {
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, title);
        EXPECT_EQ(dialogs.messages[0].text, text);
        EXPECT_EQ(dialogs.messages[0].icon, QMessageBox::Warning);
        EXPECT_EQ(dialogs.messages[0].buttons, QMessageBox::Ok);
    }

    void showTab(int index) { window->tabStrip()->setCurrentIndex(index); }

    // Types any text, a key a character: QTest::keyClicks knows only the
    // keys of Latin-1.
    static void typeText(QWidget* w, const QString& text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
            i += length - 1;
        }
    }

    // What the stand-in game recorded, once it has, or empty after a while.
    QStringList gameArguments(int waitMs = 20000)
    {
        QFile log(folder + "/quake2-args.txt");
        // Until it can be read, not only until it is there: under Wine a
        // file just renamed into place may not open at once.
        const QDeadlineTimer deadline(waitMs);
        while (!log.open(QIODevice::ReadOnly)) {
            if (deadline.hasExpired())
                return {};
            QTest::qWait(20);
        }
        QStringList lines = QString::fromUtf8(log.readAll()).split('\n');
        lines.removeLast();
        return lines;
    }

    QString folderName = "Quake 2"; // may name folders within folders
    QString gameName = "quake2.exe"; // empty: no game in the folder
    QByteArray motd = "Welcome to Zorvix\r\nHave fun\r\n";
    FakeDialogs dialogs;
    QTemporaryDir root;
    QString folder;
    QPointer<zorvix::frmMain> window;
};
