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

DownloadOutcome Downloader::run(const QString& path, const QByteArray& fileNumberText) {
    DownloadOutcome outcome;
    QFile file(path);
    // Before anything is sent: a recording requested into a file that cannot be written would be lost.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        outcome.status = DownloadStatus::FileNotWritable;
        outcome.fileError = file.errorString();
        return outcome;
    }

    m_mod.FlushInput();
    m_mod.SendCommand("D", "");
    m_mod.WaitHundredths(200);
    m_mod.ReadUntil('>');
    m_mod.FlushInput();
    m_mod.SendCommand("", fileNumberText + ',');
    m_mod.WaitHundredths(200);
    m_mod.RxBuffer.clear();

    const Clock& clock = m_mod.clock();
    EventPump& pump = m_mod.pump();
    CommControl& comm = m_mod.comm();
    LineAssembler assembler(m_mod.RxBuffer);
    const Nanos start = clock.now();
    Nanos lastArrival = start;
    Nanos lastProgress = start - kProgressInterval;
    bool writeOk = true;
    QList<QByteArray> lines;

    for (;;) {
        pump.processEvents();
        if (pump.quitting()) {
            outcome.status = DownloadStatus::Abandoned;
            break;
        }
        // Everything waiting is taken in each pass, so the capture keeps pace with the line.
        QByteArray chars;
        bool lost = false;
        try {
            while (chars.size() < kMaxCharsPerPass) {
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
        for (const QByteArray& line : lines) {
            if (writeOk && (file.write(line) != line.size() || file.write("\r\n", 2) != 2)) {
                writeOk = false;
                outcome.fileError = file.errorString();
            }
        }
        // Written lines reach the disk now: they stay if the program is closed in the middle.
        if (!lines.isEmpty() && writeOk && !file.flush()) {
            writeOk = false;
            outcome.fileError = file.errorString();
        }
        const Nanos now = clock.now();
        if (!chars.isEmpty())
            lastArrival = now;
        outcome.progress.lines += lines.size();
        outcome.progress.bytes += chars.size();
        outcome.progress.elapsed = now - start;
        outcome.progress.sinceLastChar = now - lastArrival;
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

    if (!file.flush() && writeOk) {
        writeOk = false;
        outcome.fileError = file.errorString();
    }
    file.close();
    if (!writeOk && outcome.status == DownloadStatus::Complete)
        outcome.status = DownloadStatus::WriteFailed;
    return outcome;
}

QString Downloader::describe(const DownloadOutcome& outcome, const QString& path) {
    const QString file = QDir::toNativeSeparators(path);
    const qint64 lines = outcome.progress.lines;
    // A write failure on top of an interruption: the lines "so far" are not all in the file either.
    const QString alsoWrite =
        outcome.fileError.isEmpty()
            ? QString()
            : QStringLiteral("\n\nWriting the file also failed (%1): it is incomplete.").arg(outcome.fileError);
    switch (outcome.status) {
    case DownloadStatus::Complete:
    case DownloadStatus::Abandoned:
        return {};
    case DownloadStatus::FileNotWritable:
        return QStringLiteral("Cannot write the file %1:\n%2\n\nNothing was requested from the datalogger. "
                              "Choose another file and try again.")
            .arg(file, outcome.fileError);
    case DownloadStatus::WriteFailed:
        return QStringLiteral("Writing the file %1 failed after %2 lines:\n%3\n\nThe file is incomplete. The "
                              "recording is still in the datalogger: free some space or choose another file, "
                              "then download it again.")
            .arg(file)
            .arg(lines)
            .arg(outcome.fileError);
    case DownloadStatus::LineLost:
        return QStringLiteral("Download interrupted: the connection to the datalogger was lost.\n\nThe %1 lines "
                              "received so far are in %2. Check the cable, connect again (CONNESSIONE) and "
                              "download it again.")
                   .arg(lines)
                   .arg(file) +
               alsoWrite;
    case DownloadStatus::TimedOut:
        return QStringLiteral("Download interrupted: the datalogger sent nothing for %1 seconds.\n\nThe %2 lines "
                              "received so far are in %3. Check that the datalogger is on, then download again.")
                   .arg(std::chrono::duration_cast<std::chrono::seconds>(kCaptureSilenceLimit).count())
                   .arg(lines)
                   .arg(file) +
               alsoWrite;
    }
    return {};
}

} // namespace gf
