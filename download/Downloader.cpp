#include "download/Downloader.h"

#include "download/FileNumber.h"
#include "download/Recording.h"
#include "seriallink/Dialogue.h"
#include "seriallink/LoggerCommands.h"
#include "seriallink/SerialSession.h"

#include <QDir>
#include <QFileInfo>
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
    outcome.message = describe(outcome, check.rounded, *path);
    return outcome;
}

DataFile::Placement Downloader::placementFor(const QString& path) {
    return DataFile::occupied(path) ? DataFile::Placement::ReplaceAtEnd : DataFile::Placement::Direct;
}

DownloadOutcome Downloader::run(const QString& path, qint16 number, DataFile::Placement placement) {
    DownloadOutcome outcome;
    DataFile file(path, placement);
    // Before anything is sent: a recording requested into a file that cannot be written would be lost.
    if (!file.open()) {
        outcome.status = DownloadStatus::FileNotWritable;
        outcome.fileError = file.error();
        return outcome;
    }

    m_recording.start(number);
    m_view.startRecording();

    // Ended before the recording began: nothing has arrived that a file should keep, and a file that was
    // there stays as it was.
    const auto endBeforeCapture = [&](DownloadStatus status) {
        outcome.status = status;
        outcome.keptAside = file.replacing();
        file.discard();
        return outcome;
    };
    const ReadResult question = commands::requestRecording(m_session, number);
    // Closed meanwhile: nothing more goes to the logger.
    if (m_session.closing())
        return endBeforeCapture(DownloadStatus::Abandoned);
    if (!question.terminated())
        return endBeforeCapture(question.end == ReadResult::End::LineFailed ? DownloadStatus::NoAnswerLineLost
                                                                            : DownloadStatus::NoAnswer);

    LineAssembler assembler;
    const Nanos start = m_session.now();
    Nanos lastArrival = start;
    Nanos lastProgress = start - kProgressInterval;
    QList<QByteArray> lines;

    for (;;) {
        const Nanos passStart = m_session.now();
        m_session.giveWindowsATurn();
        // Closed in the middle: what has already arrived is kept, nothing more is waited for.
        const bool closing = m_session.closing();
        // Everything waiting is taken in each pass, so the capture keeps pace with the line.
        bool lost = false;
        const QByteArray chars = m_session.takeWaiting(
            closing ? std::numeric_limits<int>::max() : SerialSession::kCharsPerPass, dialogue::kPrompt, &lost);
        lines.clear();
        const bool done = assembler.feed(chars, lines);
        for (const QByteArray& line : lines)
            file.write(line);
        const Nanos now = m_session.now();
        if (!chars.isEmpty())
            lastArrival = now;
        outcome.progress.lines += lines.size();
        outcome.progress.bytes += chars.size();
        outcome.progress.elapsed = now - start;
        outcome.progress.sinceLastChar = now - lastArrival;
        if (closing) {
            outcome.status = DownloadStatus::Abandoned;
            break;
        }
        m_recording.append(lines);
        if (now - lastProgress >= kProgressInterval || done || lost) {
            m_view.progress(outcome.progress);
            lastProgress = now;
        }
        if (done)
            break;
        if (lost) {
            outcome.status = DownloadStatus::LineLost;
            break;
        }
        if (chars.isEmpty()) {
            if (now - lastArrival > kCaptureSilenceLimit) {
                outcome.status = DownloadStatus::TimedOut;
                break;
            }
            m_session.awaitInput(SerialSession::kPollSlice);
        } else if (chars.size() < SerialSession::kCharsPerPass && now - passStart < kCapturePassEvery) {
            // Less than a full pass: the line is at its own speed, not piled up behind us.
            m_session.letInputGather(kCapturePassEvery - (now - passStart));
        }
    }

    outcome.lastLineUnended = outcome.status == DownloadStatus::Complete && assembler.lastLineUnended();
    outcome.linesInFile = file.lines();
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
    return outcome;
}

