#include "shell/Headless.h"

#include "connection/Connector.h"
#include "download/Downloader.h"
#include "download/FileNumber.h"
#include "seriallink/Modulo1.h"
#include "seams/Prompts.h"
#include "seriallink/CommControl.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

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

HeadlessExit runHeadless(const HeadlessJob& job, const HeadlessSeams& seams, FILE* log) {
    // A number the logger cannot take is refused before any port is touched.
    const FileNumberCheck check = checkFileNumber(job.fileNumber);
    if (!check.accepted()) {
        say(log, QStringLiteral("%1: \"%2\" (a whole number from 1 to 32767)").arg(check.message, job.fileNumber));
        return HeadlessExit::InvalidNumber;
    }
    Modulo1 mod(seams.serial, seams.clock, seams.pump);
    ConsoleView view(log);
    ConsolePrompts prompts(log);
    Connector connector(mod, SettingsFile(job.settingsFolder), view, prompts);
    if (!connector.connect())
        return HeadlessExit::NoLogger;
    say(log, QStringLiteral("datalogger found on port %1; downloading recording %2 into %3")
                 .arg(mod.currentPort())
                 .arg(job.fileNumber.trimmed(), QDir::toNativeSeparators(job.output)));

    const DownloadOutcome outcome =
        Downloader(mod, view).fetch(job.fileNumber, [&](qint16) { return std::optional<QString>(job.output); });
    mod.ClosePort();
    if (!outcome.message.isEmpty())
        say(log, outcome.message);
    switch (outcome.status) {
    case DownloadStatus::Complete:
        say(log, QStringLiteral("complete: %1 lines, %2 bytes in %3")
                     .arg(outcome.progress.lines)
                     .arg(outcome.progress.bytes)
                     .arg(QDir::toNativeSeparators(job.output)));
        return HeadlessExit::Complete;
    case DownloadStatus::InvalidNumber:
        return HeadlessExit::InvalidNumber;
    case DownloadStatus::FileNotWritable:
    case DownloadStatus::WriteFailed:
        return HeadlessExit::FileNotWritable;
    case DownloadStatus::LineLost:
        return HeadlessExit::Interrupted;
    case DownloadStatus::TimedOut:
        return HeadlessExit::TimedOut;
    case DownloadStatus::Cancelled:
    case DownloadStatus::Abandoned:
        break;
    }
    return HeadlessExit::Failure;
}

} // namespace gf
