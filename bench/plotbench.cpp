// Draws recordings of the simulator's format into pictures with `gaugefetch --plot FILE --png OUT`, as a
// cron job does, and prints each run's wall time and peak memory next to the goals.
#include "LoggerModel.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The goals for the largest file: 1.5 µs and 150 bytes a line. The smaller ones show how the cost grows.
constexpr long kGoalLines = 3000000;
constexpr double kGoalSeconds = 5;
constexpr double kGoalMegabytes = 500;

struct Result {
    double seconds = 0;
    long peakKiB = 0;
    int status = -1;
};

Result run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Result r;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return r;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.peakKiB = usage.ru_maxrss;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 1 ? argv[1] : GAUGEFETCH_PATH;
    char folder[] = "/tmp/gaugefetch-plotbench-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::printf("%-10s %10s %12s %14s %12s   %s\n", "lines", "seconds", "µs/line", "peak MB", "bytes/line",
                "goal: 1.5 µs and 150 bytes a line; 3M lines within 5 s and 500 MB");
    for (const long lines : {30000L, 300000L, 3000000L}) {
        const std::string data = std::string(folder) + "/recording_" + std::to_string(lines) + ".txt";
        const std::string png = data + ".png";
        {
            FILE* f = std::fopen(data.c_str(), "wb");
            if (!f) {
                std::perror(data.c_str());
                return 1;
            }
            for (const std::string& line : kl460::LoggerModel::sampleLines(lines, 9))
                std::fprintf(f, "%s\r\n", line.c_str());
            std::fclose(f);
        }
        const Result r = run({program, "--plot", data, "--png", png, "--size", "1200x700"});
        const double mb = static_cast<double>(r.peakKiB) / 1024.0;
        std::printf("%-10ld %10.2f %12.3f %14.1f %12.1f   %s%s\n", lines, r.seconds, r.seconds * 1e6 / lines, mb,
                    mb * 1024 * 1024 / lines,
                    lines != kGoalLines                                 ? ""
                    : r.seconds <= kGoalSeconds && mb <= kGoalMegabytes ? "within the goal"
                                                                        : "OVER the goal",
                    r.status == 0 ? "" : " (exit code not 0)");
        std::fflush(stdout);
        std::remove(data.c_str());
        std::remove(png.c_str());
    }
    rmdir(folder);
    return 0;
}
