#include "shell/Headless.h"

#include "connection/Connector.h"
#include "download/Batch.h"
#include "download/DataFile.h"
#include "download/Downloader.h"
#include "download/FileNumber.h"
#include "download/NativeName.h"
#include "download/Recording.h"
#include "seams/Prompts.h"
#include "seriallink/CommControl.h"
#include "seriallink/SerialSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <csignal>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace gf {

namespace {

bool isTerminal(FILE* stream) {
#ifdef Q_OS_WIN
    return _isatty(_fileno(stream)) != 0;
#else
    return ::isatty(::fileno(stream)) != 0;
#endif
}

// What the run says is in the user's language, like the windows. Scripts set LC_ALL=C (or LANGUAGE=C) and read
// the source texts, whose words do not change with the count ("1 lines").
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(gf::Headless)
};

QString bytes(qint64 count) {
    return Texts::tr("%n bytes", "", static_cast<int>(count));
}

// Standard error as the run writes it: plain lines, and the progress of a recording. On a terminal the
// progress rewrites one line in place, as download tools do; into a pipe or a file it comes as a plain line
// now and then, so that a log stays readable.
class Console {
public:
    // How often the progress line on a terminal is rewritten.
    static constexpr Nanos kLiveProgressInterval = 250ms;
    // How often a progress line is added to a log.
    static constexpr Nanos kLoggedProgressInterval = 1s;

    explicit Console(FILE* out) : m_out(out), m_terminal(isTerminal(out)) {}
    ~Console() { endProgress(); }
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    Nanos progressInterval() const { return m_terminal ? kLiveProgressInterval : kLoggedProgressInterval; }

    void line(const QString& text) {
        endProgress();
        // File names in it are written as the system has them.
        std::fprintf(m_out, "%s\n", nativeName(text).constData());
        std::fflush(m_out);
    }

    void progress(const QString& text) {
        if (!m_terminal) {
            line(text);
            return;
        }
        const QByteArray shown = nativeName(text);
        // Blanks over the end of a longer line shown before.
        const int blanks = std::max(0, m_progressWidth - static_cast<int>(shown.size()));
        std::fprintf(m_out, "\r%s%*s", shown.constData(), blanks, "");
        std::fflush(m_out);
        m_progressWidth = std::max(m_progressWidth, static_cast<int>(shown.size()));
    }

private:
    // What follows the progress line starts on a line of its own, below it.
    void endProgress() {
        if (m_progressWidth == 0)
            return;
        std::fputc('\n', m_out);
        std::fflush(m_out);
        m_progressWidth = 0;
    }

    FILE* m_out;
    bool m_terminal;
    int m_progressWidth = 0; // 0: no progress line is open
};

// No one to ask: questions are answered No, messages go to the log.
class ConsolePrompts final : public Prompts {
public:
    explicit ConsolePrompts(Console& console) : m_console(console) {}
    MsgAnswer message(const MessageRequest& request) override {
        m_console.line(request.text);
        return request.buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
    }
    std::optional<QString> saveFile(const SaveRequest&) override { return std::nullopt; }
    std::optional<QString> openFile(const OpenRequest&) override { return std::nullopt; }
    std::optional<QString> chooseFolder(const FolderRequest&) override { return std::nullopt; }

private:
    Console& m_console;
};

class ConsoleView final : public MainView, public DownloadView {
public:
    explicit ConsoleView(Console& console) : m_console(console) {}
    void showStatus(const QString& text, StatusTone) override { m_console.line(text.trimmed()); }
    // The main window's title at that moment, in the same words.
    void showConnected() override { m_console.line(QCoreApplication::translate("gf::MainWindow", "CONNECTED")); }
    // Each recording's progress starts from nothing.
    void startRecording() override { m_lastShown = Nanos{-1h}; }
    void progress(const CaptureProgress& p) override {
        if (p.elapsed - m_lastShown < m_console.progressInterval())
            return;
        m_lastShown = p.elapsed;
        m_console.progress(Texts::tr("received %n lines, %1", "", static_cast<int>(p.lines)).arg(bytes(p.bytes)));
    }

private:
    Console& m_console;
    Nanos m_lastShown{-1h};
};

} // namespace

