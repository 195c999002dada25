// SPDX-License-Identifier: GPL-2.0-or-later
// Runs the window tests inside one QApplication, as the program does. A Qt
// warning fails the test that caused it, and a modal window or event loop
// that nothing ends fails its test in seconds, not at CTest's timeout.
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

#include <gtest/gtest.h>

namespace {

bool inATest() { return testing::UnitTest::GetInstance()->current_test_info() != nullptr; }

// Closes a modal window that stays up with nothing to answer it, and ends
// the program's event loop when a test has run far too long, failing the
// test either way: a fault fails its test, the next tests still run.
class Watchdog : public testing::EmptyTestEventListener {
public:
    static constexpr int modalLimitMs = 10000;
    static constexpr int testLimitMs = 120000;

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
            ADD_FAILURE() << "the test still ran after " << testLimitMs / 1000 << " s: its event loop is ended";
            test_ = QDeadlineTimer(testLimitMs);
            QCoreApplication::exit(99);
        }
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
