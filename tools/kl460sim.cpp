// kl460-sim: a KL460 extensometer logger on a pseudo-terminal, for the demo and the end-to-end tests.
#include "LoggerModel.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
// Set only by the signal handler and read by the main loop's condition; because poll returning
// EINTR is tolerated, the loop gets to see it.
volatile std::sig_atomic_t g_stop = 0;

void onSignal(int) {
    g_stop = 1;
}

const char kUsage[] = R"(usage: kl460-sim [options]

Plays a KL460 datalogger on a new pseudo-terminal. The device path is printed on the first line of
standard output; point the program at it with --ports PATH. Runs until interrupted (SIGINT, SIGTERM).

Dialogue: a carriage return is answered by a banner holding "****"; "V" by the identification between
CR LF pairs and ">"; "D" by a short answer ending in ">", after which the digits up to "," select the
recording, sent as lines ended by CR LF and then ">"; "z" followed by "777," erases the recordings.

Options:
  --link PATH          also make PATH a symbolic link to the device (removed on exit)
  --baud N             pace what is sent like a line at N baud, 8N1 (default 9600: 960 characters/s)
  --chunk N            hand characters over N at a time, like a USB adapter (default 16; 1: one by one)
  --unpaced            send as fast as the pseudo-terminal takes it
  --recordings DIR     recordings from DIR: N.txt (or NAME_N.txt) is recording N, one reading a line
                       (default: built-in samples 1 (24 lines), 2 (500), 3 (144) and 9 (30000))
  --log FILE           write every character received, one a line: seconds since start, hex code, character
  --ends-log FILE      write, for each recording sent whole, the moment its prompt went out: nanoseconds of
                       the system's monotonic clock, one a line
  Fault modes:
  --silent             never answer anything
  --id TEXT            answer "V" with TEXT instead of KL215
  --banner TEXT        answer a carriage return with TEXT (escapes \r \n \xHH allowed) instead of the banner
  --split-replies MS   send replies (not recordings) two characters at a time, MS milliseconds apart
  --stall-after N      stop sending a recording after its first N lines (the line stays up)
  --hangup-after N     close the line after the first N lines of a recording, then exit
  --faults-from K      the stall and hang-up apply from the K-th recording asked for on (default 1)
  --ignore-download    never answer "D" (everything else is answered)
  --unended-last-line  send the last line of a recording without its CR LF
  --sending N          start already sending recording N, like a logger whose download was ended early on
                       the other side; what it is asked meanwhile is answered once the recording is over
  --help               this text
)";

// Turns backslash r and backslash n into CR and LF, and backslash x with exactly two hex digits
// into that byte; any other escaped character stands for itself, and a trailing lone backslash is
// kept.
std::string unescape(const char* text) {
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (*p == '\\' && p[1] == 'x' && std::isxdigit(static_cast<unsigned char>(p[2])) &&
            std::isxdigit(static_cast<unsigned char>(p[3]))) {
            out += static_cast<char>(std::stoi(std::string(p + 2, 2), nullptr, 16));
            p += 3;
        } else if (*p == '\\' && p[1]) {
            ++p;
            out += *p == 'r' ? '\r' : *p == 'n' ? '\n' : *p;
        } else {
            out += *p;
        }
    }
    return out;
}

// One reply waiting to go out, sent from its start in chunks; the main loop keeps how much of the
// front segment has gone in sentOfFront.
struct Segment {
    std::string text;
    // Extra delay added after each chunk, used for split replies.
    Clock::duration pauseAfterChunk{};
    std::size_t chunk = 0; // 0: the line's default
    bool recording = false;
    // What happens once the whole text is out: nothing, drop everything queued behind it, or close
    // the line and exit.
    enum class End { None, Stall, Hangup } end = End::None;
};

struct Config {
    std::string link, recordings, logPath, endsLogPath;
    long baud = 9600;
    std::size_t chunk = 16;
    bool unpaced = false;
    // Negative values here and in sendingAtStart mean the option was not given.
    long splitMs = -1;
    long faultsFrom = 1;
    long sendingAtStart = -1;
    kl460::LoggerModel::Options model;
};

[[noreturn]] void die(const std::string& what) {
    std::fprintf(stderr, "kl460-sim: %s\n", what.c_str());
    std::exit(1);
}

// Accepts only a whole decimal that is not negative: empty text, trailing characters or a negative
// value end the program.
long number(const char* text, const char* option) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < 0)
        die(std::string("bad number for ") + option + ": " + text);
    return v;
}

