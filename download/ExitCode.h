#pragma once

namespace gf {

// How a run without windows ended, as scripts see it: the program's exit codes.
enum class ExitCode : int {
    Complete = 0,
    Failure = 1,
    Usage = 2,
    InvalidNumber = 3,
    NoLogger = 4,
    FileNotWritable = 5,
    Interrupted = 6,
    TimedOut = 7,
    // A plotted file holds nothing that can be drawn.
    NothingToDraw = 8,
    // A recording asked for was empty, or not on the logger: no file holds it.
    NothingDownloaded = 9,
    // Stopped by a signal: the codes shells give a program that such a signal ended.
    StoppedByHangUp = 129,      // SIGHUP (the terminal or the SSH session went away)
    StoppedByInterrupt = 130,   // SIGINT (Ctrl+C)
    StoppedByBrokenPipe = 141,  // SIGPIPE (what read the output has gone)
    StoppedByTermination = 143, // SIGTERM
};

// Whether `a` is a worse ending than `b`, for the one code of several recordings: a recording that was not
// there weighs least after a complete one, every failure more.
inline bool worseThan(ExitCode a, ExitCode b) {
    const auto weight = [](ExitCode c) {
        return c == ExitCode::Complete ? 0 : c == ExitCode::NothingDownloaded ? 1 : 2 + static_cast<int>(c);
    };
    return weight(a) > weight(b);
}

} // namespace gf
