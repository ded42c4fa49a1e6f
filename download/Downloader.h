#pragma once

#include "seriallink/Timing.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace gf {

class Modulo1;

// Builds the data file's lines from the characters of a recording: a line feed ends a line, carriage
// returns are dropped, the prompt '>' ends the recording. The partial line lives in `buffer`.
class LineAssembler {
public:
    explicit LineAssembler(QByteArray& buffer) : m_buffer(buffer) {}
    // Appends the completed lines; returns true once the prompt has arrived. Characters after the prompt
    // are not taken: the caller stops reading there.
    bool feed(const QByteArray& chars, QList<QByteArray>& lines);

private:
    QByteArray& m_buffer;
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
};

// Requests one recording and captures it into a text file, line by line, until the logger's prompt.
class Downloader {
public:
    // A logger that sends nothing for this long during a recording is taken as gone.
    static constexpr Nanos kCaptureSilenceLimit = 30s;
    // A pass takes in at most this many characters before the windows get their turn again, so a fast
    // line cannot freeze them.
    static constexpr int kMaxCharsPerPass = 4096;
    // The progress display is refreshed at most this often.
    static constexpr Nanos kProgressInterval = 100ms;

    Downloader(Modulo1& mod, DownloadView& view);

    DownloadOutcome run(const QString& path, const QByteArray& fileNumberText);

    // What to tell the user about an outcome other than Complete.
    static QString describe(const DownloadOutcome& outcome, const QString& path);

private:
    Modulo1& m_mod;
    DownloadView& m_view;
};

} // namespace gf