namespace {

ExitCode runJob(const HeadlessJob& job, const HeadlessSeams& seams, Console& console) {
    const bool batch = !job.outputDir.isEmpty();
    QList<qint16> list;
    if (batch) {
        QString error;
        const auto parsed = parseRecordingList(job.fileNumbers, &error);
        if (!parsed) {
            console.line(error);
            return ExitCode::InvalidNumber;
        }
        list = *parsed;
        if (!DataFile::makeFolder(job.outputDir)) {
            console.line(Texts::tr("Cannot write into the folder %1: nothing was requested from the datalogger.")
                             .arg(QDir::toNativeSeparators(job.outputDir)));
            return ExitCode::FileNotWritable;
        }
    } else {
        // A number the logger cannot take is refused before any port is touched.
        const FileNumberCheck check = checkFileNumber(job.fileNumbers);
        if (!check.accepted()) {
            console.line((isRecordingList(job.fileNumbers)
                              ? Texts::tr("%1: \"%2\" (a whole number from 1 to 32767; several recordings go into a "
                                          "folder with --output-dir DIR)")
                              : Texts::tr("%1: \"%2\" (a whole number from 1 to 32767)"))
                             .arg(check.message, job.fileNumbers));
            return ExitCode::InvalidNumber;
        }
    }
    SerialSession session(seams.serial, seams.clock, seams.pump);
    ConsoleView view(console);
    Recording recording;
    ConsolePrompts prompts(console);
    Connector connector(session, SettingsFile(job.settingsFolder, job.olderSettingsFolder), view, prompts);
    if (!connector.connect())
        return ExitCode::NoLogger;
    if (batch) {
        console.line(Texts::tr("datalogger found on port %1; downloading %n recordings into %2", "",
                               static_cast<int>(list.size()))
                         .arg(QString::number(session.currentPort()), QDir::toNativeSeparators(job.outputDir)));
        BatchLog log([&console](const QString& line) { console.line(line); });
        const BatchRun run =
            runBatch({list, job.outputDir, seams.today(), job.overwrite}, session, recording, view, log);
        session.closePort();
        for (const QString& line : batchTable(run.results))
            console.line(line);
        return run.exit;
    }
    console.line(Texts::tr("datalogger found on port %1; downloading recording %2 into %3")
                     .arg(session.currentPort())
                     .arg(checkFileNumber(job.fileNumbers).rounded) // what the logger is sent, not the text as typed
                     .arg(QDir::toNativeSeparators(job.output)));

    const DownloadOutcome outcome = Downloader(session, recording, view).fetch(job.fileNumbers, [&](qint16) {
        return std::optional<QString>(job.output);
    });
    session.closePort();
    if (!outcome.message.isEmpty())
        console.line(outcome.message);
    // What the file holds: the logger's prompt came too, but it is not part of the recording.
    if (outcome.status == DownloadStatus::Complete)
        console.line(Texts::tr("complete: %n lines, %1 in %2", "", static_cast<int>(outcome.linesInFile))
                         .arg(bytes(outcome.progress.bytes), QDir::toNativeSeparators(job.output)));
    // Whether the readings look sound, for whoever reads the log before leaving the site.
    if (outcome.status == DownloadStatus::Complete)
        console.line(Texts::tr("check: %1").arg(checkSummary(recording)));
    return reportOf(outcome, checkFileNumber(job.fileNumbers).rounded, job.output).exit;
}

} // namespace

ExitCode runHeadless(const HeadlessJob& job, const HeadlessSeams& seams, FILE* log) {
    Console console(log);
    const ExitCode exit = runJob(job, seams, console);
    const int stoppedBy = seams.stopSignal ? seams.stopSignal() : 0;
    if (stoppedBy == 0)
        return exit;
    if (exit == ExitCode::NoLogger)
        console.line(Texts::tr("Stopped before the download: nothing was requested from the datalogger."));
    // Whatever the run had reached, scripts learn that it was stopped, in the shells' usual way.
    switch (stoppedBy) {
    case SIGTERM:
        return ExitCode::StoppedByTermination;
#ifdef SIGHUP
    case SIGHUP:
        return ExitCode::StoppedByHangUp;
#endif
#ifdef SIGPIPE
    case SIGPIPE:
        return ExitCode::StoppedByBrokenPipe;
#endif
    default:
        return ExitCode::StoppedByInterrupt;
    }
}

} // namespace gf
