#pragma once

// The stand-in game is started detached and may still be writing into its
// folder when a test ends. These note in files of a folder each start and
// each end of it, so that a fixture waits for every game it started before
// it removes the folder, and none is left behind half removed.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QThread>

class StandInRuns {
public:
    explicit StandInRuns(const QString& folder)
        : starts_(folder + "/game-starts.txt"), ends_(folder + "/game-ends.txt")
    {
        qputenv("ZORVIX_STANDIN_STARTS", QFile::encodeName(starts_));
        qputenv("ZORVIX_STANDIN_ENDS", QFile::encodeName(ends_));
    }
    ~StandInRuns()
    {
        qunsetenv("ZORVIX_STANDIN_STARTS");
        qunsetenv("ZORVIX_STANDIN_ENDS");
    }
    StandInRuns(const StandInRuns&) = delete;
    StandInRuns& operator=(const StandInRuns&) = delete;

    int started() const { return lines(starts_); }
    int ended() const { return lines(ends_); }

    // Whether every game started has ended, waiting a while for it.
    bool allEnded(int waitMs = 20000) const
    {
        const QDeadlineTimer deadline(waitMs);
        while (ended() < started()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(10);
        }
        return true;
    }

private:
    static int lines(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    }

    QString starts_;
    QString ends_;
};
