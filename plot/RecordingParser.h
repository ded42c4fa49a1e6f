#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>
#include <vector>

namespace gf {

// One column of a recording as points: x is the reading's time (milliseconds since the epoch, UTC as
// written) or its line number, y the value.
struct Series {
    int column = 0; // 1 for the first field of a line
    std::vector<QPointF> points;
};

// Turns the lines of a recording into series, a line at a time, so a plot can grow while the recording
// arrives. Fields are split on blanks, tabs, ';' or ','. A date and a time of day in the first fields
// (dd/mm/yy or dd/mm/yyyy with hh:mm or hh:mm:ss, or ISO yyyy-mm-dd with 'T' or a blank) give the x axis;
// without them the line number does. Every other field that reads as a number ('+' allowed, '.' as the
// decimal point; ',' too where it does not separate the fields) is a series. Lines that do not fit
// (headers, blank lines, a line with fewer fields than the first data line) are skipped and counted.
// Readings that are not finite ("inf", "nan", beyond the range of a double) cannot be drawn: they are
// left out and counted apart.
class RecordingParser {
public:
    // Columns beyond this many are not plotted: a runaway line cannot make thousands of series.
    static constexpr int kMaxColumns = 64;

    void addLine(const QByteArray& line);
    void addText(const QByteArray& text); // lines separated by '\n'; '\r' dropped

    const QList<Series>& series() const { return m_series; }
    bool timeAxis() const { return m_timeAxis; }
    qint64 lines() const { return m_lines; }
    qint64 skipped() const { return m_skipped; }
    qint64 nonFinite() const { return m_nonFinite; }
    qint64 points() const;

private:
    Series& seriesFor(int column);

    QList<Series> m_series;
    bool m_decided = false; // the first data line has set the shape
    bool m_timeAxis = false;
    int m_fieldCount = 0;
    qint64 m_lines = 0;
    qint64 m_skipped = 0;
    qint64 m_nonFinite = 0;
};

} // namespace gf
