// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Load times of message-of-the-day files made for the run in a temporary
// folder (about 1.3 GB of disk while it runs):
//   zorvix-bench-motd [--benchmark_filter=...]
#include "Motd.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace zorvix;

namespace {

constexpr qint64 MB = 1000 * 1000;
constexpr qint64 GiB = 1024 * 1024 * 1024;

// An application folder whose zorvix/motd.txt is `pattern` repeated to `size`.
bool makeFolder(const QString& folder, const QByteArray& pattern, qint64 size)
{
    if (!QDir().mkpath(folder + "/zorvix"))
        return false;
    QFile f(folder + "/zorvix/motd.txt");
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray block;
    while (block.size() < 4 * 1024 * 1024)
        block += pattern;
    for (qint64 left = size; left > 0;) {
        const qint64 n = std::min<qint64>(left, block.size());
        if (f.write(block.constData(), n) != n)
            return false;
        left -= n;
    }
    return true;
}

void load(benchmark::State& state, const QString& folder, MotdMessage expected)
{
    for (auto _ : state) {
        MotdLoad result = loadMotd(folder);
        if (result.message != expected) {
            state.SkipWithError("unexpected outcome");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}

struct File {
    const char* name;
    QByteArray pattern;
    qint64 size;
    MotdMessage expected;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QTemporaryDir root;
    if (!root.isValid())
        return 1;

    const QByteArray line = "Capture the flag or freeze the Vorgul!\r\n";
    const File files[] = {
        {"fifteen lines", line, 15 * line.size(), MotdMessage::None},
        {"single entry at the size limit (accepted)", "0123456789", motdFileLimit - 2, MotdMessage::None},
        {"100 MB single entry (refused)", "0123456789", 100 * MB, MotdMessage::TooLarge},
        {"sixteen lines (refused)", line, 16 * line.size(), MotdMessage::TooLarge},
        {"100 MB many lines (refused)", line, 100 * MB, MotdMessage::TooLarge},
        {"1 GiB many lines (refused)", line, GiB, MotdMessage::TooLarge},
    };
    int n = 0;
    for (const File& file : files) {
        const QString folder = root.filePath(QString::number(n++));
        std::fprintf(stderr, "making %s...\n", file.name);
        if (!makeFolder(folder, file.pattern, file.size)) {
            std::fprintf(stderr, "could not make %s in %s\n", file.name, qPrintable(root.path()));
            return 1;
        }
        benchmark::RegisterBenchmark(file.name, load, folder, file.expected)->Unit(benchmark::kMicrosecond);
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
