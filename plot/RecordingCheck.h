#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <limits>
#include <optional>
#include <vector>

namespace gf {

class RecordingParser;

// What a field engineer checks before leaving the site: did the logger record every column, at its usual
// pace, without holes, without readings that cannot be true? Worked out from what a parser has read.
class RecordingCheck {
    Q_DECLARE_TR_FUNCTIONS(gf::RecordingCheck)
public:
    // A pause of more than this many usual intervals is a gap: drawn as one, and listed.
    static constexpr double kGapIntervals = 5;
    // A reading this many times the column's spread (between its 1st and 99th percentile) beyond that
    // spread is far outside its range.
    static constexpr double kFarOutside = 3;
    // Listed one by one, at most; the rest are counted.
    static constexpr int kListed = 10;
    // Gaps kept for drawing, at most.
    static constexpr size_t kGapsKept = 10000;

    struct Gap {
        double from = 0; // the readings either side, as the series' x
        double to = 0;
        bool operator==(const Gap& o) const { return from == o.from && to == o.to; }
    };
    struct Suspect {
        enum class Why { Sentinel, FarOutside, NotANumber };
        double x = 0;
        double value = 0;
        Why why = Why::Sentinel;
    };
    struct Column {
        int column = 0;
        QString name;
        QString unit;
        qint64 readings = 0;
        double first = 0, last = 0;         // x of the first and last reading
        double low = 0, high = 0;           // the readings' range
        double usualLow = 0, usualHigh = 0; // and without the values loggers write for no reading
        double interval = 0;                // the usual step between readings (the median), 0 with fewer than two
        qint64 gaps = 0;
        Gap longest;
        std::vector<Gap> gapList; // the first kGapsKept
        qint64 backwards = 0;     // steps where x goes back
        double firstBackwards = 0;
        double backTo = 0;
        qint64 suspects = 0;
        std::vector<Suspect> listedSuspects;
        // Readings below or above these are far outside the column's range.
        double farBelow = -std::numeric_limits<double>::infinity();
        double farAbove = std::numeric_limits<double>::infinity();
        // Whether a reading of this column is one of its suspects, as the check counts them.
        bool isSuspect(double y) const;
        bool operator==(const Column& o) const;
        qint64 notNumbers = 0; // values that are not numbers ("ERR"), and the first of them
        qint64 firstNotNumber = 0;
        QString notNumberText;
        // "Estensimetro 1 [mm]", or "Column 3" without a name.
        QString title() const;
        // What changes are measured from: the first reading, at or after the time asked for, that is no
        // suspect (or the first such reading at all when none comes after it).
        bool haveBase = false;
        double baseAt = 0; // x
        double base = 0;
    };

    // With `changesSince`, each column's readings are also told as changes since its reading of that time
    // (-infinity: its first reading).
    static RecordingCheck of(const RecordingParser& parser, std::optional<double> changesSince = std::nullopt);

    bool drawable() const; // some column has a reading
    // One line per column, then the gaps, the suspect readings, the values that are not numbers, time going
    // back, the dates and times that do not exist and the lines skipped.
    QStringList lines() const;
    // The check in one phrase, for a list of recordings: "2 gaps, longest 3 h; 1 suspect reading", or that
    // nothing was found.
    QString summary() const;

    bool timeAxis = false;
    std::optional<double> changesSince;
    qint64 lineCount = 0;
    qint64 skipped = 0; // neither blank nor the header
    qint64 firstSkipped = 0;
    qint64 blank = 0;
    qint64 header = 0;
    qint64 notDrawn = 0;
    int columnsLeftOut = 0;     // beyond the columns read, in the widest line
    qint64 impossibleTimes = 0; // lines skipped for a date or time that does not exist
    qint64 firstImpossibleTime = 0;
    QList<Column> columns;
    // A reading's place as the check writes it: its time, or its line.
    QString where(double x) const;

private:
    QString span(double length) const;
};

} // namespace gf