Config parse(int argc, char** argv) {
    Config c;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument as this option's value, moving i past it.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc)
                die("missing value for " + a);
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (a == "--link")
            c.link = value();
        else if (a == "--baud")
            c.baud = number(value(), "--baud");
        else if (a == "--chunk")
            c.chunk = static_cast<std::size_t>(number(value(), "--chunk"));
        else if (a == "--unpaced")
            c.unpaced = true;
        else if (a == "--recordings")
            c.recordings = value();
        else if (a == "--log")
            c.logPath = value();
        else if (a == "--ends-log")
            c.endsLogPath = value();
        else if (a == "--silent")
            c.model.silent = true;
        else if (a == "--id")
            c.model.identification = value();
        else if (a == "--banner")
            c.model.banner = unescape(value());
        else if (a == "--split-replies")
            c.splitMs = number(value(), "--split-replies");
        else if (a == "--stall-after")
            c.model.stallAfterLines = number(value(), "--stall-after");
        else if (a == "--hangup-after")
            c.model.hangupAfterLines = number(value(), "--hangup-after");
        else if (a == "--faults-from")
            c.faultsFrom = number(value(), "--faults-from");
        else if (a == "--ignore-download")
            c.model.ignoreDownload = true;
        else if (a == "--unended-last-line")
            c.model.lastLineUnended = true;
        else if (a == "--sending")
            c.sendingAtStart = number(value(), "--sending");
        else
            die("unknown option " + a + " (see --help)");
    }
    // The character time is 10/baud seconds and each paced write takes at most chunk bytes, so
    // neither may be zero.
    if (c.baud <= 0 || c.chunk == 0)
        die("--baud and --chunk must be positive");
    return c;
}

// Cuts a recording after its first n lines.
std::string firstLines(const std::string& text, long n) {
    std::size_t at = 0;
    // Steps past n line feeds: n = 0 gives an empty string, and a recording with fewer than n
    // lines is returned whole, prompt included.
    for (long i = 0; i < n; ++i) {
        at = text.find('\n', at);
        if (at == std::string::npos)
            return text;
        ++at;
    }
    return text.substr(0, at);
}

} // namespace

