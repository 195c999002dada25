// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Starting the game on Windows: the raw command line, the folder and the
// maximized window that Windows hands it, a game that needs administrator
// rights, and the system's own reasons.
#include "GameFolder.h"
#include "HeldFiles_win.h"
#include "GameStart_win.h"

#include "QtPrinters.h"

#include <optional>
#include <vector>

using namespace zorvix;

TEST_F(GameFolder, TheGameGetsTheShownLineItsFolderAndAMaximizedWindow)
{
    LaunchOptions o;
    o.chkDedicated.checked = true;
    o.txtHostName.text = "\"Zorvix Server\"";
    o.txtMap.text = "arena";
    const QString shown = launch(o);

    const QString game = gamePathIn(folder);
    ASSERT_TRUE(game.contains(' '));
    EXPECT_EQ(recorded("quake2-start.txt"),
              (QStringList{"line: \"" + game + "\"" + shown.mid(game.size()),
                           "folder: " + QDir::toNativeSeparators(folder), "maximized: yes"}));
}

TEST_F(GameFolder, AProgramThatCannotStartIsReportedWithTheSystemsReason)
{
    ASSERT_NO_FATAL_FAILURE(addNonPrograms());

    // Each is the system's own text for the error, its insert the program,
    // not Qt's summary.
    // Windows refuses a folder as access denied; Wine, as an invalid handle.
    const struct {
        QString program;
        std::vector<DWORD> errors;
    } cases[] = {
        {folder + "/missing.exe", {ERROR_FILE_NOT_FOUND}},
        {folder + "/notes.exe", {ERROR_BAD_EXE_FORMAT}},
        {folder + "/folder.exe", {ERROR_ACCESS_DENIED, ERROR_INVALID_HANDLE}},
    };
    for (const auto& c : cases) {
        const QString path = QDir::toNativeSeparators(c.program);
        SCOPED_TRACE(path.toStdString());
        const GameStart start = startGame(path, path + " +set game zorvix");
        EXPECT_FALSE(start.started);
        QStringList texts;
        for (const DWORD code : c.errors)
            texts << systemErrorText(code, path);
        EXPECT_TRUE(texts.contains(start.reason))
            << start.reason.toStdString() << " is none of " << texts.join(" / ").toStdString();
        EXPECT_EQ(launchFailureText(path, start.reason), "Error launching Quake2\n\n" + path + "\n" + start.reason);
    }
}

// A cut download or a program for another processor: the system's words for
// it name the program (%1), which the report fills in.
TEST_F(GameFolder, AFileThatIsNoProgramIsNamedInTheSystemsReason)
{
    ASSERT_NO_FATAL_FAILURE(addNonPrograms());
    const QString path = QDir::toNativeSeparators(folder + "/notes.exe");
    ASSERT_TRUE(systemErrorText(ERROR_BAD_EXE_FORMAT).contains("%1"));

    const GameStart start = startGame(path, path + " +set game zorvix");
    EXPECT_FALSE(start.started);
    EXPECT_EQ(start.reason, systemErrorText(ERROR_BAD_EXE_FORMAT, path));
    EXPECT_TRUE(start.reason.contains(path)) << start.reason.toStdString();
    EXPECT_FALSE(start.reason.contains('%')) << start.reason.toStdString();
}

namespace {

// Ways of starting that answer as the test says and note what they were
// asked, in place of Windows' own; put back when the test ends.
struct FakeWays {
    static inline quint32 directCode = 0;
    static inline quint32 consentCode = 0;
    static inline std::vector<WindowsStartRequest> consentAsked;

    static quint32 direct(const WindowsStartRequest&) { return directCode; }
    static quint32 withConsent(const WindowsStartRequest& request)
    {
        consentAsked.push_back(request);
        return consentCode;
    }
};

class ElevatedGame : public GameFolder {
protected:
    void SetUp() override
    {
        GameFolder::SetUp();
        FakeWays::consentAsked.clear();
        windowsStartWays().direct = FakeWays::direct;
    }
    void TearDown() override { windowsStartWays() = {}; }
};

} // namespace

