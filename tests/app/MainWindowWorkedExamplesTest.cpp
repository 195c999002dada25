// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Each worked example of the table through the real window: its clicks and
// typing from the defaults, then Launch ZVX. The Output tab shows the line,
// and the stand-in game gets it, after the question where the table says the
// launcher asks, answered Yes.
#include "ArgumentLimit.h"
#include "WorkedExamples.h"

#include "OptionTable.h"

#include <QJsonArray>

using namespace zorvix;

class WorkedExampleWindow : public ArgumentLimit, public testing::WithParamInterface<WorkedExample> {
protected:
    // Clicks into the box, selects what it holds and types over it: by the
    // keys of ASCII where they serve, by the characters' texts where not.
    void typeOver(const char* name, const QString& text)
    {
        auto* box = control<QLineEdit>(name);
        ASSERT_TRUE(box->isVisible() && box->isEnabled()) << name;
        click(name);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(box, char(c.unicode()));
            else
                typeText(box, c);
        }
        ASSERT_EQ(box->text(), text) << name;
    }
};

TEST_P(WorkedExampleWindow, ShowsTheLineAndStartsTheGame)
{
    const WorkedExample& e = GetParam();
    for (const QJsonValue step : e.steps) {
        const QJsonArray s = step.toArray();
        const QByteArray name = s[1].toString().toLatin1();
        showTab(optionControl(name.toStdString()).tab);
        if (s[0] == "type")
            ASSERT_NO_FATAL_FAILURE(typeOver(name, s[2].toString()));
        else
            ASSERT_NO_FATAL_FAILURE(click(name));
    }
    dialogs.answers = {QMessageBox::Yes};
    click("cmdLaunch");
    EXPECT_EQ(window->tabStrip()->currentIndex(), 3);

    if (!e.line) {
        expectOneError("Error Launching Quake 2", "You must specify a map to run.");
        EXPECT_TRUE(gameArguments(1500).isEmpty());
        return;
    }
    if (e.asks) {
        ASSERT_EQ(dialogs.messages.size(), 1u);
        expectTheQuestion(dialogs.messages[0], int(*e.asks));
    } else {
        EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text.toStdString();
    }
    EXPECT_EQ(lblThing(), gamePathIn(folder) + *e.line);
    expectTheGameGot(*e.line);
}

INSTANTIATE_TEST_SUITE_P(Table, WorkedExampleWindow,
                         testing::ValuesIn(workedExamples(LaunchOptions().txtMaster.text, examplesPlatform())));
