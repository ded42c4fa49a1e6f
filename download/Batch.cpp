#include "download/Batch.h"

#include "download/Downloader.h"
#include "download/FileNumber.h"
#include "seriallink/SerialSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace gf {

namespace {
// The table's words and its outcome column stay as they are, for scripts; what is said to the user is translated.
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

struct BatchRow {
    qint16 number = 0;
    bool asked = false; // requested from the logger: lines, bytes and seconds mean something
    qint64 lines = 0;
    qint64 bytes = 0;
    double seconds = 0;
    QString outcome;
};

} // namespace

ExitCode runBatch(const BatchJob& job, SerialSession& session, Recording& recording, DownloadView& view,
                  const Clock& clock, const std::function<void(const QString&)>& report) {
    const QDir dir(job.folder);
    QList<BatchRow> rows;
    ExitCode worst = ExitCode::Complete;
    bool stopped = false;
    for (const qint16 number : job.recordings) {
        BatchRow row;
        row.number = number;
        // Stopped between two recordings: the next one is not even asked for.
        if (stopped || session.closing()) {
            row.outcome = QStringLiteral("not downloaded");
            rows << row;
            continue;
        }
        const QString path = dir.filePath(defaultFileName(number, job.date));
        if (DataFile::occupied(path) && !job.overwrite) {
            row.outcome =
                QStringLiteral("skipped: %1 exists (--overwrite replaces it)").arg(QFileInfo(path).fileName());
            report(QStringLiteral("recording %1: %2").arg(number).arg(row.outcome));
            rows << row;
            continue;
        }
        report(Texts::tr("recording %1 into %2").arg(number).arg(QDir::toNativeSeparators(path)));
        const Nanos start = clock.now();
        // Written beside under a name of this run's own: a recording that turns out empty leaves no file, an
        // existing one is replaced only by a whole recording, one that appeared meanwhile is kept unless
        // --overwrite says otherwise, and one cut short takes a name that says so, never the final one.
        const DownloadOutcome outcome =
            Downloader(session, recording, view)
                .run(path, number, job.overwrite ? DataFile::Placement::ReplaceAtEnd : DataFile::Placement::PlaceAtEnd,
                     DataFile::Fragment::NamedIncomplete);
        row.asked = true;
        row.lines = outcome.linesInFile;
        // What the file holds, as for its lines: the logger's prompt is not part of it.
        row.bytes = outcome.keptPath.isEmpty() ? 0 : outcome.progress.bytes;
        row.seconds = std::chrono::duration<double>(clock.now() - start).count();
        const OutcomeReport said = reportOf(outcome, number, path);
        row.outcome = said.words;
        // The table has a word for each recording; an ending that needs more than that is told in full.
        if (said.endsBatch || outcome.status == DownloadStatus::WriteFailed)
            report(said.message);
        stopped = said.endsBatch;
        if (worseThan(said.exit, worst))
            worst = said.exit;
        rows << row;
    }
    session.closePort();

    report(QStringLiteral("%1  %2  %3  %4  %5")
               .arg(QStringLiteral("recording"), QStringLiteral("   lines"), QStringLiteral("    bytes"),
                    QStringLiteral("seconds"), QStringLiteral("outcome")));
    for (const BatchRow& row : rows) {
        report(QStringLiteral("%1  %2  %3  %4  %5")
                   .arg(row.number, 9)
                   .arg(row.asked ? QString::number(row.lines) : QStringLiteral("-"), 8)
                   .arg(row.asked ? QString::number(row.bytes) : QStringLiteral("-"), 9)
                   .arg(row.asked ? QString::number(row.seconds, 'f', 1) : QStringLiteral("-"), 7)
                   .arg(row.outcome));
    }
    return worst;
}

} // namespace gf
