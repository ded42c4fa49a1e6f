#include "download/Outcome.h"

#include "download/Downloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace gf {

namespace {

// The download's texts keep the context they are translated in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(gf::Downloader)
};
// The few words a batch's table gives each recording, translated like the rest; under LC_ALL=C they are the
// source texts, the same for every count, which scripts read.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(gf::Outcome)
};

// "of the 7 received", after a count of complete lines.
QString ofReceived(qint64 received) {
    return Texts::tr("of the %n received", "lines", static_cast<int>(received));
}

// What every report of an outcome builds on.
struct Facts {
    const DownloadOutcome& outcome;
    qint16 number;
    QString file;      // the chosen file, as the user writes paths
    QString kept;      // where the lines are, likewise; empty when no file holds them
    QString keptName;  // its name alone, for the table
    bool elsewhere;    // the lines are not under the chosen name
    QString leftAlone; // the chosen file existed and stays as it was
    QString noFile;    // what is said when the recording left no file

    Facts(const DownloadOutcome& o, qint16 n, const QString& path)
        : outcome(o), number(n), file(QDir::toNativeSeparators(path)), kept(QDir::toNativeSeparators(o.keptPath)),
          keptName(QFileInfo(o.keptPath).fileName()),
          elsewhere(!o.keptPath.isEmpty() &&
                    QFileInfo(o.keptPath).absoluteFilePath() != QFileInfo(path).absoluteFilePath()),
          leftAlone(Texts::tr("%1 was left as it was.").arg(file)),
          noFile(o.keptAside ? leftAlone : Texts::tr("No file was written.")) {}

    // The download window's line: the outcome, then the lines kept and where.
    QString endState(const QString& words) const {
        if (outcome.keptPath.isEmpty())
            return words;
        return words + QStringLiteral(". ") + linesIn(outcome.linesInFile, kept);
    }
    static QString linesIn(qint64 lines, const QString& where) {
        return Texts::tr("%Ln lines in %1", "", static_cast<int>(lines)).arg(where);
    }
    // Where the lines of a download that ended early are, for the user.
    QString whereReceived() const {
        const qint64 saved = outcome.linesInFile;
        QString where =
            outcome.keptPath.isEmpty() ? (outcome.keptAside ? leftAlone : QString())
            : outcome.keptAside
                ? Texts::tr("%1 The %n lines received so far are in %2.", "", static_cast<int>(saved))
                      .arg(leftAlone, kept)
                : Texts::tr("The %n lines received so far are in %1.", "", static_cast<int>(saved)).arg(kept);
        if (outcome.unendedDropped > 0)
            where += Texts::tr(" The %n characters received after the last line end were not written: that "
                               "line was cut short.",
                               "", static_cast<int>(outcome.unendedDropped));
        return where.trimmed();
    }
    // A write failure on top of an interruption: the lines received are not all in the file either.
    QString alsoWrite() const {
        if (outcome.fileError.isEmpty())
            return {};
        return Texts::tr("\n\nWriting the file also failed (%1): it holds only the first %n complete lines.", "",
                         static_cast<int>(outcome.linesInFile))
            .arg(outcome.fileError);
    }
    // For the table: where what arrived went, when not under the chosen name, and an unended last line.
    QString tableTail() const {
        QString tail;
        if (outcome.lastLineUnended)
            tail += Words::tr("; the last line had no line end");
        if (outcome.unendedDropped > 0)
            tail += Words::tr("; %n characters of a line cut short not written", "",
                              static_cast<int>(outcome.unendedDropped));
        if (elsewhere && !keptName.isEmpty() && outcome.status != DownloadStatus::NotPlaced)
            tail += Words::tr("; what arrived is in %1").arg(keptName);
        return tail;
    }
};

} // namespace

