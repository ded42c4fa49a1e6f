#include "shell/Headless.h"

#include "connection/Connector.h"
#include "download/Batch.h"
#include "download/Downloader.h"
#include "download/FileNumber.h"
#include "download/Recording.h"
#include "seams/Prompts.h"
#include "seriallink/CommControl.h"
#include "seriallink/SerialSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // Each recording's progress starts from nothing.
    void startRecording() override { m_lastShown = Nanos{-1h}; }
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

namespace {

ExitCode runJob(const HeadlessJob& job, const HeadlessSeams& seams, FILE* log) {
    const bool batch = !job.outputDir.isEmpty();
    QList<qint16> list;
    if (batch) {
        QString error;
        const auto parsed = parseRecordingList(job.fileNumbers, &error);
        if (!parsed) {
            say(log, error);
            return ExitCode::InvalidNumber;
        }
        list = *parsed;
        if (!QDir().mkpath(job.outputDir) || !QFileInfo(job.outputDir).isWritable()) {
            say(log, QStringLiteral("Cannot write into the folder %1: nothing was requested from the datalogger.")
                         .arg(QDir::toNativeSeparators(job.outputDir)));
            return ExitCode::FileNotWritable;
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
            return ExitCode::InvalidNumber;
        }
    }
    SerialSession session(seams.serial, seams.clock, seams.pump);
    ConsoleView view(log);
    Recording recording;
    ConsolePrompts prompts(log);
    Connector connector(session, SettingsFile(job.settingsFolder), view, prompts);
    if (!connector.connect())
        return ExitCode::NoLogger;
    if (batch) {
        say(log, QStringLiteral("datalogger found on port %1; downloading %2 recording(s) into %3")
                     .arg(session.currentPort())
                     .arg(list.size())
                     .arg(QDir::toNativeSeparators(job.outputDir)));
        return runBatch({list, job.outputDir, seams.today(), job.overwrite}, session, recording, view, seams.clock,
                        [log](const QString& line) { say(log, line); });
    }
    say(log, QStringLiteral("datalogger found on port %1; downloading recording %2 into %3")
                 .arg(session.currentPort())
                 .arg(checkFileNumber(job.fileNumbers).rounded) // what the logger is sent, not the text as typed
                 .arg(QDir::toNativeSeparators(job.output)));

    const DownloadOutcome outcome = Downloader(session, recording, view).fetch(job.fileNumbers, [&](qint16) {
        return std::optional<QString>(job.output);
    });
    session.closePort();
    if (!outcome.message.isEmpty())
        say(log, outcome.message);
    if (outcome.status == DownloadStatus::Complete)
        say(log, QStringLiteral("complete: %1 lines, %2 bytes in %3")
                     .arg(outcome.progress.lines)
                     .arg(outcome.progress.bytes)
                     .arg(QDir::toNativeSeparators(job.output)));
    return Downloader::summarize(outcome, job.output).exit;
}

} // namespace

ExitCode runHeadless(const HeadlessJob& job, const HeadlessSeams& seams, FILE* log) {
    const ExitCode exit = runJob(job, seams, log);
    const int stoppedBy = seams.stopSignal ? seams.stopSignal() : 0;
    if (stoppedBy == 0)
        return exit;
    if (exit == ExitCode::NoLogger)
        say(log, QStringLiteral("Stopped before the download: nothing was requested from the datalogger."));
    // Whatever the run had reached, scripts learn that it was stopped, in the shells' usual way.
    return stoppedBy == SIGTERM ? ExitCode::StoppedByTermination : ExitCode::StoppedByInterrupt;
}

} // namespace gf