int main(int argc, char** argv) {
    Config cfg = parse(argc, argv);
    kl460::LoggerModel model(cfg.model);
    if (cfg.recordings.empty()) {
        model.loadBuiltInSamples();
    } else {
        std::string error;
        if (!model.loadFolder(cfg.recordings, &error))
            die(error);
    }

    // The master is non-blocking, so reads and writes return EAGAIN instead of waiting when the
    // program is idle or not reading.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        die(std::string("cannot open a pseudo-terminal: ") + std::strerror(errno));
    const std::string device = ptsname(master);
    // Holding the other end open keeps the device alive between the program's openings; raw mode from the
    // start, so nothing the program sends is echoed back before it configures the line itself.
    const int slave = open(device.c_str(), O_RDWR | O_NOCTTY);
    if (slave < 0)
        die("cannot open " + device + ": " + std::strerror(errno));
    termios tio{};
    tcgetattr(slave, &tio);
    cfmakeraw(&tio);
    tcsetattr(slave, TCSANOW, &tio);

    if (!cfg.link.empty()) {
        // Removes whatever already sits at the path so that the link can be made afresh.
        unlink(cfg.link.c_str());
        if (symlink(device.c_str(), cfg.link.c_str()) != 0)
            die("cannot link " + cfg.link + ": " + std::strerror(errno));
    }
    FILE* log = nullptr;
    if (!cfg.logPath.empty() && !(log = std::fopen(cfg.logPath.c_str(), "w")))
        die("cannot write " + cfg.logPath);
    FILE* endsLog = nullptr;
    if (!cfg.endsLogPath.empty() && !(endsLog = std::fopen(cfg.endsLogPath.c_str(), "w")))
        die("cannot write " + cfg.endsLogPath);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Ignored so that a broken write returns an error to handle rather than ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // The device path is the first line of output, flushed at once so that a reader on a pipe sees
    // it before any data flows.
    std::printf("%s\n", device.c_str());
    std::fflush(stdout);

    const auto start = Clock::now();
    // One 8N1 character is ten bits: at 9600 baud that is 10/9600 s, about 1.04 ms, so a 16-byte
    // chunk takes about 16.7 ms.
    const auto charTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(10.0 / cfg.baud));
    std::deque<Segment> queue;
    long recordingsAsked = 0;
    std::size_t sentOfFront = 0;
    auto nextSend = Clock::now();
    bool hungUp = false;
    // The program stopped reading and the line is full: nothing is sent until it can take more, and the wait
    // for that blocks, however late the next character is.
    bool writeBlocked = false;
    // Queued as a plain reply, not a recording, so faults and the ends log never apply to it;
    // replies to anything received meanwhile queue behind it.
    if (cfg.sendingAtStart >= 0) {
        Segment seg;
        seg.text = model.recordingText(cfg.sendingAtStart);
        queue.push_back(std::move(seg));
    }

    while (!g_stop && !hungUp) {
        const auto now = Clock::now();
        // Wakes at least every 200 ms to check g_stop; when paced and able to send, it wakes
        // sooner, when the next chunk is due.
        int timeoutMs = 200;
        if (!queue.empty() && !cfg.unpaced && !writeBlocked) {
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextSend - now).count();
            timeoutMs = static_cast<int>(std::max<long long>(0, std::min<long long>(wait, 200)));
        }
        pollfd p{master, POLLIN, 0};
        // Asks for POLLOUT only when a write is due, unpaced or blocked; otherwise a writable
        // pseudo-terminal would wake poll at once every time.
        if (!queue.empty() && (cfg.unpaced || timeoutMs == 0 || writeBlocked))
            p.events |= POLLOUT;
        if (poll(&p, 1, timeoutMs) < 0 && errno != EINTR)
            die(std::string("poll: ") + std::strerror(errno));
        // Writable again, so a blocked queue may resume.
        if (p.revents & POLLOUT)
            writeBlocked = false;

        if (p.revents & POLLIN) {
            char buf[256];
            const ssize_t n = read(master, buf, sizeof buf);
            // A failed read gives n = -1, so the loop body is skipped.
            for (ssize_t i = 0; i < n; ++i) {
                if (log) {
                    const double t = std::chrono::duration<double>(Clock::now() - start).count();
                    const unsigned char ch = static_cast<unsigned char>(buf[i]);
                    // Log line: seconds since start, two hex digits, and the character, or a dot
                    // for one that cannot be printed; flushed after each character.
                    std::fprintf(log, "%.6f %02x %c\n", t, ch, ch >= 32 && ch < 127 ? ch : '.');
                    std::fflush(log);
                }
                kl460::LoggerModel::Reply reply = model.feed(buf[i]);
                if (reply.text.empty())
                    continue;
                Segment seg;
                seg.recording = reply.recording;
                // ++recordingsAsked runs only for recordings, counting each one asked for; with
                // --faults-from 2 the first download goes whole and the second is cut. Hang-up
                // wins when both limits are set.
                if (reply.recording && ++recordingsAsked >= cfg.faultsFrom) {
                    const auto& o = model.options();
                    if (o.hangupAfterLines >= 0) {
                        reply.text = firstLines(reply.text, o.hangupAfterLines);
                        seg.end = Segment::End::Hangup;
                    } else if (o.stallAfterLines >= 0) {
                        reply.text = firstLines(reply.text, o.stallAfterLines);
                        seg.end = Segment::End::Stall;
                    }
                } else if (cfg.splitMs >= 0) {
                    seg.chunk = 2;
                    seg.pauseAfterChunk = std::chrono::milliseconds(cfg.splitMs);
                }
                seg.text = std::move(reply.text);
                // An idle queue starts pacing from now, so time spent idle builds no credit for a
                // burst.
                if (queue.empty())
                    nextSend = std::max(nextSend, Clock::now());
                queue.push_back(std::move(seg));
            }
        }

        while (!queue.empty() && !writeBlocked && (cfg.unpaced || Clock::now() >= nextSend)) {
            Segment& seg = queue.front();
            std::size_t want = seg.text.size() - sentOfFront;
            // The segment's own chunk size, or the line's when that is 0.
            if (!cfg.unpaced)
                want = std::min(want, seg.chunk ? seg.chunk : cfg.chunk);
            // An empty text, such as a fault cut after zero lines, writes nothing and is finished
            // at once.
            const ssize_t n = want ? write(master, seg.text.data() + sentOfFront, want) : 0;
            if (n < 0) {
                if (errno == EAGAIN) {
                    writeBlocked = true; // the program is not reading: wait until it does
                    break;
                }
                if (errno == EINTR)
                    break;
                die(std::string("write: ") + std::strerror(errno));
            }
            sentOfFront += static_cast<std::size_t>(n);
            if (!cfg.unpaced) {
                // Schedules the next chunk n character times later, but never more than 16
                // character times in the past, so a late wake-up catches up by at most that much
                // instead of bursting the backlog.
                nextSend = std::max(nextSend + charTime * n, Clock::now() - charTime * 16);
                if (seg.pauseAfterChunk.count())
                    nextSend += seg.pauseAfterChunk;
            }
            // Paced, one chunk goes per wake-up; unpaced, writing goes on until the
            // pseudo-terminal is full.
            if (sentOfFront < seg.text.size()) {
                if (!cfg.unpaced)
                    break;
                continue;
            }
            const Segment::End end = seg.end;
            // Written only for recordings sent whole; cut ones are skipped.
            if (endsLog && seg.recording && end == Segment::End::None) {
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now().time_since_epoch());
                std::fprintf(endsLog, "%lld\n", static_cast<long long>(ns.count()));
                std::fflush(endsLog);
            }
            queue.pop_front();
            sentOfFront = 0;
            // A stall also drops replies already queued; bytes received later still queue new
            // replies.
            if (end == Segment::End::Stall)
                queue.clear();
            if (end == Segment::End::Hangup) {
                usleep(200000); // let the last lines reach the other end before the line drops
                // Leaving the loop closes both ends of the pseudo-terminal and removes the link
                // before exit.
                hungUp = true;
                break;
            }
        }
    }

    close(master);
    close(slave);
    if (!cfg.link.empty())
        unlink(cfg.link.c_str());
    if (log)
        std::fclose(log);
    if (endsLog)
        std::fclose(endsLog);
    return 0;
}
