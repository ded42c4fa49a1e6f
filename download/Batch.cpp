#include "download/Batch.h"

#include "download/Downloader.h"
#include "download/FileNumber.h"
#include "download/Recording.h"
#include "plot/RecordingCheck.h"
#include "plot/RecordingParser.h"
#include "seriallink/Dialogue.h"
#include "seriallink/SerialSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace gf {

namespace {
// What a batch says, its table included, in the user's language.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(gf::Batch)
};

// Where a part of a list splits into a range: a dash after its first character (a leading one is a sign).
qsizetype rangeDash(const QString& trimmedPart) {
    return trimmedPart.indexOf(QLatin1Char('-'), 1);
}
} // namespace

bool isRecordingList(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.contains(QLatin1Char(',')) || (rangeDash(trimmed) > 0 && !checkFileNumber(trimmed).accepted());
}

std::optional<QList<qint16>> parseRecordingList(const QString& text, QString* error) {
    QList<qint16> list;
    QSet<qint16> taken; // a range of thousands must not cost thousands of list searches
    const auto add = [&](qint16 number) {
        if (!taken.contains(number)) {
            taken.insert(number);
            list << number;
        }
    };
    const auto checked = [&](const QString& part) -> std::optional<qint16> {
        const FileNumberCheck check = checkFileNumber(part);
        if (check.accepted())
            return check.rounded;
        *error = Texts::tr("%1: \"%2\" (whole numbers from 1 to 32767, or ranges such as 1-12)")
                     .arg(check.message, part.trimmed());
        return std::nullopt;
    };
    for (const QString& untrimmed : text.split(QLatin1Char(','))) {
        const QString part = untrimmed.trimmed();
        // A number alone is read as a single download reads it ("7e-0" is 7), before any dash makes a range.
        const qsizetype firstDash = rangeDash(part);
        if (firstDash < 0 || checkFileNumber(part).accepted()) {
            const auto number = checked(part);
            if (!number)
                return std::nullopt;
            add(*number);
            continue;
        }
        // The range's dash is the one with a number on each side ("1e1-2e1").
        qsizetype dash = firstDash;
        for (qsizetype d = firstDash; d > 0; d = part.indexOf(QLatin1Char('-'), d + 1)) {
            if (checkFileNumber(part.left(d)).accepted() && checkFileNumber(part.mid(d + 1)).accepted()) {
                dash = d;
                break;
            }
        }
        const auto first = checked(part.left(dash));
        const auto last = first ? checked(part.mid(dash + 1)) : std::nullopt;
        if (!first || !last)
            return std::nullopt;
        if (*first > *last) {
            *error = Texts::tr("%1: \"%2\" (a range goes from the lower number up)").arg(invalidFileNumberText(), part);
            return std::nullopt;
        }
        for (int n = *first; n <= *last; ++n)
            add(static_cast<qint16>(n));
    }
    return list;
}

namespace {

BatchState stateOf(DownloadStatus status) {
    switch (status) {
    case DownloadStatus::Complete:
    case DownloadStatus::NotPlaced: // whole, under another name
        return BatchState::Complete;
    case DownloadStatus::Empty:
        return BatchState::Empty;
    default:
        return BatchState::Interrupted;
    }
}

// The logger's fixed waits for one recording, and its number's characters, each given time to be taken.
Nanos requestTime(qint16 number) {
    const auto characters = QByteArray::number(number).size() + 1;
    return dialogue::kAfterDownloadCommand + dialogue::kAfterFileNumber +
           characters * (dialogue::kDataCharacterPacing + dialogue::kCharacterTime);
}

// What the logger still sends of a recording the batch stopped: read and dropped up to its prompt, until the
// line is lost or the logger has said nothing for a while (the prompt may have come with the last lines kept).
void letTheRecordingRunOut(SerialSession& session) {
    Nanos lastArrival = session.now();
    for (;;) {
        session.giveWindowsATurn();
        if (session.closing())
            return;
        bool lost = false;
        const QByteArray chars = session.takeWaiting(SerialSession::kCharsPerPass, dialogue::kPrompt, &lost);
        if (lost || chars.contains(dialogue::kPrompt))
            return;
        const Nanos now = session.now();
        if (!chars.isEmpty()) {
            lastArrival = now;
            session.letInputGather(SerialSession::kUnreadAtMost);
        } else if (now - lastArrival > kRestOfRecordingSilence) {
            return;
        } else {
            session.awaitInput(SerialSession::kPollSlice);
        }
    }
}

} // namespace

QString checkSummary(const Recording& recording) {
    RecordingParser parser;
    for (qsizetype i = 0; i < recording.size(); ++i)
        parser.addLine(recording.line(i));
    return RecordingCheck::of(parser).summary();
}