QString Downloader::endState(const DownloadOutcome& outcome, qint16 number) {
    const QString where =
        tr("%L1 lines in %2").arg(outcome.linesInFile).arg(QDir::toNativeSeparators(outcome.keptPath));
    QString words;
    switch (outcome.status) {
    case DownloadStatus::InvalidNumber:
    case DownloadStatus::Cancelled:
        return {};
    case DownloadStatus::Complete:
        return tr("Complete: %1").arg(where);
    case DownloadStatus::Empty:
        return tr("Recording %1 is empty, or not on the datalogger").arg(number);
    // The batch table's words, in the user's language; a file kept beside is named by its whole path.
    case DownloadStatus::NotPlaced:
        // The chosen name is not known here; the whole path of where the recording is follows.
        words = tr("Downloaded, but the file could not take its name (%1)").arg(outcome.fileError);
        break;
    case DownloadStatus::FileNotWritable:
        words = tr("Cannot write the file: %1").arg(outcome.fileError);
        break;
    case DownloadStatus::WriteFailed:
        words = tr("Incomplete: writing failed (%1)").arg(outcome.fileError);
        break;
    case DownloadStatus::LineLost:
        words = tr("Interrupted: the connection was lost");
        break;
    case DownloadStatus::TimedOut:
        words = tr("Interrupted: the datalogger went silent");
        break;
    case DownloadStatus::NoAnswer:
        words = tr("Not downloaded: the datalogger did not answer the download command");
        break;
    case DownloadStatus::NoAnswerLineLost:
        words = tr("Not downloaded: the connection was lost");
        break;
    case DownloadStatus::Abandoned:
        words = tr("Interrupted");
        break;
    }
    return outcome.keptPath.isEmpty() ? words : words + QStringLiteral(". ") + where;
}

OutcomeSummary Downloader::summarize(const DownloadOutcome& outcome, const QString& path) {
    const QString kept = QFileInfo(outcome.keptPath).fileName();
    // What arrived went beside a file that stays as it was: say where.
    const QString keptBeside =
        outcome.keptAside && !kept.isEmpty() ? QStringLiteral("; what arrived is in %1").arg(kept) : QString();
    switch (outcome.status) {
    case DownloadStatus::Complete:
        return {QStringLiteral("complete"), ExitCode::Complete, false};
    case DownloadStatus::Cancelled:
        return {QStringLiteral("not downloaded: no file was chosen"), ExitCode::Complete, false};
    case DownloadStatus::Empty:
        return {QStringLiteral("empty, or not on the logger"), ExitCode::Complete, false};
    case DownloadStatus::InvalidNumber:
        return {outcome.message, ExitCode::InvalidNumber, false};
    case DownloadStatus::NotPlaced:
        return {QStringLiteral("downloaded, but it could not be named %1 (%2): it is in %3")
                    .arg(QFileInfo(path).fileName(), outcome.fileError, kept),
                ExitCode::FileNotWritable, false};
    case DownloadStatus::FileNotWritable:
        return {QStringLiteral("cannot write the file: %1").arg(outcome.fileError), ExitCode::FileNotWritable, false};
    case DownloadStatus::WriteFailed:
        return {QStringLiteral("incomplete: writing failed (%1)").arg(outcome.fileError) + keptBeside,
                ExitCode::FileNotWritable, false};
    // With the line gone or the logger silent, the rest of a batch cannot come either.
    case DownloadStatus::LineLost:
        return {QStringLiteral("interrupted: the connection was lost") + keptBeside, ExitCode::Interrupted, true};
    case DownloadStatus::TimedOut:
        return {QStringLiteral("interrupted: the datalogger went silent") + keptBeside, ExitCode::TimedOut, true};
    case DownloadStatus::NoAnswer:
        return {QStringLiteral("not downloaded: the datalogger did not answer the download command"),
                ExitCode::TimedOut, true};
    case DownloadStatus::NoAnswerLineLost:
        return {QStringLiteral("not downloaded: the connection was lost"), ExitCode::Interrupted, true};
    case DownloadStatus::Abandoned:
        // Stopped by the user (Ctrl+C, a closed window) or a shutdown.
        return {QStringLiteral("interrupted") + keptBeside, ExitCode::Failure, true};
    }
    return {};
}

