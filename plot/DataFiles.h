#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <optional>

namespace gf {

class RecordingParser;

// How plotting a saved data file ended; the command line gives each its own exit code.
enum class PlotOutcome {
    Shown,         // the window was shown, and closed by the user
    Written,       // the picture is in place
    NoDisplay,     // a window was asked for, with no display to open it on
    NotReadable,   // the data file is missing, unreadable, not a regular file or too large
    SameFile,      // the picture would have replaced the data file
    NotWritable,   // the picture could not be written; nothing was left behind
    NothingToDraw, // not one reading of the file can be drawn
    Checked,       // the check of the recording was printed, and something in it can be drawn
};

// Our recordings are a few megabytes; other loggers' exports run to millions of lines (three million of
// ours are 99 MB). Anything larger is no data file.
constexpr qint64 kMaxRecordingBytes = 256 * 1024 * 1024;

// The data file's lines into `parser`, read a part at a time. Only a regular file is read, and never waited
// for (a FIFO or a device is refused before it is read); false, with the reason, otherwise (the parser then
// holds part of the file, or nothing).
bool readRecording(const QString& path, RecordingParser& parser, QString* error);

// Whether `png` names the data file `data`, through a link, a hard link or another spelling.
bool isSameFile(const QString& data, const QString& png);

// `bytes` into `path`, which must be absent or a regular file (never a link): written beside it under a
// name of its own, then renamed into place, so that `path` is either untouched or whole. false, with the
// reason, otherwise.
bool replaceFile(const QString& path, const QByteArray& bytes, QString* error);

// Why nothing of `parser`'s lines can be drawn, for a message.
QString nothingToDraw(const RecordingParser& parser);

// The check of the data file `file`, read into `parser`, on `out`; what went wrong on `log`: Checked, or
// NothingToDraw. With `changes`, each column's changes since its first reading too. Needs an application
// object for its translations, no display.
PlotOutcome printCheck(const RecordingParser& parser, const QString& file, FILE* out, FILE* log, bool changes = false);

} // namespace gf
