#pragma once

#include "plot/DataFiles.h"
#include "seams/Prompts.h"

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
class RecordingParser;

struct PlotJob {
    QString file; // empty: asked for in a dialog (a window only)
    QString png;  // empty: a window
    QSize size{1200, 700};
    bool check = false;    // print the check of the recording instead of drawing it
    bool relative = false; // each column as its change since its first reading, drawn or checked
};

// Plots job.file into a window, or into job.png without any display; what went wrong is said on `log`,
// and so is the check of the recording once a picture is written. With job.check, prints the check on
// standard output and draws nothing. A window asks through `prompts` (made once the application is there):
// for the file when none is given, and with a message for what went wrong when `log` is no terminal.
PlotOutcome plotFile(int& argc, char** argv, const PlotJob& job, FILE* log, const std::function<Prompts&()>& prompts);

// The question for a data file to plot, in `folder` (empty: where the user opened one last).
OpenRequest openDataFileRequest(const QString& folder);

// A window of its own for the data file at `path`, deleted when closed; nullptr, with the reason, when the
// file cannot be read.
PlotWindow* openPlotWindow(const QString& path, Prompts* prompts, QString* error);

// Draws `text` off-screen and writes the picture into `png`: beside it first, under a name of its own,
// then renamed into place, so that `png` is either untouched or a whole picture. `png` must be absent or
// a regular file. `message` gets the reason of a failure, or a note on readings left out; `check`, when
// given, the check of the recording's readings.
PlotOutcome savePng(const QByteArray& text, const QString& title, const QString& png, const QSize& size,
                    QString* message, QStringList* check = nullptr, bool relative = false);
// The same of a file already read into `parsed`.
PlotOutcome savePng(RecordingParser&& parsed, const QString& title, const QString& png, const QSize& size,
                    QString* message, QStringList* check = nullptr, bool relative = false);

} // namespace gf
