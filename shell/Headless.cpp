#include "shell/Headless.h"

#include "connection/Connector.h"
#include "download/Downloader.h"
#include "download/FileNumber.h"
#include "seams/Prompts.h"
#include "seriallink/CommControl.h"
#include "seriallink/SerialSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <csignal>

namespace gf {

namespace {

void say(FILE* log, const QString& line) {
    std::fprintf(log, "%s\n", line.toLocal8Bit().constData());
    std::fflush(log);
}

// No one to ask: questions are answered No, messages go to the log.
class ConsolePrompts final : public Prompts {
public:
    explicit ConsolePrompts(FILE* log) : m_log(log) {}
    MsgAnswer message(const MessageRequest& request) override {
        say(m_log, request.text);
        return request.buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
    }
    std::optional<QString> saveFile(const SaveRequest&) override { return std::nullopt; }

private:
    FILE* m_log;
};

class ConsoleView final : public MainView, public DownloadView {
public:
    explicit ConsoleView(FILE* log) : m_log(log) {}
    void showStatus(const QString& text, StatusTone) override { say(m_log, text.trimmed()); }
    void showConnected() override { say(m_log, QStringLiteral("CONNECTED")); }
    void appendLines(const QList<QByteArray>&) override {}
    // Each recording's progress starts from nothing.
    void startRecording() { m_lastShown = Nanos{-1h}; }
    void progress(const CaptureProgress& p) override {
        // A line a second is enough to see it move.
        if (p.elapsed - m_lastShown < 1s)
            return;
        m_lastShown = p.elapsed;
        say(m_log, QStringLiteral("received %1 lines, %2 bytes").arg(p.lines).arg(p.bytes));
    }

private:
    FILE* m_log;
    Nanos m_lastShown{-1h};
};

} // namespace

QString settingsFolderFor(const QString& programFolder) {
    QTemporaryFile probe(QDir(programFolder).filePath(QStringLiteral(".gaugefetch-XXXXXX")));
    if (probe.open())
        return programFolder;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    return config;
}

namespace {
// Where a part of a list splits into a range: a dash after its first character (a leading one is a sign).
qsizetype rangeDash(const QString& trimmedPart) {
    return trimmedPart.indexOf(QLatin1Char('-'), 1);
}
} // namespace

bool isRecordingList(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.contains(QLatin1Char(',')) || rangeDash(trimmed) > 0;
}

std::optional<QList<RecordingRequest>> parseRecordingList(const QString& text, QString* error) {
    QList<RecordingRequest> list;
    QSet<qint16> taken; // a range of thousands must not cost thousands of list searches
    const auto add = [&](qint16 number) {
        if (!taken.contains(number)) {
            taken.insert(number);
            list << RecordingRequest{number, QByteArray::number(number)};
        }
    };
    const auto checked = [&](const QString& part) -> std::optional<qint16> {
        const FileNumberCheck check = checkFileNumber(part);
        if (check.accepted())
            return check.rounded;
        *error = QStringLiteral("%1: \"%2\" (whole numbers from 1 to 32767, or ranges such as 1-12)")
                     .arg(check.message, part.trimmed());
        return std::nullopt;
    };
    for (const QString& untrimmed : text.split(QLatin1Char(','))) {
        const QString part = untrimmed.trimmed();
        const qsizetype dash = rangeDash(part);
        if (dash < 0) {
            const auto number = checked(part);
            if (!number)
                return std::nullopt;
            add(*number);
            continue;
        }
        const auto first = checked(part.left(dash));
        const auto last = first ? checked(part.mid(dash + 1)) : std::nullopt;
        if (!first || !last)
            return std::nullopt;
        if (*first > *last) {
            *error =
                QStringLiteral("Insert a valid file number: \"%1\" (a range goes from the lower number up)").arg(part);
            return std::nullopt;
        }
        for (int n = *first; n <= *last; ++n)
            add(static_cast<qint16>(n));
    }
    return list;
}

namespace {

struct BatchRow {
    qint16 number = 0;
    bool asked = false; // requested from the logger: lines, bytes and seconds mean something
    qint64 lines = 0;
    qint64 bytes = 0;
    double seconds = 0;
    QString outcome;
};

HeadlessExit exitFor(DownloadStatus status) {
    switch (status) {
    case DownloadStatus::Complete:
    case DownloadStatus::Cancelled:
    case DownloadStatus::Empty:
        return HeadlessExit::Complete;
    case DownloadStatus::NotPlaced:
        return HeadlessExit::FileNotWritable;
    case DownloadStatus::NoAnswer:
        return HeadlessExit::TimedOut;
    case DownloadStatus::NoAnswerLineLost:
        return HeadlessExit::Interrupted;
    case DownloadStatus::InvalidNumber:
        return HeadlessExit::InvalidNumber;
    case DownloadStatus::FileNotWritable:
    case DownloadStatus::WriteFailed:
        return HeadlessExit::FileNotWritable;
    case DownloadStatus::LineLost:
        return HeadlessExit::Interrupted;
    case DownloadStatus::TimedOut:
        return HeadlessExit::TimedOut;
    case DownloadStatus::Abandoned:
        break;
    }
    return HeadlessExit::Failure;
}

HeadlessExit runBatch(const HeadlessJob& job, const HeadlessSeams& seams, SerialSession& session, ConsoleView& view,
                      const QList<RecordingRequest>& list, FILE* log) {
    const QDir dir(job.outputDir);
    QList<BatchRow> rows;
    HeadlessExit worst = HeadlessExit::Complete;
    bool stopped = false;
    for (const RecordingRequest& request : list) {
        BatchRow row;
        row.number = request.number;
        // Stopped between two recordings: the next one is not even asked for.
        if (stopped || session.closing()) {
            row.outcome = QStringLiteral("not downloaded");
            rows << row;
            continue;
        }
        const QString path = dir.filePath(defaultFileName(request.number, seams.today()));
        if (DataFile::occupied(path) && !job.overwrite) {
            row.outcome =
                QStringLiteral("skipped: %1 exists (--overwrite replaces it)").arg(QFileInfo(path).fileName());
            say(log, QStringLiteral("recording %1: %2").arg(request.number).arg(row.outcome));
            rows << row;
            continue;
        }
        say(log, QStringLiteral("recording %1 into %2").arg(request.number).arg(QDir::toNativeSeparators(path)));
        view.startRecording();
        const Nanos start = seams.clock.now();
        // Written beside under a name of this run's own: a recording that turns out empty leaves no file, an
        // existing one is replaced only by a whole recording, and one that appeared meanwhile is kept
        // unless --overwrite says otherwise.
        const DownloadOutcome outcome =
            Downloader(session, view)
                .run(path, request.number,
                     job.overwrite ? DataFile::Placement::ReplaceAtEnd : DataFile::Placement::PlaceAtEnd);
        row.asked = true;
        row.lines = outcome.linesInFile;
        row.bytes = outcome.progress.bytes;
        row.seconds = std::chrono::duration<double>(seams.clock.now() - start).count();
        const HeadlessExit code = exitFor(outcome.status);
        const QString kept = QFileInfo(outcome.keptPath).fileName();
        switch (outcome.status) {
        case DownloadStatus::Complete:
            row.outcome = QStringLiteral("complete");
            break;
        case DownloadStatus::Empty:
            row.outcome = QStringLiteral("empty, or not on the logger");
            break;
        case DownloadStatus::NotPlaced:
            row.outcome = QStringLiteral("downloaded, but it could not be named %1 (%2): it is in %3")
                              .arg(QFileInfo(path).fileName(), outcome.fileError, kept);
            break;
        case DownloadStatus::FileNotWritable:
            row.outcome = QStringLiteral("cannot write the file: %1").arg(outcome.fileError);
            break;
        default:
            say(log, Downloader::describe(outcome, request.number, path));
            if (outcome.status == DownloadStatus::WriteFailed)
                row.outcome = QStringLiteral("incomplete: writing failed (%1)").arg(outcome.fileError);
            else if (outcome.status == DownloadStatus::LineLost)
                row.outcome = QStringLiteral("interrupted: the connection was lost");
            else if (outcome.status == DownloadStatus::TimedOut)
                row.outcome = QStringLiteral("interrupted: the datalogger went silent");
            else if (outcome.status == DownloadStatus::NoAnswer)
                row.outcome = QStringLiteral("not downloaded: the datalogger did not answer the download command");
            else if (outcome.status == DownloadStatus::NoAnswerLineLost)
                row.outcome = QStringLiteral("not downloaded: the connection was lost");
            else
                row.outcome = QStringLiteral("interrupted"); // stopped by the user (Ctrl+C) or a shutdown
            if (!kept.isEmpty() && outcome.keptAside)
                row.outcome += QStringLiteral("; what arrived is in %1").arg(kept);
            // With the line gone or the logger silent, the rest cannot come either.
            stopped = outcome.status != DownloadStatus::WriteFailed;
            break;
        }
        if (static_cast<int>(code) > static_cast<int>(worst))
            worst = code;
        rows << row;
    }
    session.closePort();

    say(log, QStringLiteral("%1  %2  %3  %4  %5")
                 .arg(QStringLiteral("recording"), QStringLiteral("   lines"), QStringLiteral("    bytes"),
                      QStringLiteral("seconds"), QStringLiteral("outcome")));
    for (const BatchRow& row : rows) {
        say(log, QStringLiteral("%1  %2  %3  %4  %5")
                     .arg(row.number, 9)
                     .arg(row.asked ? QString::number(row.lines) : QStringLiteral("-"), 8)
                     .arg(row.asked ? QString::number(row.bytes) : QStringLiteral("-"), 9)
                     .arg(row.asked ? QString::number(row.seconds, 'f', 1) : QStringLiteral("-"), 7)
                     .arg(row.outcome));
    }
    return worst;
}

} // namespace

static HeadlessExit runJob(const HeadlessJob& job, const HeadlessSeams& seams, FILE* log) {
    const bool batch = !job.outputDir.isEmpty();
    QList<RecordingRequest> list;
    if (batch) {
        QString error;
        const auto parsed = parseRecordingList(job.fileNumbers, &error);
        if (!parsed) {
            say(log, error);
            return HeadlessExit::InvalidNumber;
        }
        list = *parsed;
        if (!QDir().mkpath(job.outputDir) || !QFileInfo(job.outputDir).isWritable()) {
            say(log, QStringLiteral("Cannot write into the folder %1: nothing was requested from the datalogger.")
                         .arg(QDir::toNativeSeparators(job.outputDir)));
            return HeadlessExit::FileNotWritable;
        }
    } else {
        // A number the logger cannot take is refused before any port is touched.
        const FileNumberCheck check = checkFileNumber(job.fileNumbers);
        if (!check.accepted()) {
            say(log, QStringLiteral("%1: \"%2\" (a whole number from 1 to 32767%3)")
                         .arg(check.message, job.fileNumbers,
                              isRecordingList(job.fileNumbers)
                                  ? QStringLiteral("; several recordings go into a folder with --output-dir DIR")
                                  : QString()));
            return HeadlessExit::InvalidNumber;
        }
    }
    SerialSession session(seams.serial, seams.clock, seams.pump);
    ConsoleView view(log);
    ConsolePrompts prompts(log);
    Connector connector(session, SettingsFile(job.settingsFolder), view, prompts);
    if (!connector.connect())
        return HeadlessExit::NoLogger;
    if (batch) {
        say(log, QStringLiteral("datalogger found on port %1; downloading %2 recording(s) into %3")
                     .arg(session.currentPort())
                     .arg(list.size())
                     .arg(QDir::toNativeSeparators(job.outputDir)));
        return runBatch(job, seams, session, view, list, log);
    }
    say(log, QStringLiteral("datalogger found on port %1; downloading recording %2 into %3")
                 .arg(session.currentPort())
                 .arg(checkFileNumber(job.fileNumbers).rounded) // what the logger is sent, not the text as typed
                 .arg(QDir::toNativeSeparators(job.output)));

    const DownloadOutcome outcome =
        Downloader(session, view).fetch(job.fileNumbers, [&](qint16) { return std::optional<QString>(job.output); });
    session.closePort();
    if (!outcome.message.isEmpty())
        say(log, outcome.message);
    if (outcome.status == DownloadStatus::Complete)
        say(log, QStringLiteral("complete: %1 lines, %2 bytes in %3")
                     .arg(outcome.progress.lines)
                     .arg(outcome.progress.bytes)
                     .arg(QDir::toNativeSeparators(job.output)));
    return exitFor(outcome.status);
}

HeadlessExit runHeadless(const HeadlessJob& job, const HeadlessSeams& seams, FILE* log) {
    const HeadlessExit exit = runJob(job, seams, log);
    const int stoppedBy = seams.stopSignal ? seams.stopSignal() : 0;
    if (stoppedBy == 0)
        return exit;
    if (exit == HeadlessExit::NoLogger)
        say(log, QStringLiteral("Stopped before the download: nothing was requested from the datalogger."));
    // Whatever the run had reached, scripts learn that it was stopped, in the shells' usual way.
    return stoppedBy == SIGTERM ? HeadlessExit::StoppedByTermination : HeadlessExit::StoppedByInterrupt;
}

} // namespace gf
