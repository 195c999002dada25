// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up as the program runs it, event loop and real message boxes
// included: the splash hands over to the main window, whose missing message
// of the day is reported while nothing else of ours shows, and the program
// keeps running until its last window closes.
#include "QtPrinters.h"
#include "frmMain.h"
#include "frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct SeenBox {
    QString text;
    QStringList alsoShowing; // our other windows on screen meanwhile
};

// Answers every message box with its default button once it shows, and
// notes what it said.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer()
    {
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            SeenBox seen{box->text(), {}};
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != box && w->isVisible())
                    seen.alsoShowing << (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
            boxes.push_back(seen);
            if (box->defaultButton())
                box->defaultButton()->click();
            else
                box->accept();
        });
        poll_.start(10);
    }

    std::vector<SeenBox> boxes;

private:
    QTimer poll_;
};

} // namespace

TEST(StartUp, TheMissingMessageOfTheDayStandsAloneAndTheProgramRunsOn)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.path(); // a Quake II folder without zorvix/motd.txt
    ASSERT_TRUE(QDir().mkpath(folder + "/zorvix"));

    BoxAnswerer answerer;
    auto* splash = new zorvix::frmSplash([folder] { zorvix::showMainWindow(folder); });
    splash->show();
    splash->findChild<QTimer*>("tmrTimer")->setInterval(0); // hand over at once, not after 5 s

    // Once the main window shows, close it; the exit question gets Yes.
    size_t boxesBeforeMainWindow = 0;
    bool mainWindowShown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        zorvix::frmMain* main = zorvix::frmMain::current();
        if (mainWindowShown || !main || !main->isVisible())
            return;
        mainWindowShown = true;
        boxesBeforeMainWindow = answerer.boxes.size();
        QTimer::singleShot(50, main, [main] { main->close(); });
    });
    closer.start(10);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(30000);

    const int code = QApplication::exec();

    EXPECT_EQ(code, 0) << "the program did not end when the main window closed";
    EXPECT_TRUE(mainWindowShown) << "the program ended before the main window showed";
    ASSERT_EQ(answerer.boxes.size(), 2u);
    EXPECT_EQ(answerer.boxes[0].text, "You have no motd.txt file to read from!");
    EXPECT_EQ(answerer.boxes[0].alsoShowing, QStringList()) << "the report does not stand alone";
    EXPECT_EQ(boxesBeforeMainWindow, 1u) << "the report comes before the main window shows";
    EXPECT_EQ(answerer.boxes[1].text, "Are you sure you want to exit?");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(zorvix::frmMain::current(), nullptr);
}
