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
    // Stopped by a signal: the codes shells give a program that such a signal ended.
    StoppedByInterrupt = 130,   // SIGINT (Ctrl+C)
    StoppedByTermination = 143, // SIGTERM
};

} // namespace gf
