#pragma once

#include "download/DataFile.h"
#include "download/ExitCode.h"
#include "seams/Clock.h"
#include "seriallink/SerialSession.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace gf {

class Recording;

// Builds the data file's lines from the characters of a recording: a line feed ends a line, carriage
// returns are dropped, the prompt ends the recording. A line not yet ended waits here for the rest.
class LineAssembler {
public:
    // Appends the completed lines; returns true once the prompt has arrived. Characters after the prompt
    // are not taken: the caller stops reading there. A line the prompt cuts short, without its line feed,
    // is completed as it stands: it is a reading all the same.
    bool feed(const QByteArray& chars, QList<QByteArray>& lines);
    // Whether the last line completed lacked its line feed.
    bool lastLineUnended() const { return m_unended; }

private:
    bool m_unended = false;
    QByteArray m_partial;
};

struct CaptureProgress {
    qint64 lines = 0;
    qint64 bytes = 0;
    Nanos elapsed{};
    Nanos sinceLastChar{};
};

class DownloadView {
public:
    virtual ~DownloadView() = default;
    // A new recording is requested: what was shown of the last one is over.
    virtual void startRecording() {}
    virtual void progress(const CaptureProgress& progress) = 0;
};

enum class DownloadStatus {
    Complete,
    InvalidNumber,    // nothing was asked or sent
    Cancelled,        // no file was chosen: nothing sent
    FileNotWritable,  // nothing was requested from the logger
    WriteFailed,      // the file is incomplete
    LineLost,         // the serial line failed during the capture
    TimedOut,         // the logger went silent during the capture
    Abandoned,        // the program is ending
    Empty,            // the answer held no line: no such recording, or an empty one; no file is left
    NotPlaced,        // complete, but it could not take the file's name: it is in keptPath
    NoAnswer,         // the logger did not answer the download command: nothing more sent, no file left
    NoAnswerLineLost, // the line failed while waiting for that answer
};

struct DownloadOutcome {
    DownloadStatus status = DownloadStatus::Complete;
    CaptureProgress progress;
    // Complete lines in the data file: fewer than received when writing failed.
    qint64 linesInFile = 0;
    QString fileError;
    // Where the lines received are, when a file holds them: the chosen file, or the one beside it when the
    // chosen file existed and the recording did not arrive whole.
    QString keptPath;
    // The chosen file existed and was left as it was; keptPath, if any, is the file beside it.
    bool keptAside = false;
    // The recording's last line came without its line end; it is in the file all the same.
    bool lastLineUnended = false;
    // What to tell the user; empty when there is nothing to say (cancelled, abandoned, a plain complete).
    QString message;
};

// What a way of ending means beyond its message: in a few words (a batch's table, a script's log), as an
// exit code, and whether the rest of a batch can still come over the same line.
struct OutcomeSummary {
    QString words;
    ExitCode exit = ExitCode::Complete;
    bool endsBatch = false;
};

// Requests one recording and captures it into a text file, line by line, until the logger's prompt.
class Downloader {
    Q_DECLARE_TR_FUNCTIONS(gf::Downloader)

public:
    // A logger that sends nothing for this long during a recording is taken as gone.
    static constexpr Nanos kCaptureSilenceLimit = 30s;
    // The progress display, and the lines shown with it, are refreshed at most this often: often enough to
    // watch a recording arrive, seldom enough that drawing it stays a small part of what the laptop spends.
    static constexpr Nanos kProgressInterval = 500ms;
    // At line speed a capture pass begins at most this often: between passes the windows run while the
    // characters gather in the system, instead of waking the program at every chunk the adapter hands over.
    // The end of a recording is noticed at most this late.
    static constexpr Nanos kCapturePassEvery = SerialSession::kUnreadAtMost;

    // Given the checked number (its rounded value), the file to write, or nullopt to stop there.
    using FileChooser = std::function<std::optional<QString>(qint16 number)>;

    // The lines go into `recording`, which the views read; `view` is told the progress.
    Downloader(SerialSession& session, Recording& recording, DownloadView& view);

    // The whole job behind a Download button or a headless run: checks the number as typed, asks for the
    // file, downloads, and says what happened. A file that exists (the user agreed to replace it) is replaced
    // only by a complete recording.
    DownloadOutcome fetch(const QString& numberText, const FileChooser& chooseFile);
    // The exchange and the capture alone, into `path` placed as asked.
    DownloadOutcome run(const QString& path, qint16 number, DataFile::Placement placement);
    // Into `path` straight when nothing is there, else replacing it once the recording is whole.
    static DataFile::Placement placementFor(const QString& path);

    // What to tell the user about an outcome of run(); empty when there is nothing to say.
    static QString describe(const DownloadOutcome& outcome, qint16 number, const QString& path);
    // How a download ended, in a line for the download window: the outcome, the lines kept and where they
    // are; empty when nothing was asked of the logger (an invalid number, no file chosen).
    static QString endState(const DownloadOutcome& outcome, qint16 number);
    // The outcome of run() into `path` in a few words, with its exit code.
    static OutcomeSummary summarize(const DownloadOutcome& outcome, const QString& path);

private:
    SerialSession& m_session;
    Recording& m_recording;
    DownloadView& m_view;
};

} // namespace gf
