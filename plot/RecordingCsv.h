#pragma once

#include "plot/RecordingParser.h"

#include <QByteArray>
#include <QLocale>

namespace gf {

// The readings as a spreadsheet reads them: a header row of names ("time" or "line", then each column's
// name and unit), then a row per line of the recording, its time (or its line number) and each column's
// reading, empty where the line had none; CR LF. As `locale`'s spreadsheets open a CSV file: where its
// decimal mark is a comma, fields are separated by ';', readings have decimal commas and times read
// "01.03.2026 00:10:00" in the locale's date order; elsewhere comma-separated, decimal points and ISO 8601
// times ("2026-03-01T00:10:00").
QByteArray recordingCsv(const RecordingParser& parser, const QLocale& locale = QLocale::c());

} // namespace gf
