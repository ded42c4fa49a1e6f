#pragma once

#include "download/ExitCode.h"
#include "seams/Clock.h"

#include <QString>

namespace gf {

struct CaptureProgress {
    qint64 lines = 0;
    // What the data file holds of them: each line with its CR LF, never the logger's prompt.
    qint64 bytes = 0;
    Nanos elapsed{};
    Nanos sinceLastChar{};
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
    // Where the lines received are, when a file holds them: the chosen file, or another name when the chosen
    // file existed or a batch's recording did not arrive whole.
    QString keptPath;
    // The chosen file existed and was left as it was; keptPath, if any, is the file beside it.
    bool keptAside = false;
    // The recording's last line came without its line end, straight into the prompt; it is in the file all
    // the same.
    bool lastLineUnended = false;
    // Characters of a line begun when the download stopped early: not written, since it was cut short.
    qint64 unendedDropped = 0;
    // What to tell the user; empty when there is nothing to say (cancelled, abandoned, a plain complete).
    QString message;
};

// Everything that is said of an outcome, from one place: the words for the user, the download window's line,
// and for scripts a few words (a batch's table), an exit code and whether the rest of a batch can still come
// over the same line.
struct OutcomeReport {
    // The message box of the download window, the explanation of a headless run; empty: nothing to say.
    QString message;
    // How the download ended, the lines kept and where; empty when nothing was asked of the logger.
    QString endState;
    // A few words for a batch's table, in the user's language; the source texts under LC_ALL=C, for scripts.
    QString words;
    ExitCode exit = ExitCode::Complete;
    bool endsBatch = false;
};

// The report of an outcome of recording `number`, asked for into `path`.
OutcomeReport reportOf(const DownloadOutcome& outcome, qint16 number, const QString& path);

} // namespace gf
