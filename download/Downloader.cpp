#include "download/Downloader.h"

#include "seriallink/CommError.h"
#include "seriallink/Modulo1.h"

#include <QDir>
#include <QFile>

namespace gf {

bool LineAssembler::feed(const QByteArray& chars, QList<QByteArray>& lines) {
    for (const char c : chars) {
        if (c == '>')
            return true;
        if (c == '\n') {
            lines.append(m_buffer);
            m_buffer.clear();
        } else if (c != '\r') {
            m_buffer += c;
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

DownloadOutcome Downloader::run(const QString& path, const QByteArray& fileNumberText) {
    DownloadOutcome outcome;
    DataFile file(path);
    // Before anything is sent: a recording requested into a file that cannot be written would be lost.
    if (!file.open()) {
        outcome.status = DownloadStatus::FileNotWritable;
        outcome.fileError = file.errorString();
        return outcome;
    }

    EventPump& pump = m_mod.pump();
    // Each step is skipped once the user has closed the program: nothing more goes to the logger.
    const auto abandoned = [&] {
        if (!pump.quitting())
            return false;
        outcome.status = DownloadStatus::Abandoned;
        file.close();
        return true;
    };
    m_mod.FlushInput();
    m_mod.SendCommand("D", "");
    m_mod.WaitHundredths(200);
    if (abandoned())
        return outcome;
    m_mod.ReadUntil('>');
    if (abandoned())
        return outcome;
    m_mod.FlushInput();
    m_mod.SendCommand("", fileNumberText + ',');
    if (abandoned())
        return outcome;
    m_mod.WaitHundredths(200);
    m_mod.RxBuffer.clear();

    const Clock& clock = m_mod.clock();
    CommControl& comm = m_mod.comm();
    LineAssembler assembler(m_mod.RxBuffer);
    const Nanos start = clock.now();
    Nanos lastArrival = start;
    Nanos lastProgress = start - kProgressInterval;
    QList<QByteArray> lines;

    for (;;) {
        pump.processEvents();
        // Closed in the middle: what has already arrived is kept, nothing more is waited for.
        const bool closing = pump.quitting();
        // Everything waiting is taken in each pass, so the capture keeps pace with the line.
        QByteArray chars;
        bool lost = false;
        try {
            while (chars.size() < kMaxCharsPerPass || closing) {
                const QByteArray c = comm.input();
                if (c.isEmpty())
                    break;
                chars += c;
                if (c.contains('>'))
                    break;
            }
        } catch (const CommError&) {
            lost = true;
        }
        lines.clear();
        const bool done = assembler.feed(chars, lines);
        for (const QByteArray& line : lines)
            file.write(line);
        const Nanos now = clock.now();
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
            comm.waitForNewInput(Modulo1::kPollSlice);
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
    case DownloadStatus::Abandoned:
        return {};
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