// Only a start refused for want of elevation is tried again, the way that
// asks for consent; what that says is the start's result.
TEST_F(ElevatedGame, OnlyAStartThatNeedsElevationIsTriedWithConsent)
{
    windowsStartWays().withConsent = FakeWays::withConsent;
    const struct {
        quint32 direct;
        quint32 consent;
        bool consentAsked;
        std::optional<quint32> reason; // none: started
    } cases[] = {
        {0, ERROR_CANCELLED, false, {}},
        {errorElevationRequired, 0, true, {}},
        {errorElevationRequired, ERROR_CANCELLED, true, ERROR_CANCELLED},
        {errorElevationRequired, ERROR_ACCESS_DENIED, true, ERROR_ACCESS_DENIED},
        {ERROR_ACCESS_DENIED, 0, false, ERROR_ACCESS_DENIED},
    };
    const QString game = gamePathIn(folder);
    const QString line = game + " +set game zorvix +hostname  +map arena";
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "direct " << c.direct << ", with consent " << c.consent);
        FakeWays::directCode = c.direct;
        FakeWays::consentCode = c.consent;
        FakeWays::consentAsked.clear();
        const GameStart start = startGame(game, line);
        EXPECT_EQ(start.started, !c.reason);
        EXPECT_EQ(start.reason, c.reason ? systemErrorText(*c.reason, game) : QString());
        ASSERT_EQ(FakeWays::consentAsked.size(), c.consentAsked ? 1u : 0u);
        if (c.consentAsked) {
            const WindowsStartRequest& asked = FakeWays::consentAsked[0];
            EXPECT_EQ(QString::fromStdWString(asked.program), game);
            EXPECT_EQ(QString::fromStdWString(asked.parameters), "+set game zorvix +hostname  +map arena");
            EXPECT_EQ(QString::fromStdWString(asked.folder), QDir::toNativeSeparators(folder));
        }
    }
}

// Wine asks no consent: the way Explorer starts a program starts the
// stand-in at once, with what Windows would hand the elevated game.
TEST_F(ElevatedGame, TheGameThatNeedsElevationIsStartedAsExplorerStartsIt)
{
    FakeWays::directCode = errorElevationRequired;
    LaunchOptions o;
    o.chkDedicated.checked = true;
    o.txtHostName.text = "\"Zorvix Server\"";
    o.txtMaster.text.clear();
    o.txtMap.text = "arena";
    const QString shown = launch(o);

    const QString game = gamePathIn(folder);
    EXPECT_EQ(received(), shown.mid(game.size()).split(' ', Qt::SkipEmptyParts));
    EXPECT_EQ(recorded("quake2-start.txt"),
              (QStringList{"line: \"" + game + "\"" + shown.mid(game.size()),
                           "folder: " + QDir::toNativeSeparators(folder), "maximized: yes"}));
}

TEST_F(ElevatedGame, AGameThatCannotStartEitherWayIsReportedWithTheSystemsReason)
{
    FakeWays::directCode = errorElevationRequired;
    const QString path = QDir::toNativeSeparators(folder + "/missing.exe");
    const GameStart start = startGame(path, path + " +set game zorvix");
    EXPECT_FALSE(start.started);
    EXPECT_EQ(start.reason, systemErrorText(ERROR_FILE_NOT_FOUND, path));
}

namespace {

// What the second way asked ShellExecuteExW for, and what the stand-in in
// its place answers: what it returns, the error code it leaves, hInstApp.
struct ShellAsked {
    HWND owner;
    ULONG mask;
    int show;
    QString file, parameters, folder;
};

struct ShellAnswer {
    BOOL returned;
    DWORD lastError;
    INT_PTR instApp;
};

ShellAnswer shellAnswer;
std::vector<ShellAsked> shellAsked;

BOOL WINAPI shellStandIn(SHELLEXECUTEINFOW* info)
{
    shellAsked.push_back({info->hwnd, info->fMask, info->nShow, QString::fromWCharArray(info->lpFile),
                          QString::fromWCharArray(info->lpParameters), QString::fromWCharArray(info->lpDirectory)});
    info->hInstApp = reinterpret_cast<HINSTANCE>(shellAnswer.instApp);
    SetLastError(shellAnswer.lastError);
    return shellAnswer.returned;
}

// The first way refused for want of elevation, the second through its own
// code up to the shell's call, which the stand-in answers.
class ShellStart : public GameFolder {
protected:
    void SetUp() override
    {
        GameFolder::SetUp();
        shellAsked.clear();
        windowsStartWays().direct = [](const WindowsStartRequest&) { return errorElevationRequired; };
        windowsStartCalls().shellExecute = shellStandIn;
    }
    void TearDown() override
    {
        windowsStartWays() = {};
        windowsStartCalls() = {};
    }
};

} // namespace