OutcomeReport reportOf(const DownloadOutcome& outcome, qint16 number, const QString& path) {
    const Facts f(outcome, number, path);
    const qint64 saved = outcome.linesInFile;
    const qint64 received = outcome.progress.lines;
    OutcomeReport r;
    switch (outcome.status) {
    case DownloadStatus::Complete:
        if (outcome.lastLineUnended)
            r.message = Texts::tr("The last line of the recording had no line end: it was written to %1 as received.")
                            .arg(f.file);
        r.endState = Texts::tr("Complete: %1").arg(Facts::linesIn(saved, f.kept));
        r.words = Words::tr("complete") + f.tableTail();
        break;
    case DownloadStatus::InvalidNumber:
        r.message = outcome.message;
        r.words = outcome.message;
        r.exit = ExitCode::InvalidNumber;
        break;
    case DownloadStatus::Cancelled:
        r.words = Words::tr("not downloaded: no file was chosen");
        break;
    case DownloadStatus::Empty:
        r.message = Texts::tr("Recording %1 is empty, or not on the datalogger. %2").arg(number).arg(f.noFile);
        r.endState = Texts::tr("Recording %1 is empty, or not on the datalogger").arg(number);
        r.words = Words::tr("empty, or not on the logger");
        r.exit = ExitCode::NothingDownloaded;
        break;
    case DownloadStatus::NotPlaced:
        r.message = Texts::tr("Recording %1 arrived whole (%n lines), but it could not be named %2 (%3): it is in %4.",
                              "", static_cast<int>(saved))
                        .arg(QString::number(number), f.file, outcome.fileError, f.kept);
        // The chosen name is not known to the window's line; the whole path of where the recording is follows.
        r.endState =
            f.endState(Texts::tr("Downloaded, but the file could not take its name (%1)").arg(outcome.fileError));
        r.words = Words::tr("downloaded, but it could not be named %1 (%2): it is in %3")
                      .arg(QFileInfo(path).fileName(), outcome.fileError, f.keptName);
        r.exit = ExitCode::FileNotWritable;
        break;
    case DownloadStatus::FileNotWritable:
        r.message = Texts::tr("Cannot write the file %1:\n%2\n\nNothing was requested from the datalogger. "
                              "Choose another file and try again.")
                        .arg(f.file, outcome.fileError);
        r.endState = f.endState(Texts::tr("Cannot write the file: %1").arg(outcome.fileError));
        r.words = Words::tr("cannot write the file: %1").arg(outcome.fileError);
        r.exit = ExitCode::FileNotWritable;
        break;
    case DownloadStatus::WriteFailed:
        r.message = (outcome.keptAside
                         ? Texts::tr("Writing failed: %1\n\n%2 The first %n complete lines %3 are in %4.", "",
                                     static_cast<int>(saved))
                               .arg(outcome.fileError, f.leftAlone, ofReceived(received),
                                    f.kept.isEmpty() ? Texts::tr("no file") : f.kept)
                         : Texts::tr("Writing the file %1 failed: %2\n\nThe file holds the first %n complete lines %3.",
                                     "", static_cast<int>(saved))
                               .arg(f.elsewhere ? f.kept : f.file, outcome.fileError, ofReceived(received))) +
                    Texts::tr(" The recording is still in the datalogger: free some space or choose another file, "
                              "then download it again.");
        r.endState = f.endState(Texts::tr("Incomplete: writing failed (%1)").arg(outcome.fileError));
        r.words = Words::tr("incomplete: writing failed (%1)").arg(outcome.fileError) + f.tableTail();
        r.exit = ExitCode::FileNotWritable;
        break;
    // With the line gone or the logger silent, the rest of a batch cannot come either.
    case DownloadStatus::LineLost:
        r.message = Texts::tr("Download interrupted: the connection to the datalogger was lost.\n\n%1 Check the "
                              "cable, connect again (CONNESSIONE) and download it again.")
                        .arg(f.whereReceived()) +
                    f.alsoWrite();
        r.endState = f.endState(Texts::tr("Interrupted: the connection was lost"));
        r.words = Words::tr("interrupted: the connection was lost") + f.tableTail();
        r.exit = ExitCode::Interrupted;
        r.endsBatch = true;
        break;
    case DownloadStatus::TimedOut:
        r.message =
            Texts::tr("Download interrupted: the datalogger sent nothing for %n seconds.\n\n%1 Check that "
                      "the datalogger is on, then download again.",
                      "",
                      static_cast<int>(
                          std::chrono::duration_cast<std::chrono::seconds>(Downloader::kCaptureSilenceLimit).count()))
                .arg(f.whereReceived()) +
            f.alsoWrite();
        r.endState = f.endState(Texts::tr("Interrupted: the datalogger went silent"));
        r.words = Words::tr("interrupted: the datalogger went silent") + f.tableTail();
        r.exit = ExitCode::TimedOut;
        r.endsBatch = true;
        break;
    case DownloadStatus::NoAnswer:
        r.message = Texts::tr("The datalogger did not answer the download command: nothing more was sent to it. "
                              "%1\n\nCheck that the datalogger is on, connect again (CONNESSIONE) and download "
                              "again.")
                        .arg(f.noFile);
        r.endState = f.endState(Texts::tr("Not downloaded: the datalogger did not answer the download command"));
        r.words = Words::tr("not downloaded: the datalogger did not answer the download command");
        r.exit = ExitCode::TimedOut;
        r.endsBatch = true;
        break;
    case DownloadStatus::NoAnswerLineLost:
        r.message = Texts::tr("The connection to the datalogger was lost before it answered the download "
                              "command. %1\n\nCheck the cable, connect again (CONNESSIONE) and download again.")
                        .arg(f.noFile);
        r.endState = f.endState(Texts::tr("Not downloaded: the connection was lost"));
        r.words = Words::tr("not downloaded: the connection was lost");
        r.exit = ExitCode::Interrupted;
        r.endsBatch = true;
        break;
    case DownloadStatus::Abandoned:
        // Stopped by the user (Ctrl+C, a closed window) or a shutdown.
        r.message = Texts::tr("Download stopped. %1").arg(f.whereReceived()).trimmed();
        r.endState = f.endState(Texts::tr("Interrupted"));
        r.words = Words::tr("interrupted") + f.tableTail();
        r.exit = ExitCode::Failure;
        r.endsBatch = true;
        break;
    }
    return r;
}

} // namespace gf
