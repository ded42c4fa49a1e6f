#include "shell/Headless.h"

#include "connection/Connector.h"
#include "download/Downloader.h"
#include "download/FileNumber.h"
#include "seriallink/Modulo1.h"
#include "seriallink/QtCommControl.h"
#include "shell/Prompts.h"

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
    void setStatus(const QString& text) override { say(m_log, text.trimmed()); }
    void setStatusColor(quint32) override {}
    void setTitle(const QString& title) override { say(m_log, title); }
    void showDownloadWindow() override {}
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

HeadlessExit runHeadless(const HeadlessJob& job, FILE* log) {
    const FileNumberCheck check = checkFileNumber(job.fileNumber);
    if (!check.accepted()) {
        say(log, QStringLiteral("%1: \"%2\" (a whole number from 1 to 32767)").arg(check.message, job.fileNumber));
        return HeadlessExit::InvalidNumber;
    }
    SteadyClock clock;
    QtEventPump pump;
    QtCommControl comm(job.ports);
    Modulo1 mod(comm, clock, pump);
    ConsoleView view(log);
    ConsolePrompts prompts(log);
    Connector connector(mod, SettingsFile(job.settingsFolder), view, prompts);
    if (!connector.connect())
        return HeadlessExit::NoLogger;
    say(log, QStringLiteral("datalogger found on port %1; downloading recording %2 into %3")
                 .arg(mod.CurrentPort)
                 .arg(job.fileNumber.trimmed(), QDir::toNativeSeparators(job.output)));

    const DownloadOutcome outcome = Downloader(mod, view).run(job.output, job.fileNumber.toLatin1());
    mod.ClosePort();
    switch (outcome.status) {
    case DownloadStatus::Complete:
        say(log, QStringLiteral("complete: %1 lines, %2 bytes in %3")
                     .arg(outcome.progress.lines)
                     .arg(outcome.progress.bytes)
                     .arg(QDir::toNativeSeparators(job.output)));
        return HeadlessExit::Complete;
    case DownloadStatus::FileNotWritable:
    case DownloadStatus::WriteFailed:
        say(log, Downloader::describe(outcome, job.output));
        return HeadlessExit::FileNotWritable;
    case DownloadStatus::LineLost:
        say(log, Downloader::describe(outcome, job.output));
        return HeadlessExit::Interrupted;
    case DownloadStatus::TimedOut:
        say(log, Downloader::describe(outcome, job.output));
        return HeadlessExit::TimedOut;
    case DownloadStatus::Abandoned:
        break;
    }
    return HeadlessExit::Failure;
}

} // namespace gf