// Started only when ShellExecuteExW says so; the reason is the error code
// it left, or, where it left none, the system error that its SE_ERR value
// names, never that value read as a system code.
TEST_F(ShellStart, ReportsWhatTheShellSaid)
{
    const struct {
        const char* name;
        ShellAnswer answer;
        std::optional<quint32> reason; // none: started
    } cases[] = {
        {"started", {TRUE, ERROR_FILE_NOT_FOUND, 42}, {}},
        {"started, hInstApp unset", {TRUE, 0, 0}, {}},
        {"declined", {FALSE, ERROR_CANCELLED, SE_ERR_ACCESSDENIED}, ERROR_CANCELLED},
        {"the system's code beside the shell's", {FALSE, ERROR_BAD_EXE_FORMAT, ERROR_BAD_FORMAT}, ERROR_BAD_EXE_FORMAT},
        {"SE_ERR_FNF", {FALSE, 0, SE_ERR_FNF}, ERROR_FILE_NOT_FOUND},
        {"SE_ERR_PNF", {FALSE, 0, SE_ERR_PNF}, ERROR_PATH_NOT_FOUND},
        {"SE_ERR_ACCESSDENIED", {FALSE, 0, SE_ERR_ACCESSDENIED}, ERROR_ACCESS_DENIED},
        {"SE_ERR_OOM", {FALSE, 0, SE_ERR_OOM}, ERROR_NOT_ENOUGH_MEMORY},
        {"ERROR_BAD_FORMAT", {FALSE, 0, ERROR_BAD_FORMAT}, ERROR_BAD_FORMAT},
        {"SE_ERR_SHARE", {FALSE, 0, SE_ERR_SHARE}, ERROR_SHARING_VIOLATION},
        {"SE_ERR_ASSOCINCOMPLETE", {FALSE, 0, SE_ERR_ASSOCINCOMPLETE}, ERROR_NO_ASSOCIATION},
        {"SE_ERR_DDETIMEOUT", {FALSE, 0, SE_ERR_DDETIMEOUT}, ERROR_DDE_FAIL},
        {"SE_ERR_DDEFAIL", {FALSE, 0, SE_ERR_DDEFAIL}, ERROR_DDE_FAIL},
        {"SE_ERR_DDEBUSY", {FALSE, 0, SE_ERR_DDEBUSY}, ERROR_DDE_FAIL},
        // 31 read as a system code: "A device attached to the system is not
        // functioning".
        {"SE_ERR_NOASSOC", {FALSE, 0, SE_ERR_NOASSOC}, ERROR_NO_ASSOCIATION},
        {"SE_ERR_DLLNOTFOUND", {FALSE, 0, SE_ERR_DLLNOTFOUND}, ERROR_DLL_NOT_FOUND},
        // Failed with nothing said: a failure all the same.
        {"nothing said", {FALSE, 0, 0}, ERROR_CAN_NOT_COMPLETE},
        {"nothing said, hInstApp as on success", {FALSE, 0, 42}, ERROR_CAN_NOT_COMPLETE},
    };
    const QString game = gamePathIn(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shellAnswer = c.answer;
        shellAsked.clear();
        const GameStart start = startGame(game, game + " +set game zorvix");
        ASSERT_EQ(shellAsked.size(), 1u);
        EXPECT_EQ(start.started, !c.reason);
        EXPECT_EQ(start.reason, c.reason ? systemErrorText(*c.reason, game) : QString());
    }
}

// The consent prompt is owned by the window the launch came from, so that
// Windows shows it in front of it; the rest is what Explorer would ask.
TEST_F(ShellStart, AsksForTheGameOwnedByTheLaunchersWindow)
{
    shellAnswer = {TRUE, 0, 42};
    const QString game = gamePathIn(folder);
    const quintptr owner = 0x5a0e;
    ASSERT_TRUE(startGame(game, game + " +set game zorvix +map arena", owner).started);
    ASSERT_EQ(shellAsked.size(), 1u);
    const ShellAsked& asked = shellAsked[0];
    EXPECT_EQ(asked.owner, reinterpret_cast<HWND>(owner));
    EXPECT_EQ(asked.mask & (SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC), ULONG(SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC));
    EXPECT_EQ(asked.show, SW_SHOWMAXIMIZED);
    EXPECT_EQ(asked.file, game);
    EXPECT_EQ(asked.parameters, "+set game zorvix +map arena");
    EXPECT_EQ(asked.folder, QDir::toNativeSeparators(folder));

    shellAsked.clear();
    ASSERT_TRUE(startGame(game, game + " +set game zorvix").started);
    ASSERT_EQ(shellAsked.size(), 1u);
    EXPECT_EQ(shellAsked[0].owner, nullptr) << "no window given";
}

Platform gametest::testedPlatform() { return Platform::Windows; }
