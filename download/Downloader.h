#pragma once

#include "seams/Clock.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace gf {

class Modulo1;

// Builds the data file's lines from the characters of a recording: a line feed ends a line, carriage
// returns are dropped, the prompt ends the recording. A line not yet ended waits here for the rest.
class LineAssembler {
public:
    // Appends the completed lines; returns true once the prompt has arrived. Characters after the prompt
    // are not taken: the caller stops reading there.
    bool feed(const QByteArray& chars, QList<QByteArray>& lines);

private:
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
    virtual void appendLines(const QList<QByteArray>& lines) = 0;
    virtual void progress(const CaptureProgress& progress) = 0;
};

enum class DownloadStatus {
    Complete,
    InvalidNumber,   // nothing was asked or sent
    Cancelled,       // no file was chosen: nothing sent
    FileNotWritable, // nothing was requested from the logger
    WriteFailed,     // the file is incomplete
    LineLost,        // the serial line failed during the capture
    TimedOut,        // the logger went silent during the capture
    Abandoned,       // the program is ending
};

struct DownloadOutcome {
    DownloadStatus status = DownloadStatus::Complete;
    CaptureProgress progress;
    // Complete lines in the data file: fewer than received when writing failed.
    qint64 linesInFile = 0;
    QString fileError;
    // What to tell the user; empty when there is nothing to say (complete, cancelled, abandoned).
    QString message;
};

// Requests one recording and captures it into a text file, line by line, until the logger's prompt.
class Downloader {
public:
    // A logger that sends nothing for this long during a recording is taken as gone.
    static constexpr Nanos kCaptureSilenceLimit = 30s;
    // The progress display is refreshed at most this often.
    static constexpr Nanos kProgressInterval = 250ms;

    // Given the checked number (its rounded value), the file to write, or nullopt to stop there.
    using FileChooser = std::function<std::optional<QString>(qint16 number)>;

    Downloader(Modulo1& mod, DownloadView& view);

    // The whole job behind a Download button or a headless run: checks the number as typed, asks for the
    // file, downloads, and says what happened.
    DownloadOutcome fetch(const QString& numberText, const FileChooser& chooseFile);
    // The exchange and the capture alone; the number text goes to the logger as it is.
    DownloadOutcome run(const QString& path, const QByteArray& fileNumberText);

    // What to tell the user about an outcome of run() other than Complete.
    static QString describe(const DownloadOutcome& outcome, const QString& path);

private:
    Modulo1& m_mod;
    DownloadView& m_view;
};

} // namespace gf
