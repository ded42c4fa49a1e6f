#include "download/Downloader.h"

#include "download/FileNumber.h"
#include "download/Recording.h"
#include "seriallink/Dialogue.h"
#include "seriallink/LoggerCommands.h"
#include "seriallink/SerialSession.h"

#include <limits>

namespace gf {

bool LineAssembler::feed(const QByteArray& chars, QList<QByteArray>& lines) {
    for (const char c : chars) {
        if (c == dialogue::kPrompt) {
            // Carriage returns are never kept, so anything left here is text of a line without its end.
            if (!m_partial.isEmpty()) {
                lines.append(m_partial);
                m_partial.clear();
                m_unended = true;
            }
            return true;
        }
        if (c == '\n') {
            lines.append(m_partial);
            m_partial.clear();
        } else if (c != '\r') {
            m_partial += c;
        }
    }
    return false;
}

Downloader::Downloader(SerialSession& session, Recording& recording, DownloadView& view)
    : m_session(session), m_recording(recording), m_view(view) {}

DownloadOutcome Downloader::fetch(const QString& numberText, const FileChooser& chooseFile) {
    DownloadOutcome outcome;
    const FileNumberCheck check = checkFileNumber(numberText);
    if (!check.accepted()) {
        outcome.status = DownloadStatus::InvalidNumber;
        outcome.message = check.message;
        return outcome;
    }
    const std::optional<QString> path = chooseFile(check.rounded);
    if (!path) {
        outcome.status = DownloadStatus::Cancelled;
        return outcome;
    }
    outcome = run(*path, check.rounded, placementFor(*path));
    outcome.message = reportOf(outcome, check.rounded, *path).message;
    return outcome;
}

DataFile::Placement Downloader::placementFor(const QString& path) {
    return DataFile::occupied(path) ? DataFile::Placement::ReplaceAtEnd : DataFile::Placement::Direct;
}

DownloadOutcome Downloader::run(const QString& path, qint16 number, DataFile::Placement placement,
                                DataFile::Fragment fragment) {
    DownloadOutcome outcome;
    DataFile file(path, placement, fragment);
    // Before anything is sent: a recording requested into a file that cannot be written would be lost.
    if (!file.open()) {
        outcome.status = DownloadStatus::FileNotWritable;
        outcome.fileError = file.error();
        return outcome;
    }
    m_recording.start(number);
    m_view.startRecording();
    if (const auto ended = request(number)) {
        // Nothing has arrived that a file should keep, and a file that was there stays as it was.
        outcome.status = *ended;
        outcome.keptAside = file.replacing();
        file.discard();
        return outcome;
    }
    capture(file, outcome);
    settle(file, outcome);
    return outcome;
}

std::optional<DownloadStatus> Downloader::request(qint16 number) {
    const ReadResult question = commands::requestRecording(m_session, number);
    // Closed meanwhile: nothing more goes to the logger.
    if (m_session.closing() || (m_stopRequested && m_stopRequested()))
        return DownloadStatus::Abandoned;
    if (!question.terminated())
        return question.end == ReadResult::End::LineFailed ? DownloadStatus::NoAnswerLineLost
                                                           : DownloadStatus::NoAnswer;
    return std::nullopt;
}

void Downloader::capture(DataFile& file, DownloadOutcome& outcome) {
    LineAssembler assembler;
    const Nanos start = m_session.now();
    Nanos lastArrival = start;
    Nanos lastProgress = start - kProgressInterval;
    QList<QByteArray> lines;
    for (;;) {
        const Nanos passStart = m_session.now();
        m_session.giveWindowsATurn();
        // Closed in the middle, or stopped: what has already arrived is kept, nothing more is waited for.
        const bool quitting = m_session.closing();
        const bool closing = quitting || (m_stopRequested && m_stopRequested());
        // Everything waiting is taken in each pass, so the capture keeps pace with the line.
        bool lost = false;
        const QByteArray chars = m_session.takeWaiting(
            closing ? std::numeric_limits<int>::max() : SerialSession::kCharsPerPass, dialogue::kPrompt, &lost);
        lines.clear();
        const bool done = assembler.feed(chars, lines);
        const Nanos now = m_session.now();
        if (!chars.isEmpty())
            lastArrival = now;
        if (closing)
            outcome.status = DownloadStatus::Abandoned;
        else if (lost)
            outcome.status = DownloadStatus::LineLost;
        else if (chars.isEmpty() && now - lastArrival > kCaptureSilenceLimit)
            outcome.status = DownloadStatus::TimedOut;
        const bool stopped = outcome.status != DownloadStatus::Complete;
        for (const QByteArray& line : lines)
            file.write(line);
        outcome.progress.lines += lines.size();
        outcome.progress.bytes = file.size();
        outcome.progress.elapsed = now - start;
        outcome.progress.sinceLastChar = now - lastArrival;
        if (quitting)
            break;
        m_recording.append(lines);
        if (now - lastProgress >= kProgressInterval || done || stopped) {
            m_view.progress(outcome.progress);
            lastProgress = now;
        }
        if (done || stopped)
            break;
        if (chars.isEmpty()) {
            m_session.awaitInput(SerialSession::kPollSlice);
        } else if (chars.size() < SerialSession::kCharsPerPass && now - passStart < kCapturePassEvery) {
            // Less than a full pass: the line is at its own speed, not piled up behind us.
            m_session.letInputGather(kCapturePassEvery - (now - passStart), dialogue::kPrompt);
        }
    }
    outcome.lastLineUnended = outcome.status == DownloadStatus::Complete && assembler.lastLineUnended();
    // A line begun when the download stopped is most likely cut short: it is not written as a reading, but
    // what it held is counted and said.
    if (outcome.status != DownloadStatus::Complete)
        outcome.unendedDropped = assembler.pending();
}

void Downloader::settle(DataFile& file, DownloadOutcome& outcome) {
    outcome.linesInFile = file.lines();
    outcome.progress.bytes = file.size();
    if (file.failed()) {
        outcome.fileError = file.error();
        if (outcome.status == DownloadStatus::Complete)
            outcome.status = DownloadStatus::WriteFailed;
    }
    if (outcome.status == DownloadStatus::Complete && outcome.progress.lines == 0) {
        // Nothing to keep: the chosen file stays as it was, or absent.
        outcome.status = DownloadStatus::Empty;
        file.discard();
    } else if (outcome.status == DownloadStatus::Complete) {
        if (!file.finish()) {
            outcome.status = DownloadStatus::NotPlaced;
            outcome.fileError = file.error();
        }
        outcome.keptPath = file.writingPath();
    } else if (file.replacing() && outcome.linesInFile == 0) {
        file.discard();
    } else {
        file.keep();
        outcome.keptPath = file.writingPath();
    }
    outcome.keptAside = file.replacing() && outcome.status != DownloadStatus::Complete;
}

} // namespace gf
