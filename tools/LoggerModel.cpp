/*
 * Plays the logger's side of the serial dialogue. feed takes each received byte through a
 * three-state machine (idle, reading a file number, reading a reset code) and returns what to
 * send. It flags recordings so that the carrier can apply its stall and hang-up faults. Recordings
 * sit in a map from number to lines, filled by setRecording, loadBuiltInSamples or loadFolder, and
 * recordingText builds the form in which one is sent.
 */
#include "LoggerModel.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

namespace kl460 {

namespace {
// The answer to 'D', sent with the prompt after it; the digits and comma that choose the recording
// come next.
const char kDownloadPrompt[] = "\r\nFILE N.? ";
const char kPrompt[] = ">";
} // namespace

LoggerModel::LoggerModel() : LoggerModel(Options{}) {}

LoggerModel::LoggerModel(Options options) : m_options(std::move(options)) {}

// A number already present is replaced, not added to.
void LoggerModel::setRecording(long number, std::vector<std::string> lines) {
    m_recordings[number] = std::move(lines);
}

std::vector<std::string> LoggerModel::sampleLines(long count, unsigned seed) {
    // One reading every ten minutes from a fixed start: date, time, displacement (mm), temperature (C).
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(count));
    unsigned state = seed * 2654435761u + 1;
    double displacement = 12.0 + (seed % 7);
    for (long i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        // Random walk: (state >> 16) % 200 lies in 0..199, so each step is between -0.00995 and
        // +0.00995 mm.
        displacement += (static_cast<double>((state >> 16) % 200) - 99.5) / 10000.0;
        const long minutes = i * 10;
        // A calendar of 28-day months that wraps instead of carrying: reading 144, 1440 minutes
        // in, is 02/01 at 00:00.
        const long day = 1 + (minutes / 1440) % 28, month = 1 + (minutes / (1440 * 28)) % 12;
        const double temperature = 14.0 + 6.0 * std::sin(static_cast<double>(minutes) / 1440.0 * 6.2831853);
        char line[96];
        std::snprintf(line, sizeof line, "%02ld/%02ld/26 %02ld:%02ld %9.4f %6.1f", day, month, (minutes / 60) % 24,
                      minutes % 60, displacement, temperature);
        lines.emplace_back(line);
    }
    return lines;
}

void LoggerModel::loadBuiltInSamples() {
    setRecording(kSmallRecording, sampleLines(24, 1));
    setRecording(kMediumRecording, sampleLines(500, 2));
    setRecording(3, sampleLines(144, 3));
    setRecording(kLargeRecording, sampleLines(30000, 9));
}

bool LoggerModel::loadFolder(const std::string& folder, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        if (error)
            *error = folder + ": " + ec.message();
        return false;
    }
    // Digits before .txt, optionally after anything ending in an underscore, in any case:
    // "site_12.TXT" is recording 12, and "x12.txt" is skipped.
    static const std::regex name(R"((?:.*_)?(\d+)\.txt)", std::regex::icase);
    for (const auto& entry : it) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (!entry.is_regular_file() || !std::regex_match(file, m, name))
            continue;
        // Binary mode keeps CR bytes, which are stripped below; a file that cannot be opened gives
        // an empty recording.
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        // Files that share a number overwrite one another, in the directory's unspecified
        // iteration order.
        setRecording(std::stol(m[1].str()), std::move(lines));
    }
    return true;
}

std::string LoggerModel::recordingText(long number) const {
    std::string text;
    const auto it = m_recordings.find(number);
    if (it != m_recordings.end())
        for (const std::string& line : it->second)
            text += line + "\r\n";
    // Lines a and b give a CR LF b CR LF >, or a CR LF b > with this option; an unknown number
    // sends only >.
    if (m_options.lastLineUnended && text.size() >= 2)
        text.resize(text.size() - 2);
    return text + kPrompt;
}

LoggerModel::Reply LoggerModel::feed(char byte) {
    if (m_options.silent)
        return {};
    switch (m_state) {
    case State::Idle:
        if (byte == '\r')
            return {m_options.banner, false};
        if (byte == 'V')
            return {"\r\n" + m_options.identification + "\r\n>", false};
        // The state stays idle, so the digits and comma that follow are each ignored.
        if (byte == 'D' && m_options.ignoreDownload)
            return {};
        if (byte == 'D') {
            m_state = State::AwaitFileNumber;
            m_field.clear();
            return {std::string(kDownloadPrompt) + kPrompt, false};
        }
        if (byte == 'z') {
            m_state = State::AwaitResetCode;
            m_field.clear();
        }
        return {};
    case State::AwaitFileNumber: {
        if (byte != ',') {
            if (m_field.size() < 32)
                m_field += byte;
            return {};
        }
        m_state = State::Idle;
        long number = -1;
        try {
            // stol reads leading digits, so "12x" picks 12; no digits leaves -1, which is answered
            // with only the prompt but is still flagged as a recording.
            number = std::stol(m_field);
        } catch (...) {
        }
        return {recordingText(number), true};
    }
    case State::AwaitResetCode:
        if (byte != ',') {
            if (m_field.size() < 8)
                m_field += byte;
            return {};
        }
        m_state = State::Idle;
        // Only exactly 777 erases; any other code just returns to idle.
        if (m_field == "777") {
            m_recordings.clear();
            m_erased = true;
        }
        return {};
    }
    return {};
}

} // namespace kl460