BatchRun runBatch(const BatchJob& job, SerialSession& session, Recording& recording, DownloadView& view,
                  BatchObserver& observer, const std::function<bool()>& stopRequested) {
    const QDir dir(job.folder);
    const auto stopping = [&] { return session.closing() || (stopRequested && stopRequested()); };
    BatchRun run;
    for (const qint16 number : job.recordings) {
        BatchResult row;
        row.number = number;
        row.path = dir.filePath(defaultFileName(number, job.date));
        run.results << row;
    }
    bool ended = false;
    for (qsizetype i = 0; i < run.results.size(); ++i) {
        BatchResult& row = run.results[i];
        // Ended between two recordings: the next one is not even asked for.
        if (ended || stopping()) {
            run.stopped = run.stopped || (!ended && stopping());
            ended = true;
            row.state = BatchState::NotDownloaded;
            row.words = Texts::tr("not downloaded");
            observer.recordingEnds(run.results, i);
            continue;
        }
        const qint16 number = row.number;
        const QString path = row.path;
        if (DataFile::occupied(path) && !job.overwrite) {
            row.state = BatchState::Skipped;
            row.words = Texts::tr("skipped: %1 exists (--overwrite replaces it)").arg(QFileInfo(path).fileName());
            observer.recordingEnds(run.results, i);
            continue;
        }
        row.state = BatchState::Downloading;
        observer.recordingStarts(run.results, i);
        const Nanos start = session.now();
        // Written beside under a name of this run's own: a recording that turns out empty leaves no file, an
        // existing one is replaced only by a whole recording, one that appeared meanwhile is kept unless
        // replacing was asked for, and one cut short takes a name that says so, never the final one.
        Downloader downloader(session, recording, view);
        downloader.setStopRequest(stopRequested);
        const DownloadOutcome outcome = downloader.run(
            path, number, job.overwrite ? DataFile::Placement::ReplaceAtEnd : DataFile::Placement::PlaceAtEnd,
            DataFile::Fragment::NamedIncomplete);
        recording.finish();
        row.asked = true;
        row.lines = outcome.linesInFile;
        // What the file holds, as for its lines: the logger's prompt is not part of it.
        row.bytes = outcome.keptPath.isEmpty() ? 0 : outcome.progress.bytes;
        row.seconds = std::chrono::duration<double>(session.now() - start).count();
        if (!outcome.keptPath.isEmpty())
            row.path = outcome.keptPath;
        row.state = stateOf(outcome.status);
        const OutcomeReport said = reportOf(outcome, number, path);
        row.words = said.words;
        row.exit = said.exit;
        // The table has a word for each recording; an ending that needs more than that is told in full.
        if (said.endsBatch || outcome.status == DownloadStatus::WriteFailed)
            row.message = said.message;
        if (row.state == BatchState::Complete)
            row.check = checkSummary(recording);
        if (worseThan(said.exit, run.exit))
            run.exit = said.exit;
        if (said.endsBatch) {
            ended = true;
            run.stopped = outcome.status == DownloadStatus::Abandoned;
        }
        if (run.stopped && !session.closing()) {
            observer.recordingRunsOut(run.results, i);
            letTheRecordingRunOut(session);
        }
        observer.recordingEnds(run.results, i);
    }
    return run;
}

QStringList batchTable(const QList<BatchResult>& results) {
    const QStringList header{Texts::tr("recording"), Texts::tr("lines"), Texts::tr("bytes"),
                             Texts::tr("seconds"),   Texts::tr("check"), Texts::tr("outcome")};
    QList<QStringList> rows;
    for (const BatchResult& r : results) {
        const QString none = QStringLiteral("-");
        rows << QStringList{QString::number(r.number),
                            r.asked ? QString::number(r.lines) : none,
                            r.asked ? QString::number(r.bytes) : none,
                            r.asked ? QString::number(r.seconds, 'f', 1) : none,
                            r.check.isEmpty() ? none : r.check,
                            r.words};
    }
    // Numbers to the right, the phrases to the left; the last column as long as it is.
    QList<qsizetype> widths;
    for (const QString& h : header)
        widths << h.size();
    for (const QStringList& row : rows)
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    const auto line = [&](const QStringList& cells) {
        QStringList out;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const int width = static_cast<int>(widths[c]);
            out << (c == cells.size() - 1 ? cells[c]
                    : c == 4              ? cells[c].leftJustified(width)
                                          : cells[c].rightJustified(width));
        }
        return out.join(QStringLiteral("  "));
    };
    QStringList table{line(header)};
    for (const QStringList& row : rows)
        table << line(row);
    return table;
}

std::optional<TimeLeft> batchTimeLeft(const QList<BatchResult>& results, qint64 bytesOfCurrent) {
    qint64 seenBytes = 0;
    qint64 seen = 0;
    for (const BatchResult& r : results) {
        if (r.state == BatchState::Complete || r.state == BatchState::Empty) {
            seenBytes += r.bytes;
            ++seen;
        }
    }
    if (seen == 0)
        return std::nullopt;
    const qint64 mean = seenBytes / seen;
    TimeLeft t;
    for (const BatchResult& r : results) {
        if (r.state == BatchState::Waiting) {
            t.left += requestTime(r.number) + mean * dialogue::kCharacterTime;
        } else if (r.state == BatchState::Downloading) {
            t.left += std::max<qint64>(0, mean - bytesOfCurrent) * dialogue::kCharacterTime;
            t.atLeast = bytesOfCurrent > mean;
        }
    }
    return t;
}

BatchLog::BatchLog(std::function<void(const QString&)> report) : m_report(std::move(report)) {}

void BatchLog::recordingStarts(const QList<BatchResult>& results, qsizetype index) {
    const BatchResult& r = results[index];
    m_report(Texts::tr("recording %1 into %2").arg(r.number).arg(QDir::toNativeSeparators(r.path)));
}

void BatchLog::recordingEnds(const QList<BatchResult>& results, qsizetype index) {
    const BatchResult& r = results[index];
    if (r.state == BatchState::Skipped)
        m_report(Texts::tr("recording %1: %2").arg(r.number).arg(r.words));
    else if (!r.message.isEmpty())
        m_report(r.message);
}

} // namespace gf