QString Downloader::describe(const DownloadOutcome& outcome, qint16 number, const QString& path) {
    const QString file = QDir::toNativeSeparators(path);
    const QString kept = QDir::toNativeSeparators(outcome.keptPath);
    const qint64 received = outcome.progress.lines;
    const qint64 saved = outcome.linesInFile;
    // A file the user had is never replaced by a fragment: say that it is still there, and where the
    // fragment went.
    const QString leftAlone = tr("%1 was left as it was.").arg(file);
    const QString whereReceived =
        outcome.keptPath.isEmpty() ? (outcome.keptAside ? leftAlone : QString())
        : outcome.keptAside ? tr("%1 The %2 lines received so far are in %3.").arg(leftAlone).arg(saved).arg(kept)
                            : tr("The %1 lines received so far are in %2.").arg(saved).arg(kept);
    // A write failure on top of an interruption: the lines received are not all in the file either.
    const QString alsoWrite = outcome.fileError.isEmpty()
                                  ? QString()
                                  : tr("\n\nWriting the file also failed (%1): it holds only the "
                                       "first %2 complete lines.")
                                        .arg(outcome.fileError)
                                        .arg(saved);
    const QString noFile = outcome.keptAside ? leftAlone : tr("No file was written.");
    switch (outcome.status) {
    case DownloadStatus::Complete:
        return outcome.lastLineUnended ? tr("The last line of the recording had no line end: it was written to %1 as "
                                            "received.")
                                             .arg(file)
                                       : QString();
    case DownloadStatus::Cancelled:
        return {};
    case DownloadStatus::Abandoned:
        return tr("Download stopped. %1").arg(whereReceived).trimmed();
    case DownloadStatus::InvalidNumber:
        return outcome.message;
    case DownloadStatus::Empty:
        return tr("Recording %1 is empty, or not on the datalogger. %2").arg(number).arg(noFile);
    case DownloadStatus::NoAnswer:
        return tr("The datalogger did not answer the download command: nothing more was sent to it. "
                  "%1\n\nCheck that the datalogger is on, connect again (CONNESSIONE) and download "
                  "again.")
            .arg(noFile);
    case DownloadStatus::NoAnswerLineLost:
        return tr("The connection to the datalogger was lost before it answered the download "
                  "command. %1\n\nCheck the cable, connect again (CONNESSIONE) and download again.")
            .arg(noFile);
    case DownloadStatus::NotPlaced:
        return tr("Recording %1 arrived whole (%2 lines), but it could not be named %3 (%4): it is in "
                  "%5.")
            .arg(number)
            .arg(saved)
            .arg(file, outcome.fileError, kept);
    case DownloadStatus::FileNotWritable:
        return tr("Cannot write the file %1:\n%2\n\nNothing was requested from the datalogger. "
                  "Choose another file and try again.")
            .arg(file, outcome.fileError);
    case DownloadStatus::WriteFailed:
        return (outcome.keptAside
                    ? tr("Writing failed: %1\n\n%2 The first %3 complete lines of the %4 received are "
                         "in %5.")
                          .arg(outcome.fileError, leftAlone)
                          .arg(saved)
                          .arg(received)
                          .arg(kept.isEmpty() ? tr("no file") : kept)
                    : tr("Writing the file %1 failed: %2\n\nThe file holds the first %3 complete lines of "
                         "the %4 received.")
                          .arg(file, outcome.fileError)
                          .arg(saved)
                          .arg(received)) +
               tr(" The recording is still in the datalogger: free some space or choose another file, "
                  "then download it again.");
    case DownloadStatus::LineLost:
        return tr("Download interrupted: the connection to the datalogger was lost.\n\n%1 Check the "
                  "cable, connect again (CONNESSIONE) and download it again.")
                   .arg(whereReceived) +
               alsoWrite;
    case DownloadStatus::TimedOut:
        return tr("Download interrupted: the datalogger sent nothing for %1 seconds.\n\n%2 Check that "
                  "the datalogger is on, then download again.")
                   .arg(std::chrono::duration_cast<std::chrono::seconds>(kCaptureSilenceLimit).count())
                   .arg(whereReceived) +
               alsoWrite;
    }
    return {};
}

} // namespace gf
