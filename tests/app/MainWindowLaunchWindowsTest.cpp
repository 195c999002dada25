// The launch on Windows: the system's own reasons, and the longest command
// line that Windows hands a program.
#include "Launching.h"
#include "WindowsFiles.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace zorvix;

void expectMissingProgramReason(const QString& text)
{
    EXPECT_TRUE(text.endsWith("\n" + systemText(ERROR_FILE_NOT_FOUND))) << text.toStdString();
}

// Windows hands a program at most 32,767 characters of command line, its
// end included; the map box takes as many. A line that Windows would cut is
// reported with the system's reason, and nothing is started.
TEST_F(Launching, ALineLongerThanWindowsPassesOnIsReportedAndStartsNothing)
{
    showTab(1);
    auto* map = control<QLineEdit>("txtMap");
    map->setFocus();
    QGuiApplication::clipboard()->setText(QString(40000, u'x'));
    QTest::keyClick(map, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(map->text().size(), 32767);
    click("cmdLaunch");

    ASSERT_EQ(dialogs.messages.size(), 1u);
    const QString text = dialogs.messages[0].text;
    const QString tried = gamePathIn(folder);
    EXPECT_TRUE(text.startsWith("Error launching Quake2\n\n" + tried + "\n")) << text.left(200).toStdString();
    EXPECT_TRUE(text.endsWith("\n" + systemText(ERROR_FILENAME_EXCED_RANGE))) << text.right(200).toStdString();
    EXPECT_TRUE(gameArguments(1500).isEmpty()) << "the game was started with the line cut short";
}
