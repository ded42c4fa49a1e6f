#include "download/Downloader.h"

#include "download/FileNumber.h"
#include "seriallink/Dialogue.h"
#include "seriallink/Modulo1.h"

#include <QDir>
#include <QFile>
#include <limits>

namespace gf {

bool LineAssembler::feed(const QByteArray& chars, QList<QByteArray>& lines) {
    for (const char c : chars) {
        if (c == dialogue::kPrompt)
            return true;
        if (c == '\n') {
            lines.append(m_partial);
            m_partial.clear();
        } else if (c != '\r') {
            m_partial += c;
        }
    }
    return false;
}

Downloader::Downloader(Modulo1& mod, DownloadView& view) : m_mod(mod), m_view(view) {}

namespace {

// The data file, written line by line straight to the system: a failure is seen at the line that caused it,
// and the file is cut back to its last complete line, so it never ends in a fragment.
class DataFile {
public:
    explicit DataFile(const QString& path) : m_file(path) {}
    bool open() { return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered); }
    QString errorString() const { return m_file.errorString(); }
    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }
    qint64 lines() const { return m_lines; }

    void write(const QByteArray& line) {
        if (failed())
            return;
        const QByteArray record = line + "\r\n";
        qint64 done = 0;
        while (done < record.size()) {
            // A partial write is followed by one that fails with the system's reason.
            const qint64 n = m_file.write(record.constData() + done, record.size() - done);
            if (n <= 0) {
                m_error = m_file.errorString();
                m_file.resize(m_size); // a device that cannot be cut back keeps its fragment
                return;
            }
            done += n;
        }
        m_size += record.size();
        ++m_lines;
    }
    void close() { m_file.close(); }

private:
    QFile m_file;
    QString m_error;
    qint64 m_size = 0;
    qint64 m_lines = 0;
};

} // namespace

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
    // The check has made sure that the text is plain ASCII.
    outcome = run(*path, numberText.toLatin1());
    outcome.message = describe(outcome, *path);
    return outcome;
}

DownloadOutcome Downloader::run(const QString& path, const QByteArray& fileNumberText) {
    DownloadOutcome outcome;
    DataFile file(path);
    // Before anything is sent: a recording requested into a file that cannot be written would be lost.
    if (!file.open()) {
        outcome.status = DownloadStatus::FileNotWritable;
        outcome.fileError = file.errorString();
        return outcome;
    }

    // Each step is skipped once the user has closed the program: nothing more goes to the logger.
    const auto abandoned = [&] {
        if (!m_mod.closing())
            return false;
        outcome.status = DownloadStatus::Abandoned;
        file.close();
        return true;
    };
    m_mod.FlushInput();
    m_mod.SendCommand(dialogue::kDownload, {});
    m_mod.WaitHundredths(dialogue::kAfterDownloadCommand);
    if (abandoned())
        return outcome;
    // The logger's question for the number; what it says does not matter.
    m_mod.ReadUntil(dialogue::kPrompt);
    if (abandoned())
        return outcome;
    m_mod.FlushInput();
    m_mod.SendCommand({}, fileNumberText + dialogue::kFieldEnd);
    if (abandoned())
        return outcome;
    m_mod.WaitHundredths(dialogue::kAfterFileNumber);

    LineAssembler assembler;
    const Nanos start = m_mod.now();
    Nanos lastArrival = start;
    Nanos lastProgress = start - kProgressInterval;
    QList<QByteArray> lines;

    for (;;) {
        m_mod.giveWindowsATurn();
        // Closed in the middle: what has already arrived is kept, nothing more is waited for.
        const bool closing = m_mod.closing();
        // Everything waiting is taken in each pass, so the capture keeps pace with the line.
        bool lost = false;
        const QByteArray chars = m_mod.takeWaiting(closing ? std::numeric_limits<int>::max() : Modulo1::kCharsPerPass,
                                                   dialogue::kPrompt, &lost);
        lines.clear();
        const bool done = assembler.feed(chars, lines);
        for (const QByteArray& line : lines)
            file.write(line);
        const Nanos now = m_mod.now();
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
        if (!lines.isEmpty())
            m_view.appendLines(lines);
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
            m_mod.awaitInput(Modulo1::kPollSlice);
        }
    }

    file.close();
    outcome.linesInFile = file.lines();
    if (file.failed()) {
        outcome.fileError = file.error();
        if (outcome.status == DownloadStatus::Complete)
            outcome.status = DownloadStatus::WriteFailed;
    }
    return outcome;
}

QString Downloader::describe(const DownloadOutcome& outcome, const QString& path) {
    const QString file = QDir::toNativeSeparators(path);
    const qint64 received = outcome.progress.lines;
    const qint64 saved = outcome.linesInFile;
    // A write failure on top of an interruption: the lines received are not all in the file either.
    const QString alsoWrite = outcome.fileError.isEmpty()
                                  ? QString()
                                  : QStringLiteral("\n\nWriting the file also failed (%1): it holds only the "
                                                   "first %2 complete lines.")
                                        .arg(outcome.fileError)
                                        .arg(saved);
    switch (outcome.status) {
    case DownloadStatus::Complete:
    case DownloadStatus::Cancelled:
    case DownloadStatus::Abandoned:
        return {};
    case DownloadStatus::InvalidNumber:
        return outcome.message;
    case DownloadStatus::FileNotWritable:
        return QStringLiteral("Cannot write the file %1:\n%2\n\nNothing was requested from the datalogger. "
                              "Choose another file and try again.")
            .arg(file, outcome.fileError);
    case DownloadStatus::WriteFailed:
        return QStringLiteral("Writing the file %1 failed: %2\n\nThe file holds the first %3 complete lines of "
                              "the %4 received. The recording is still in the datalogger: free some space or "
                              "choose another file, then download it again.")
            .arg(file, outcome.fileError)
            .arg(saved)
            .arg(received);
    case DownloadStatus::LineLost:
        return QStringLiteral("Download interrupted: the connection to the datalogger was lost.\n\nThe %1 lines "
                              "received so far are in %2. Check the cable, connect again (CONNESSIONE) and "
                              "download it again.")
                   .arg(received)
                   .arg(file) +
               alsoWrite;
    case DownloadStatus::TimedOut:
        return QStringLiteral("Download interrupted: the datalogger sent nothing for %1 seconds.\n\nThe %2 lines "
                              "received so far are in %3. Check that the datalogger is on, then download again.")
                   .arg(std::chrono::duration_cast<std::chrono::seconds>(kCaptureSilenceLimit).count())
                   .arg(received)
                   .arg(file) +
               alsoWrite;
    }
    return {};
}

} // namespace gf
