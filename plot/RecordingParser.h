#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>
#include <algorithm>
#include <array>
#include <vector>

namespace gf {

// One column of a recording as points: x is the reading's time (milliseconds since the epoch, UTC as
// written) or its line number, y the value.
struct Series {
    int column = 0; // 1 for the first field of a line
    QString name;   // from the file's header row; empty without one
    QString unit;   // from a units row under the header, or "[mm]" / "(mm)" ending the name
    std::vector<QPointF> points;
};

// How the lines of a recording are laid out, as decided from the bulk of its first lines.
struct RecordingLayout {
    enum class Separator { Blanks, Semicolon, Tab, Comma };
    enum class DateOrder { None, DayMonthYear, YearMonthDay };
    // The decimal mark of the file's readings. Either: a point or a comma, whichever a reading holds once (the
    // file shows neither beyond doubt, or both). Point or Comma: the other mark groups thousands where it can
    // ("1.000" is a thousand in a file of decimal commas).
    enum class Decimal { Either, Point, Comma };
    Separator separator = Separator::Blanks;
    Decimal decimal = Decimal::Either; // decided from the bulk of the lines, not part of a line's shape
    DateOrder dateOrder = DateOrder::None;
    char dateSeparator = 0;
    bool twoDigitYear = false;
    bool withTime = false; // a time of day follows the date
    int timeFields = 0;    // fields the date and time take at the start of a line: 0, 1 or 2
    int fields = 0;        // fields of a data line
    // The same shape of line; the decimal mark is not compared.
    bool operator==(const RecordingLayout& o) const;
    bool operator!=(const RecordingLayout& o) const { return !(*this == o); }
    // "dd.mm.yyyy hh:mm[:ss]", "yyyy-mm-dd", or empty without dates: how the dates read.
    QString dateFormat() const;
};

// What one line would be under one separator: its layout, and whether it holds a reading at all.
struct LineShape {
    RecordingLayout layout;
    bool data = false;
    int readings = 0;  // fields read as numbers
    int fractions = 0; // of them, those with a decimal mark
    int points = 0;    // those whose decimal mark is beyond doubt a point, or a comma
    int commas = 0;
};

// Values of a column that are not numbers ("ERR", "---"), on lines that gave readings all the same.
struct NotRead {
    qint64 count = 0;
    qint64 firstLine = 0;
    QString firstText;
};

// A reading that cannot be drawn ("nan", "inf"), where it was.
struct NotDrawn {
    int column = 0;
    double x = 0; // as the series' points
    qint64 line = 0;
    double value = 0;
};

// The last date read and its day: a logger writes one day's date on many lines in a row.
struct DateMemo {
    char text[12] = {};
    int size = 0; // 0: none yet
    qint64 days = 0;
};

// Turns the lines of a recording into series, a line at a time, so a plot can grow while the recording
// arrives.
//
// The layout (separator, date format, fields of a line) is decided from the bulk of the first lines: the
// shape most of them share wins, so a stray line above the data cannot fix it. Until that many lines have
// come, each new line may change the decision, and the series are then worked out again from the lines so
// far (revision() tells a view to start over); after that, lines that do not fit are skipped and counted
// and never move it. Fields are split on ';', tabs, ',' or blanks and may be quoted. A date (dd/mm/yy,
// dd/mm/yyyy, dd.mm.yyyy, ISO yyyy-mm-dd) with a time of day (hh:mm, seconds and their fractions optional;
// after 'T' or a blank, in the same field or the next) gives the x axis; without it the line number does.
// Every other field that reads as a number is a reading ('+' allowed). The separator and the decimal mark
// are decided together: the split that reads the most fractions wins, so "12,51 7,21" is two readings and
// not "12" and "51 7"; thousands are grouped with the other mark ("1.500,3", "1,500.3", and "1.000" once
// the file's decimal mark is known). The header row above the data names the columns, and a units row
// under it gives their units; title lines above them ("Site: ...") are neither. Readings that are not
// finite ("inf", "nan", beyond the range of a double) cannot be drawn: they are left out and counted
// apart. Values that are no number at all, and lines whose date or time does not exist (31/02, 24:00,
// 00:60), are counted too: such a line is skipped, never moved to another time.
class RecordingParser {
public:
    // Columns beyond this many are not plotted: a runaway line cannot make thousands of series.
    static constexpr int kMaxColumns = 64;
    // The first lines the layout is decided from.
    static constexpr int kSampleLines = 40;

