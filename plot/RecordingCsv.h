#pragma once

#include "plot/RecordingParser.h"

#include <QByteArray>

namespace gf {

// The readings as a spreadsheet reads them: a header row of names ("time" or "line", then each column's
// name and unit), then a row per line of the recording, its time as ISO 8601 (or its line number) and each
// column's reading, empty where the line had none. Comma-separated, decimal points, CR LF.
QByteArray recordingCsv(const RecordingParser& parser);

} // namespace gf
