#pragma once

#include <map>
#include <string>
#include <vector>

namespace kl460 {

// What a KL460 logger says in answer to what it receives, byte by byte. Pacing and the line itself are
// left to whoever carries the bytes (the pseudo-terminal simulator, or an in-process fake).
class LoggerModel {
public:
    struct Options {
        std::string identification = "KL215";
        // The reply to a carriage return; the program looks for "****" in it.
        std::string banner = "\r\n**** KL460 EXTENSOMETER LOGGER ****\r\n>";
        bool silent = false;
        // Lines of a recording sent before the logger stops (stall) or drops the line (hang-up); -1: never.
        long stallAfterLines = -1;
        long hangupAfterLines = -1;
        // "D" is taken but not answered: a logger busy elsewhere, or some other device.
        bool ignoreDownload = false;
        // The last line of a recording goes without its CR LF, straight into the prompt.
        bool lastLineUnended = false;
    };

    // What the model wants done after feeding it a byte.
    struct Reply {
        std::string text;
        bool recording = false; // text is a recording: the stall and hang-up faults apply to it
    };

    LoggerModel();
    explicit LoggerModel(Options options);

    void setRecording(long number, std::vector<std::string> lines);
    void loadBuiltInSamples();
    // Reads N.txt (or any name ending in _N.txt) from the folder as recording N; false when unreadable.
    bool loadFolder(const std::string& folder, std::string* error);

    Reply feed(char byte);

    bool erased() const { return m_erased; }
    const Options& options() const { return m_options; }
    // The recording as the logger sends it: each line ended by CR LF, then the prompt.
    std::string recordingText(long number) const;

    static std::vector<std::string> sampleLines(long count, unsigned seed);

private:
    enum class State { Idle, AwaitFileNumber, AwaitResetCode };

    Options m_options;
    State m_state = State::Idle;
    std::string m_field;
    bool m_erased = false;
    std::map<long, std::vector<std::string>> m_recordings;
};

// The built-in recordings.
constexpr long kSmallRecording = 1;
constexpr long kMediumRecording = 2;
constexpr long kLargeRecording = 9;

} // namespace kl460
