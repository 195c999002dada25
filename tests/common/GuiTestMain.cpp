// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Runs the window tests inside one QApplication, as the program does. A Qt
// warning fails the test that caused it, a modal window that nothing answers
// fails its test in seconds, and a test that runs far too long fails and
// ends the program, not at CTest's timeout.
#include "ClassicFont.h"
#include "KeyRepeats.h"
#include "DetachedGames.h"
#include "QtWarningsFail.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

// How long a test may run; the watchdog's own test sets it shorter.
#ifndef TEST_LIMIT_MS
#define TEST_LIMIT_MS 120000
#endif

namespace {

bool inATest() { return testing::UnitTest::GetInstance()->current_test_info() != nullptr; }

// Closes a modal window that stays up with nothing to answer it, failing
// its test, and the next tests still run. A test that runs far too long
// fails and ends the program: the one way to end its event loop from here,
// QCoreApplication::exit(), leaves a quit flag that only
// QCoreApplication::exec() clears, and every later QEventLoop::exec() in the
// program would return at once, a box "answered" by nothing.
class Watchdog : public testing::EmptyTestEventListener {
public:
    static constexpr int modalLimitMs = 10000;
    static constexpr int testLimitMs = TEST_LIMIT_MS;

    Watchdog()
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
        poll_.start(100);
    }

    void OnTestStart(const testing::TestInfo&) override
    {
        test_ = QDeadlineTimer(testLimitMs);
        modal_.clear();
    }

private:
    void look()
    {
        if (!inATest())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != modal_) {
            modal_ = modal;
            modalUp_ = QDeadlineTimer(modalLimitMs);
        } else if (modal && modalUp_.hasExpired()) {
            const auto* box = qobject_cast<QMessageBox*>(modal);
            ADD_FAILURE() << "a modal " << modal->metaObject()->className() << " stayed up for "
                          << modalLimitMs / 1000 << " s with nothing to answer it"
                          << (box ? ": \"" + box->text().toStdString() + "\"" : std::string());
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->close();
            modal_.clear();
        }
        if (test_.hasExpired()) {
            ADD_FAILURE() << "the test still ran after " << testLimitMs / 1000.0
                          << " s: the test program ends here, and no later test runs";
            endFailing();
        }
    }

    // Without unwinding the test, which is still on the stack below the
    // event loop that called here.
    [[noreturn]] static void endFailing()
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::printf("[  FAILED  ] %s.%s (ran over; the program ends)\n", test->test_suite_name(), test->name());
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    QTimer poll_;
    QDeadlineTimer test_;
    QPointer<QWidget> modal_;
    QDeadlineTimer modalUp_;
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", TEST_PLATFORM);
    QApplication app(argc, argv);
    zorvix::registerClassicFonts();
    zorvix::watchKeyRepeats(app);
    adoptDetachedGames();
    testing::InitGoogleTest(&argc, argv);
    failTestsOnQtWarnings();
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    return RUN_ALL_TESTS();
}
