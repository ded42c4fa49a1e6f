#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <optional>

namespace gf {

class PlotWindow;
class Prompts;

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

struct PlotJob {
    QString file; // empty: asked for in a dialog (a window only)
    QString png;  // empty: a window
    QSize size{1200, 700};
    bool check = false;    // print the check of the recording instead of drawing it
    bool relative = false; // draw each column's change since its first reading
};

// Plots job.file into a window, or into job.png without any display; what went wrong is said on `log`,
// and so is the check of the recording once a picture is written. With job.check, prints the check on
// standard output and draws nothing. A window asks through `prompts` (made once the application is there):
// for the file when none is given, and with a message for what went wrong when `log` is no terminal.
PlotOutcome plotFile(int& argc, char** argv, const PlotJob& job, FILE* log, const std::function<Prompts&()>& prompts);

// A window of its own for the data file at `path`, deleted when closed; nullptr, with the reason, when the
// file cannot be read.
PlotWindow* openPlotWindow(const QString& path, Prompts* prompts, QString* error);

// Our recordings are a few megabytes; other loggers' exports run to millions of lines (three million of
// ours are 99 MB). Anything larger is no data file.
constexpr qint64 kMaxRecordingBytes = 256 * 1024 * 1024;

// The text of a data file. Only a regular file is read, and never waited for (a FIFO or a device is
// refused before it is read); nullopt, with the reason, otherwise.
std::optional<QByteArray> readRecording(const QString& path, QString* error);

// Whether `png` names the data file `data`, through a link, a hard link or another spelling.
bool isSameFile(const QString& data, const QString& png);

// `bytes` into `path`, which must be absent or a regular file (never a link): written beside it under a
// name of its own, then renamed into place, so that `path` is either untouched or whole. false, with the
// reason, otherwise.
bool replaceFile(const QString& path, const QByteArray& bytes, QString* error);

// Draws `text` off-screen and writes the picture into `png`: beside it first, under a name of its own,
// then renamed into place, so that `png` is either untouched or a whole picture. `png` must be absent or
// a regular file. `message` gets the reason of a failure, or a note on readings left out; `check`, when
// given, the check of the recording's readings.
PlotOutcome savePng(const QByteArray& text, const QString& title, const QString& png, const QSize& size,
                    QString* message, QStringList* check = nullptr, bool relative = false);

} // namespace gf