    void addLine(const QByteArray& line);
    void addText(const QByteArray& text); // lines separated by '\n'; '\r' dropped
    // The size of the whole text when it comes in parts through addText, each of whole lines: the series
    // then take room for all of it at once instead of growing by copies.
    void expectBytes(qint64 bytes) { m_expectedBytes = bytes; }

    const QList<Series>& series() const { return m_series; }
    bool timeAxis() const { return m_layout.timeFields > 0; }
    const RecordingLayout& layout() const { return m_layout; }
    // Counts the times the series were worked out again because the first lines changed the layout.
    int revision() const { return m_revision; }
    bool layoutDecided() const { return m_final; }

    qint64 lines() const { return m_lines; }
    qint64 skipped() const { return m_skipped; } // every line that gave no reading
    qint64 blankLines() const { return m_blank; }
    qint64 headerLines() const { return m_header; } // the names and units rows
    // Lines skipped that are neither blank nor the header: they do not fit the layout, or hold no reading
    // that can be drawn. The first of them by its number (1 for the first line), 0 without one.
    qint64 oddLines() const { return m_skipped - m_blank - m_header; }
    qint64 firstOddLine() const { return m_firstOdd; }
    qint64 nonFinite() const { return m_nonFinite; }
    // The first of them, and how many each column had (by column, 0 for none).
    static constexpr size_t kNotDrawnKept = 50;
    const std::vector<NotDrawn>& notDrawn() const { return m_notDrawn; }
    qint64 nonFiniteIn(int column) const;
    // Values that are not numbers, by column (1 for the first field).
    const NotRead& notReadIn(int column) const;
    // Lines that fit the layout but hold a date or time that does not exist; skipped, and among oddLines().
    qint64 impossibleTimes() const { return m_impossible; }
    qint64 firstImpossibleTime() const { return m_firstImpossible; }
    // A column's name and unit from the header, whether or not it has readings.
    QString nameOf(int column) const;
    QString unitOf(int column) const;
    qint64 points() const;
    // Columns of the widest line beyond kMaxColumns, which are not read.
    int columnsLeftOut() const { return std::max(0, m_widest - kMaxColumns); }

private:
    void addLine(const char* begin, const char* end);
    void decide();
    void take(const char* begin, const char* end, qint64 number);
    void skip(qint64 number, bool blank);
    Series& seriesFor(int column);
    void resetCounts();

    RecordingLayout m_layout;
    bool m_final = false;
    std::vector<QByteArray> m_sample;               // the first lines, while the layout may still change
    std::vector<std::array<LineShape, 4>> m_shapes; // theirs, under each separator
    qint64 m_dropped = 0; // lines let go from the sample's start, all skipped, and what they counted
    qint64 m_droppedSkipped = 0, m_droppedBlank = 0, m_droppedFirstOdd = 0;
    qint64 m_headerAt = 0; // line numbers of the header and units rows, 0 without
    qint64 m_unitsAt = 0;
    QList<QString> m_names, m_units; // by field
    QList<Series> m_series;
    std::vector<int> m_seriesOf; // by field: index in m_series, or -1
    int m_revision = 0;
    qint64 m_lines = 0;
    qint64 m_skipped = 0;
    qint64 m_blank = 0;
    qint64 m_header = 0;
    qint64 m_firstOdd = 0;
    qint64 m_nonFinite = 0;
    std::vector<NotDrawn> m_notDrawn;
    std::vector<qint64> m_nonFiniteOf; // by field
    std::vector<NotRead> m_notReadOf;  // by field
    qint64 m_impossible = 0;
    int m_widest = 0; // fields of the widest line, when it is wider than those kept
    qint64 m_firstImpossible = 0;
    DateMemo m_date; // of the layout in force
    qint64 m_expectedBytes = 0;
    qint64 m_textBytes = 0; // taken through addText
};

} // namespace gf
