// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Where the About window sends the reader for Qt's licences: Debian's own
// copies of the texts, which are there.
#include "Version.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(QtNotice, NamesTheLicenceTextsWhereTheyAre)
{
    const struct {
        const char* place;
        const char* title;
    } texts[] = {
        {zorvix::licences::lgpl, "GNU LESSER GENERAL PUBLIC LICENSE"},
        {zorvix::licences::gpl, "GNU GENERAL PUBLIC LICENSE"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.place);
        QFile file(t.place);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(400);
        EXPECT_TRUE(head.contains(t.title));
        EXPECT_TRUE(head.contains("Version 3"));
    }
}
