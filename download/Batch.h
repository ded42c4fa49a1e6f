#pragma once

#include "download/ExitCode.h"
#include "seams/Clock.h"

#include <QDate>
#include <QList>
#include <QString>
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

// Downloads the recordings of `job` one after the other over the session's open line, saying what it does on
// `report`, then a table of what each left; closes the line. A lost line or a silent logger stops it there:
// the rest is "not downloaded". Returns the worst exit code of the recordings.
ExitCode runBatch(const BatchJob& job, SerialSession& session, Recording& recording, DownloadView& view,
                  const Clock& clock, const std::function<void(const QString&)>& report);

} // namespace gf
