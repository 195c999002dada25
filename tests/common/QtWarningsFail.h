// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// What QTest::failOnWarning does for tests run by QTest, for tests run by
// GoogleTest: a Qt warning fails the test that caused it. The notices of the
// test displays, of what they cannot do, are about them, not the program:
// the offscreen platform's, and Wine's, which lacks a call of Windows 10 and
// cannot read some of the system's icons.
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace qtwarnings {

inline QtMessageHandler previous = nullptr;

inline bool platformNotice(const QString& message)
{
    static const QRegularExpression notice(QStringLiteral(
        "^(This plugin does not support|EnableNonClientDpiScaling\\(\\) failed for HWND "
        "|QPixmap::fromWinHICON\\(\\), failed to GetIconInfo\\(\\))"));
    return notice.match(message).hasMatch();
}

inline void fail(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    previous(type, context, message);
    const bool inATest = testing::UnitTest::GetInstance()->current_test_info() != nullptr;
    if ((type == QtWarningMsg || type == QtCriticalMsg) && inATest && !platformNotice(message))
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
}

} // namespace qtwarnings

inline void failTestsOnQtWarnings() { qtwarnings::previous = qInstallMessageHandler(qtwarnings::fail); }
