// Draws recordings of the simulator's format into pictures with `gaugefetch --plot FILE --png OUT`, as a
// cron job does, and prints each run's wall time and peak memory next to the goals.
#include "LoggerModel.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The goals for the largest file: a picture within 0.6 s and 150 MB, the check within 0.5 s (both cores may
// be used). The smaller ones show how the cost grows.
constexpr long kGoalLines = 3000000;
constexpr double kGoalSeconds = 0.6;
constexpr double kGoalMegabytes = 150;
constexpr double kGoalCheckSeconds = 0.5;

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
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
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

// A spreadsheet's export of `columns` columns: dd.mm.yyyy;hh:mm;then readings with decimal commas.
void writeWide(const std::string& path, long lines, int columns) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return;
    std::fprintf(f, "Data;Ora");
    for (int c = 1; c <= columns; ++c)
        std::fprintf(f, ";Estensimetro %d [mm]", c);
    std::fprintf(f, "\r\n");
    for (long i = 0; i < lines; ++i) {
        const time_t at = 946684800 + static_cast<time_t>(i) * 600; // from 1 January 2000, every 10 minutes
        tm t{};
        gmtime_r(&at, &t);
        std::fprintf(f, "%02d.%02d.%04d;%02d:%02d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour, t.tm_min);
        for (int c = 1; c <= columns; ++c)
            std::fprintf(f, ";%d,%03ld", 10 + c, (i * 7 + c * 13) % 1000);
        std::fprintf(f, "\r\n");
    }
    std::fclose(f);
}

void report(const char* what, long lines, const Result& r, const char* goal, bool within) {
    const double mb = static_cast<double>(r.peakKiB) / 1024.0;
    std::printf("%-28s %10ld %9.2f %10.3f %9.1f %11.1f   %s%s%s\n", what, lines, r.seconds, r.seconds * 1e6 / lines, mb,
                mb * 1024 * 1024 / lines, goal, *goal ? (within ? ": within" : ": OVER") : "",
                r.status == 0 || r.status == 8 ? "" : " (exit code not 0)");
    std::fflush(stdout);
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
    setenv("LC_ALL", "C", 1);
    std::printf("%-28s %10s %9s %10s %9s %11s   %s\n", "run", "lines", "seconds", "µs/line", "peak MB", "bytes/line",
                "goal");
    for (const long lines : {30000L, 300000L, 3000000L}) {
        const std::string data = std::string(folder) + "/recording_" + std::to_string(lines) + ".txt";
        const std::string png = data + ".png";
        // Written by a child of its own: a program's peak memory, as the system reports it, starts from
        // the peak of the process that spawned it, and the lines made here would be counted against it.
        const pid_t writer = fork();
        if (writer == 0) {
            FILE* f = std::fopen(data.c_str(), "wb");
            if (!f) {
                std::perror(data.c_str());
                _exit(1);
            }
            for (const std::string& line : kl460::LoggerModel::sampleLines(lines, 9))
                std::fprintf(f, "%s\r\n", line.c_str());
            _exit(std::fclose(f) == 0 ? 0 : 1);
        }
        int written = -1;
        if (writer < 0 || waitpid(writer, &written, 0) != writer || !WIFEXITED(written) || WEXITSTATUS(written) != 0) {
            std::fprintf(stderr, "cannot write %s\n", data.c_str());
            return 1;
        }
        const bool goal = lines == kGoalLines;
        const Result picture = run({program, "--plot", data, "--png", png, "--size", "1200x700"});
        report("--png 1200x700", lines, picture, goal ? "0.6 s and 150 MB" : "",
               picture.seconds <= kGoalSeconds && static_cast<double>(picture.peakKiB) / 1024.0 <= kGoalMegabytes);
        const Result check = run({program, "--plot", data, "--check"});
        report("--check", lines, check, goal ? "0.5 s" : "", check.seconds <= kGoalCheckSeconds);
        std::remove(data.c_str());
        std::remove(png.c_str());
    }
    // Many columns: a spreadsheet of twelve, as a multi-channel logger exports it.
    const std::string wide = std::string(folder) + "/wide.csv";
    writeWide(wide, 300000, 12);
    const Result widePicture = run({program, "--plot", wide, "--png", wide + ".png", "--size", "1200x700"});
    report("--png 12 columns 1200x700", 300000, widePicture, "", true);
    const Result wideCheck = run({program, "--plot", wide, "--check"});
    report("--check 12 columns", 300000, wideCheck, "", true);
    std::remove(wide.c_str());
    std::remove((wide + ".png").c_str());
    rmdir(folder);
    return 0;
}
