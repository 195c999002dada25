// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Where the launcher finds its application folder, on systems whose file
// names are bytes: the probe, built from the launcher's own rule, is put
// into a folder and started the ways a player starts the launcher, in a
// UTF-8 and in a Latin-1 locale. A folder whose name Qt cannot hold is
// refused, never taken to be another.
#include "ApplicationFolder.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace zorvix;
namespace fs = std::filesystem;

namespace {

const QByteArray latin1Name = "Quake II \xe9t\xe9";      // as an old archive leaves it
const QByteArray utf8Name = "Quake II \xc3\xa9t\xc3\xa9"; // the same name in UTF-8
const QString latin1Shown = QStringLiteral("Quake II \uFFFDt\uFFFD");
const QByteArray probeName = "zorvix-launch";

struct Found {
    QByteArray path;
    QString shown;
    bool operator==(const Found&) const = default;
};

void PrintTo(const Found& f, std::ostream* os)
{
    *os << "{path \"" << f.path.toStdString() << "\", shown \"" << f.shown.toStdString() << "\"}";
}

// Runs the program from the folder `cwd` with `locale`; what it printed.
// Forked by hand: a name with a Latin-1 byte cannot pass through QProcess.
std::optional<Found> run(const QByteArray& program, const QByteArray& cwd, const QByteArray& locale,
                         const QByteArray& localePath)
{
    std::vector<std::string> settings{"LC_ALL=" + locale.toStdString(), "LOCPATH=" + localePath.toStdString()};
    for (char** e = environ; *e; ++e)
        if (!QByteArray(*e).startsWith("LC_ALL=") && !QByteArray(*e).startsWith("LOCPATH="))
            settings.emplace_back(*e);
    std::vector<char*> env;
    for (std::string& setting : settings)
        env.push_back(setting.data());
    env.push_back(nullptr);
    char* const argv[] = {const_cast<char*>(program.constData()), nullptr};

    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        if (::chdir(cwd.constData()) == 0)
            ::execve(program.constData(), argv, env.data());
        ::_exit(127);
    }
    ::close(out[1]);
    QByteArray printed;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const QList<QByteArray> lines = printed.split('\n');
    if (lines.size() < 2 || !lines[0].startsWith("path:") || !lines[1].startsWith("shown:"))
        return std::nullopt;
    return Found{lines[0].mid(5), QString::fromUtf8(lines[1].mid(6))};
}

enum class Start { ByItsPath, ThroughALink, FromAnotherFolder };

} // namespace

TEST(ApplicationFolder, IsTheExecutablesOwnFolderOrNone)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    // Qt cannot name what lies under a Latin-1 name, so cannot remove it.
    const struct RemoveAll {
        fs::path path;
        ~RemoveAll() { fs::remove_all(path); }
    } removeAll{QFile::encodeName(temporary.path()).toStdString()};
    // Where the system says the executable lies: links resolved.
    const QByteArray root = QFile::encodeName(QDir(temporary.path()).canonicalPath());

    // A Latin-1 locale of the test's own, from the system's locale sources.
    const QString locales = temporary.filePath("locales");
    ASSERT_TRUE(QDir().mkpath(locales));
    QProcess localedef;
    localedef.start("localedef", {"-i", "fr_FR", "-f", "ISO-8859-1", locales + "/fr_FR.ISO-8859-1"});
    ASSERT_TRUE(localedef.waitForFinished(60000) && localedef.exitStatus() == QProcess::NormalExit &&
                localedef.exitCode() == 0)
        << "localedef (Debian's locales) made no Latin-1 locale: " << localedef.readAllStandardError().toStdString();

    const struct Case {
        const char* what;
        QByteArray folder; // where the executable lies
        Start start;
        QByteArray from;   // the link's folder, or the folder started from
        bool usable;
    } cases[] = {
        {"a UTF-8 name", utf8Name, Start::ByItsPath, {}, true},
        {"a Latin-1 byte", latin1Name, Start::ByItsPath, {}, false},
        {"a link to the executable", "Quake II", Start::ThroughALink, "bin", true},
        {"a link in a folder with a Latin-1 byte", utf8Name, Start::ThroughALink, latin1Name, true},
        {"a link to a folder with a Latin-1 byte", latin1Name, Start::ThroughALink, "bin", false},
        {"a relative start from another folder", "Quake II", Start::FromAnotherFolder, "elsewhere", true},
        {"a relative start into a Latin-1 name", latin1Name, Start::FromAnotherFolder, "elsewhere", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case in a place of its own, so that no other case's files can
        // answer for it.
        const QByteArray place = root + "/" + QByteArray::number(++n);
        const fs::path folder = (place + "/" + c.folder).toStdString();
        const fs::path executable = folder / probeName.toStdString();
        fs::create_directories(folder);
        fs::copy_file(FOLDER_PROBE_PATH, executable);
        QByteArray program = QByteArray::fromStdString(executable.native());
        QByteArray cwd = place;
        if (c.start == Start::ThroughALink) {
            const fs::path links = (place + "/" + c.from).toStdString();
            fs::create_directories(links);
            fs::create_symlink(executable, links / probeName.toStdString());
            program = QByteArray::fromStdString((links / probeName.toStdString()).native());
        } else if (c.start == Start::FromAnotherFolder) {
            fs::create_directories((place + "/" + c.from).toStdString());
            cwd = place + "/" + c.from;
            program = "../" + c.folder + "/" + probeName;
        }
        const QString shown = QFile::decodeName(place) + "/" + (c.folder == latin1Name ? latin1Shown
                                                                                        : QString::fromUtf8(c.folder));
        const Found expected{c.usable ? QByteArray::fromStdString(folder.native()) : QByteArray(), shown};

        for (const QByteArray locale : {"C.UTF-8", "fr_FR.ISO-8859-1"}) {
            SCOPED_TRACE(std::string(c.what) + ", in the locale " + locale.toStdString());
            const std::optional<Found> found = run(program, cwd, locale, QFile::encodeName(locales));
            ASSERT_TRUE(found) << "the probe did not run";
            EXPECT_EQ(*found, expected);
        }
    }
}

// The report names the folder as it is, stand-ins for its bytes included.
TEST(ApplicationFolder, ItsReportShowsTheFolderAsItIs)
{
    const ApplicationFolder folder = folderNamed("/games/" + latin1Name);
    ASSERT_TRUE(folder.path.isEmpty());
    const FolderReport report = unusableFolderReport(folder);
    EXPECT_EQ(report.title, "Folder Not Usable");
    EXPECT_TRUE(report.text.contains("\n/games/" + latin1Shown + "\n")) << report.text.toStdString();
}
