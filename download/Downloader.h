#pragma once

#include "download/DataFile.h"
#include "download/Outcome.h"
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
    // Characters of a line begun and not yet ended.
    qsizetype pending() const { return m_partial.size(); }
    // Whether the last line completed lacked its line feed.
    bool lastLineUnended() const { return m_unended; }

private:
    bool m_unended = false;
    QByteArray m_partial;
};

class DownloadView {
public:
    virtual ~DownloadView() = default;
    // A new recording is requested: what was shown of the last one is over.
    virtual void startRecording() {}
    virtual void progress(const CaptureProgress& progress) = 0;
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
    // Meanwhile the line is looked at for the recording's end (SerialSession::kEndLookEvery), so the file is
    // complete, and the window says so, that soon after the prompt arrives.
    static constexpr Nanos kCapturePassEvery = SerialSession::kUnreadAtMost;

    // Given the checked number (its rounded value), the file to write, or nullopt to stop there.
    using FileChooser = std::function<std::optional<QString>(qint16 number)>;

    // The lines go into `recording`, which the views read; `view` is told the progress.
    Downloader(SerialSession& session, Recording& recording, DownloadView& view);

    // The whole job behind a Download button or a headless run: checks the number as typed, asks for the
    // file, downloads, and says what happened. A file that exists (the user agreed to replace it) is replaced
    // only by a complete recording.
    DownloadOutcome fetch(const QString& numberText, const FileChooser& chooseFile);
    // The exchange and the capture alone, into `path` placed as asked; a recording that does not arrive whole
    // is kept as `fragment` says.
    DownloadOutcome run(const QString& path, qint16 number, DataFile::Placement placement,
                        DataFile::Fragment fragment = DataFile::Fragment::TakesFinalName);
    // Asked between passes: true stops the download as the program's end does, keeping what arrived, but
    // the windows stay and the line stays open.
    void setStopRequest(std::function<bool()> stopRequested) { m_stopRequested = std::move(stopRequested); }
    // Into `path` straight when nothing is there, else replacing it once the recording is whole.
    static DataFile::Placement placementFor(const QString& path);

private:
    // Asks for the recording; the status it ended with when it cannot follow.
    std::optional<DownloadStatus> request(qint16 number);
    // Takes the recording into `file` until its prompt, or until the line, the logger or the program stops it.
    void capture(DataFile& file, DownloadOutcome& outcome);
    // Puts the file where the outcome says it belongs, and says where it is.
    static void settle(DataFile& file, DownloadOutcome& outcome);

    SerialSession& m_session;
    Recording& m_recording;
    DownloadView& m_view;
    std::function<bool()> m_stopRequested;
};

} // namespace gf
