// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The flush that finishes a save, failing as a network disk's late write
// error makes it: such an error shows only there, so a save that did not
// look would put a broken file in the old one's place and say it was saved.
#include "AppFolder.h"
#include "LoadCases.h"
#include "Motd.h"
#include "TestFiles.h"
#include "SaveFailure.h"

#include "QtPrinters.h"

#include <functional>

using namespace zorvix;

namespace {

struct FlushCase {
    const char* name;
    std::function<bool(AppFolder&)> arrange;
    bool partlyWritten; // rewritten in place, the old bytes are gone by the flush
};

void PrintTo(const FlushCase& c, std::ostream* os) { *os << c.name; }

class FailingFlush : public testing::TestWithParam<FlushCase> {};

// A new file that the flush fails on never takes the old one's place: the
// old file, or the empty place, is left as it was, and the message says why.
TEST_P(FailingFlush, IsReportedWithTheSystemsReason)
{
    AppFolder app;
    ASSERT_TRUE(app.valid());
    ASSERT_TRUE(GetParam().arrange(app));
    const QMap<QString, QByteArray> before = app.snapshot();
    MotdSave save;
    {
        const FailingFlushes failing;
        save = saveMotd(app.path(), "Frag well\nNo camping");
    }
    EXPECT_FALSE(save.saved);
    EXPECT_EQ(save.reason, FailingFlushes::reason());
    EXPECT_EQ(save.partlyWritten, GetParam().partlyWritten);
    const MessageText message = motdSaveFailureText(save);
    EXPECT_EQ(message.title, "MOTD Not Saved");
    EXPECT_TRUE(message.text.contains(FailingFlushes::reason())) << message.text.toStdString();
    if (!GetParam().partlyWritten) {
        EXPECT_TRUE(message.text.contains("The file was left as it was.")) << message.text.toStdString();
        EXPECT_EQ(app.snapshot(), before) << "the reason given: " << save.reason.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, FailingFlush,
    testing::Values(FlushCase{"a new file in place of the old", [](AppFolder& app) { return app.write(oldMessage); },
                              false},
                    FlushCase{"a new file where there was none", [](AppFolder&) { return true; }, false},
                    FlushCase{"the file rewritten in place, as a hard link has it",
                              [](AppFolder& app) {
                                  return app.write(oldMessage) &&
                                         addHardLink(app.file(AppFolder::motd), app.file("zorvix/other.txt"));
                              },
                              true}),
    [](const auto& info) { return testName(info.param.name); });

} // namespace
