// A stand-in for the Quake II program, for tests and the demo. It writes the
// arguments it was started with, one a line, to the file named by
// ZORVIX_STANDIN_LOG or else to quake2-args.txt beside itself, prints them,
// and exits. With ZORVIX_STANDIN_STARTS set, it first appends the moment it
// started (CLOCK_REALTIME, in nanoseconds) to the file so named, one line a
// start: how tests count starts and the benchmark times a launch.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char* argv[])
{
    if (const char* starts = std::getenv("ZORVIX_STANDIN_STARTS"); starts && *starts) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::ofstream(starts, std::ios::app)
            << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << '\n';
    }

    const char* named = std::getenv("ZORVIX_STANDIN_LOG");
    const fs::path log = named && *named ? fs::path(named) : fs::path(argv[0]).parent_path() / "quake2-args.txt";

    // Written beside and renamed, so a reader never sees half a record.
    const fs::path partial = log.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        for (int i = 1; i < argc; ++i)
            out << argv[i] << '\n';
        if (!out)
            return 1;
    }
    std::error_code ec;
    fs::rename(partial, log, ec);
    if (ec)
        return 1;

    std::cout << "quake2.exe (stand-in) started with:";
    for (int i = 1; i < argc; ++i)
        std::cout << ' ' << argv[i];
    std::cout << std::endl;
    return 0;
}
