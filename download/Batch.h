#pragma once

#include "download/ExitCode.h"
#include "download/Outcome.h"
#include "seams/Clock.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace gf {

class DownloadView;
class Recording;
class SerialSession;

// "1-12,15": numbers and ranges separated by commas, in the order given, each number checked like a
// single one; repeated numbers are taken once. nullopt, with the reason in `error`, when a part is wrong.
std::optional<QList<qint16>> parseRecordingList(const QString& text, QString* error);
// Whether the text asks for more than one recording (a list or a range).
bool isRecordingList(const QString& text);

struct BatchJob {
    QList<qint16> recordings;
    // Each recording goes here under the name the download window proposes for `date`.
    QString folder;
    QDate date;
    // Files that exist are replaced instead of their recordings being skipped.
    bool overwrite = false;
};

// Where a recording of a batch stands.
enum class BatchState {
    Waiting,
    Downloading,
    Complete,
    Empty,         // empty, or not on the logger: no file left
    Skipped,       // its file exists, and was kept
    Interrupted,   // stopped, the line lost, the logger silent, the file not written whole
    NotDownloaded, // not asked for: the batch ended before it
};

struct BatchResult {
    qint16 number = 0;
    BatchState state = BatchState::Waiting;
    // Requested from the logger: lines, bytes and seconds mean something.
    bool asked = false;
    qint64 lines = 0;
    // What the file holds: each line with its CR LF, never the prompt.
    qint64 bytes = 0;
    double seconds = 0;
    // Where the lines are; for a skipped recording the file that was there; otherwise where it was to go.
    QString path;
    // The check of a complete recording's readings in one phrase, in the user's language.
    QString check;
    // The outcome in a few words, for the table.
    QString words;
    // What a single download would tell the user of an ending that needs more than `words`; else empty.
    QString message;
    ExitCode exit = ExitCode::Complete;
};

// Follows a batch as it runs: a window's table, the headless run's log.
class BatchObserver {
public:
    virtual ~BatchObserver() = default;
    // `results[index]` is being requested now.
    virtual void recordingStarts(const QList<BatchResult>& results, qsizetype index) = 0;
    // `results[index]` has its outcome (skipped and not downloaded included).
    virtual void recordingEnds(const QList<BatchResult>& results, qsizetype index) = 0;
    // Stopped in the middle of `results[index]`, which the logger goes on sending: the batch waits for its end.
    virtual void recordingRunsOut(const QList<BatchResult>& /*results*/, qsizetype /*index*/) {}
};

// How long the logger may say nothing before the rest of a stopped recording is taken as over.
inline constexpr Nanos kRestOfRecordingSilence = 3s;

struct BatchRun {
    QList<BatchResult> results;
    // The worst exit code of the recordings.
    ExitCode exit = ExitCode::Complete;
    // The stop request ended it early.
    bool stopped = false;
};

// Downloads the recordings of `job` one after the other over the session's open line, and leaves the line as
// it found it. A lost line or a silent logger ends it there; so does `stopRequested` (asked between and during
// recordings), which keeps what has arrived: the rest is "not downloaded".
BatchRun runBatch(const BatchJob& job, SerialSession& session, Recording& recording, DownloadView& view,
                  BatchObserver& observer, const std::function<bool()>& stopRequested = {});

// The check of the recording's lines in one phrase ("2 gaps, longest 3 h; 1 suspect reading").
QString checkSummary(const Recording& recording);

// Says on `report` what a batch does, in plain lines: each recording as it is requested, what was skipped, and
// an ending that needs more than the table's words.
class BatchLog final : public BatchObserver {
public:
    explicit BatchLog(std::function<void(const QString&)> report);
    void recordingStarts(const QList<BatchResult>& results, qsizetype index) override;
    void recordingEnds(const QList<BatchResult>& results, qsizetype index) override;

private:
    std::function<void(const QString&)> m_report;
};

// The batch's table, for a terminal or a log: a header and one line per recording.
QStringList batchTable(const QList<BatchResult>& results);

// Time the rest of a batch should take: the recordings not yet done at the mean size of those seen, the one
// arriving less what it already has, each with the logger's fixed waits, at the line's speed.
struct TimeLeft {
    Nanos left{};
    // The recording arriving is already longer than the mean: `left` is what the others take, at least.
    bool atLeast = false;
};
// nullopt until a size has been seen.
std::optional<TimeLeft> batchTimeLeft(const QList<BatchResult>& results, qint64 bytesOfCurrent);

} // namespace gf
