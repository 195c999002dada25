// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Text from outside the program (what was typed, paths, the system's
// reasons) is shown exactly as it is: never read as markup, never loading a
// picture it names.
#include "MainWindowFixture.h"
#include "MemoryCeiling.h"

#include "Dialogs.h"
#include "GamePath.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <memory>
#include <new>
#include <optional>

using namespace zorvix;

namespace {

// The three texts of the bug report, in a typed map name and in the path of
// the Quake II folder. "&amp;" turns into "&" only where other markup in the
// same text makes it rich, so its case brings a bold map name along.
struct Outside {
    const char* what;
    const char* folder;
    const char* map;
};

void PrintTo(const Outside& o, std::ostream* os) { *os << o.what; }

const Outside outsideTexts[] = {
    {"a map typed as markup", "Quake 2", "<b>arena</b>&lt;x&gt;"},
    {"a folder named with an entity", "Quake &amp; 2", "<b>arena</b>"},
    {"a map typed as a picture", "Quake 2", "<img src=\"/dev/zero\">"},
};

// What a screen reader is told a label shows; Qt derives it from the text as
// the label renders it, so markup taken as such shows here too.
QString shownText(QWidget* label)
{
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(label);
    return shown ? shown->text(QAccessible::Name) : QString();
}

} // namespace

class OutsideText : public MainWindowTest, public testing::WithParamInterface<Outside> {
protected:
    OutsideText() { folderName = GetParam().folder; }

    // The labels are drawn under it, and the message box shown.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ceiling.emplace(std::size_t(512) << 20);
    }
    void TearDown() override
    {
        ceiling.reset();
        MainWindowTest::TearDown();
    }

    std::optional<MemoryCeiling> ceiling;
};

TEST_P(OutsideText, TheOutputTabAndTheConfigFileShowItExactly)
{
    const QString typed = GetParam().map;
    showTab(1);
    QTest::keyClicks(control("txtMap"), typed);
    click("cmdLaunch");
    const QString commandLine = gamePathIn(folder) + " +set game zorvix +set deathmatch 1 +map " + typed;
    auto* lblThing = control<QLabel>("lblThing");
    ASSERT_TRUE(lblThing->isVisible());
    EXPECT_EQ(lblThing->text(), commandLine);
    EXPECT_EQ(shownText(lblThing), commandLine);
    // The game gets the raw text too, one word an argument.
    EXPECT_EQ(gameArguments().mid(7), typed.split(' '));
    lblThing->grab(); // laid out and drawn, as on the screen

    showTab(4);
    const QString cfg = folder + "/server.cfg";
    dialogs.fileAnswers = {cfg};
    click("cmdFindCFG");
    auto* lblConfig = control<QLabel>("lblConfig");
    EXPECT_EQ(lblConfig->text(), cfg);
    EXPECT_EQ(shownText(lblConfig), cfg);
    lblConfig->grab();
}

// The program's real message box, as every failure report reaches the user.
TEST_P(OutsideText, AMessageShowsItExactly)
{
    const QString text = QString("Could not save %1/zorvix/motd.txt: %2.").arg(folder, GetParam().map);
    QString shown;
    bool found = false;
    QTimer answer; // reads the box once it is up, then closes it with OK
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || found)
            return;
        found = true;
        if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
            try {
                label->grab();
            } catch (const std::bad_alloc&) {
                ADD_FAILURE() << "the message loaded a picture it named";
            }
            shown = shownText(label);
        }
        QTest::keyClick(box, Qt::Key_Return);
    });
    answer.start();
    {
        // The real boxes only for this one; the fakes again however it ends.
        Dialogs::install(nullptr);
        const std::unique_ptr<FakeDialogs, void (*)(FakeDialogs*)> again(&dialogs, [](FakeDialogs* fake) {
            Dialogs::install(fake);
        });
        showError(window, "MOTD Not Saved", text);
    }
    ASSERT_TRUE(found) << "no message box came up";
    EXPECT_EQ(shown, text);
}

INSTANTIATE_TEST_SUITE_P(Markup, OutsideText, testing::ValuesIn(outsideTexts));
