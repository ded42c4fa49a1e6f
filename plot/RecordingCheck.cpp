/*
 * Builds a RecordingCheck from a parsed recording and turns it into readable lines.
 * RecordingCheck::of copies the parser's counts, then for each series measures its span, value
 * range, usual step, gaps, steps back, suspect readings and, when asked, a base reading for
 * changes. A second pass adds each column's non-finite and unreadable values, inserting columns
 * the parser gave no readings for. lines gives the full report and summary one short line; both
 * format numbers through userNumbers and words through the translations.
 */
#include "plot/RecordingCheck.h"

#include "plot/RecordingParser.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace gf {

namespace {

// What loggers write when a sensor gives nothing.
constexpr double kSentinels[] = {9999.9999, -9999.9999, 9999.0, -9999.0, -99.99};

// The match is relative: within 9999 × 1e-12 (about 1e-8) of 9999.0 counts, so 9999.0000000001 is
// a sentinel and 9999.5 is not.
bool sentinel(double y) {
    for (const double s : kSentinels) {
        if (std::abs(y - s) <= std::abs(s) * 1e-12)
            return true;
    }
    return false;
}

// The value at `share` of the way through `values`, which it reorders.
double quantile(std::vector<double>& values, double share) {
    // `values` must not be empty. The index is truncated: 5 values at 0.5 give index 2, the
    // median; 101 values at 0.99 give index 99.
    const auto at = static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    // nth_element only partly orders the vector, which is enough for a later call on the same
    // vector to select again.
    std::nth_element(values.begin(), values.begin() + at, values.end());
    return values[static_cast<size_t>(at)];
}

// Readings and counts as the user's system writes numbers ("12,5" in Italian); plain under the C locale,
// as scripts that read the check set it.
QLocale userNumbers() {
    // A default QLocale follows the system's default locale.
    QLocale locale;
    // The C locale (LANG=C.UTF-8 included) writes numbers plainly.
    if (locale.language() == QLocale::C)
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

QString number(double y) {
    QLocale locale = userNumbers();
    // Group separators are dropped so that 12345.5 is never written "12,345.5".
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator); // a reading, not a count
    return locale.toString(y, 'g', 10);
}

// A change: "+0.5", "-0.5", "0".
QString signedNumber(double y) {
    // Positive changes get the locale's plus sign; negatives already carry their minus, and zero
    // is written plain.
    return y > 0 ? QLocale().positiveSign() + number(y) : number(y);
}

QString count(qint64 n) {
    return userNumbers().toString(n);
}

} // namespace

bool RecordingCheck::Column::isSuspect(double y) const {
    return sentinel(y) || y < farBelow || y > farAbove;
}

bool RecordingCheck::Column::operator==(const Column& o) const {
    // What decides which readings are drawn as suspects, and where the gaps are.
    return column == o.column && farBelow == o.farBelow && farAbove == o.farAbove && suspects == o.suspects &&
           gapList == o.gapList;
}

QString RecordingCheck::Column::title() const {
    // An unnamed column 3 with unit "V" is titled "Column 3 [V]".
    const QString named = name.isEmpty() ? tr("Column %1").arg(column) : name;
    return unit.isEmpty() ? named : QStringLiteral("%1 [%2]").arg(named, unit);
}

RecordingCheck RecordingCheck::of(const RecordingParser& parser, std::optional<double> changesSince) {
    RecordingCheck check;
    check.changesSince = changesSince;
    check.timeAxis = parser.timeAxis();
    check.lineCount = parser.lines();
    check.skipped = parser.oddLines();
    check.firstSkipped = parser.firstOddLine();
    check.blank = parser.blankLines();
    check.header = parser.headerLines();
    check.notDrawn = parser.nonFinite();
    check.impossibleTimes = parser.impossibleTimes();
    check.firstImpossibleTime = parser.firstImpossibleTime();
    check.columnsLeftOut = parser.columnsLeftOut();

    std::vector<double> work; // reused: steps, then readings
    for (const Series& s : parser.series()) {
        Column c;
        c.column = s.column;
        c.name = s.name;
        c.unit = s.unit;
        const std::vector<QPointF>& p = s.points;
        c.readings = static_cast<qint64>(p.size());
        // A series with no points is still listed, with no readings, so that the report can say
        // so.
        if (p.empty()) {
            check.columns.append(c);
            continue;
        }
        c.first = p.front().x();
        c.last = p.back().x();
        c.low = c.high = p.front().y();
        work.clear();
        work.reserve(p.size());
        for (size_t i = 0; i < p.size(); ++i) {
            c.low = std::min(c.low, p[i].y());
            c.high = std::max(c.high, p[i].y());
            if (i == 0)
                continue;
            // Steps of zero (two readings at one x) count neither as an interval nor as going
            // back.
            const double step = p[i].x() - p[i - 1].x();
            if (step > 0) {
                work.push_back(step);
            } else if (step < 0) {
                // The post-increment makes only the first step back record where it went from and
                // to.
                if (c.backwards++ == 0) {
                    c.firstBackwards = p[i - 1].x();
                    c.backTo = p[i].x();
                }
            }
        }
        // The usual interval is the median forward step: x 0, 1, 2, 3, 10 give steps 1, 1, 1, 7,
        // and index 1 of those is 1. The step of 7 is a gap only if it exceeds kGapIntervals
        // intervals.
        if (!work.empty())
            c.interval = quantile(work, 0.5);
        // A column with no forward step keeps its starting interval and is searched for no gaps.
        if (c.interval > 0) {
            const double longer = c.interval * kGapIntervals;
            for (size_t i = 1; i < p.size(); ++i) {
                const Gap gap{p[i - 1].x(), p[i].x()};
                if (gap.to - gap.from <= longer)
                    continue;
                ++c.gaps;
                // The strict > keeps the earlier of two equally long gaps as the longest.
                if (gap.to - gap.from > c.longest.to - c.longest.from)
                    c.longest = gap;
                // gaps counts every gap; only the first kGapsKept are kept.
                if (c.gapList.size() < kGapsKept)
                    c.gapList.push_back(gap);
            }
        }
        // Far outside: measured against the column's own bulk, so one wild reading cannot widen it.
        work.clear();
        for (const QPointF& point : p)
            work.push_back(point.y());
        const double q01 = quantile(work, 0.01);
        const double q99 = quantile(work, 0.99);
        const double spread = q99 - q01;
        // When the 1st and 99th percentiles meet, as when almost every reading is the same,
        // farBelow and farAbove stay as Column starts them.
        if (spread > 0) {
            c.farBelow = q01 - kFarOutside * spread;
            c.farAbove = q99 + kFarOutside * spread;
        }
        bool usual = false;
        for (const QPointF& point : p) {
            const double y = point.y();
            Suspect::Why why;
            if (sentinel(y)) {
                why = Suspect::Why::Sentinel;
            } else {
                // The usual range leaves out only sentinels; readings far outside still widen it.
                c.usualLow = usual ? std::min(c.usualLow, y) : y;
                c.usualHigh = usual ? std::max(c.usualHigh, y) : y;
                usual = true;
                if (y < c.farBelow || y > c.farAbove)
                    why = Suspect::Why::FarOutside;
                else
                    continue;
            }
            // suspects counts all; only the first kListed are listed, in reading order.
            if (c.suspects++ < kListed)
                c.listedSuspects.push_back(Suspect{point.x(), y, why});
        }
        // A column of nothing but sentinels falls back to its full range.
        if (!usual) {
            c.usualLow = c.low;
            c.usualHigh = c.high;
        }
        if (changesSince) {
            // The base is the first reading that is not suspect at or after changesSince; failing
            // that, the column's first reading that is not suspect, since later ones before
            // changesSince are skipped once a base is held.
            for (const QPointF& point : p) {
                if (c.isSuspect(point.y()) || (c.haveBase && point.x() < *changesSince))
                    continue;
                c.haveBase = true;
                c.baseAt = point.x();
                c.base = point.y();
                if (point.x() >= *changesSince)
                    break;
            }
        }
        check.columns.append(c);
    }
    // Readings that are not numbers, and values that are no number at all, in the columns that have some
    // and in those that have nothing else.
    for (int column = 1; column <= RecordingParser::kMaxColumns; ++column) {
        const qint64 count = parser.nonFiniteIn(column);
        const NotRead& notRead = parser.notReadIn(column);
        if (count == 0 && notRead.count == 0)
            continue;
        auto it = std::find_if(check.columns.begin(), check.columns.end(),
                               [&](const Column& c) { return c.column == column; });
        if (it == check.columns.end()) {
            Column c;
            c.column = column;
            c.name = parser.nameOf(column);
            c.unit = parser.unitOf(column);
            qsizetype at = 0;
            // The new column goes before the first with a higher number, which keeps the list in
            // column order as long as it already was.
            while (at < check.columns.size() && check.columns[at].column < column)
                ++at;
            it = check.columns.insert(check.columns.begin() + at, c);
        }
        it->notNumbers = notRead.count;
        it->firstNotNumber = notRead.firstLine;
        it->notNumberText = notRead.firstText;
        if (count == 0)
            continue;
        // Non-finite values count as suspects and are listed, up to kListed in all, then sorted by
        // x among the others.
        it->suspects += count;
        for (const NotDrawn& n : parser.notDrawn()) {
            if (n.column == column && it->listedSuspects.size() < static_cast<size_t>(kListed))
                it->listedSuspects.push_back(Suspect{n.x, n.value, Suspect::Why::NotANumber});
        }
        std::sort(it->listedSuspects.begin(), it->listedSuspects.end(),
                  [](const Suspect& a, const Suspect& b) { return a.x < b.x; });
    }
    return check;
}

bool RecordingCheck::drawable() const {
    return std::any_of(columns.cbegin(), columns.cend(), [](const Column& c) { return c.readings > 0; });
}

QString RecordingCheck::where(double x) const {
    if (!timeAxis)
        return tr("line %1").arg(static_cast<qint64>(x));
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(x), Qt::UTC);
    // The format shows only the precision x has: x 90500 is not a whole minute or second, so it
    // prints "1970-01-01 00:01:30.500".
    const qint64 ms = static_cast<qint64>(x) % 60000;
    if (ms == 0)
        return t.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return t.toString(ms % 1000 == 0 ? QStringLiteral("yyyy-MM-dd HH:mm:ss")
                                     : QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QString RecordingCheck::span(double length) const {
    if (!timeAxis)
        return tr("%n lines", "", static_cast<int>(length));
    const auto ms = static_cast<qint64>(std::llround(length));
    // 90061000 ms gives "1 d 1 h 1 min 1 s". Hours are also written when days and minutes are, so
    // 86460000 gives "1 d 0 h 1 min"; zero gives "0 s".
    const qint64 days = ms / 86400000, hours = ms / 3600000 % 24, minutes = ms / 60000 % 60;
    const double seconds = static_cast<double>(ms % 60000) / 1000.0;
    QStringList parts;
    if (days > 0)
        parts << tr("%1 d").arg(days);
    if (hours > 0 || (days > 0 && minutes > 0))
        parts << tr("%1 h").arg(hours);
    if (minutes > 0)
        parts << tr("%1 min").arg(minutes);
    if (seconds > 0 || parts.isEmpty())
        parts << tr("%1 s").arg(seconds);
    return parts.join(QLatin1Char(' '));
}

QStringList RecordingCheck::lines() const {
    QStringList out;
    for (const Column& c : columns) {
        if (c.readings == 0) {
            out << tr("%1: no reading that can be drawn").arg(c.title());
            continue;
        }
        // Without times the ends are lines ("line 4"), which some languages introduce otherwise than times.
        const int n = static_cast<int>(c.readings);
        QString line = (timeAxis ? tr("%1: %2 readings from %3 to %4", "", n)
                                 : tr("%1: %2 readings from %3 to %4", "line numbers", n))
                           .arg(c.title(), count(c.readings), where(c.first), where(c.last));
        if (c.interval > 0)
            line += timeAxis ? tr(", usually every %1").arg(span(c.interval))
                             : tr(", usually every %n lines", "", static_cast<int>(c.interval));
        line += tr("; values %1 to %2").arg(number(c.low), number(c.high));
        // Changes run from the usual low to the usual high, each less the base reading.
        if (changesSince && c.haveBase)
            line += tr("; changes %1 to %2 since %3")
                        .arg(signedNumber(c.usualLow - c.base), signedNumber(c.usualHigh - c.base), where(c.baseAt));
        out << line;
    }
    // Columns read on the same lines share their gaps and their steps back: they are told once.
    const auto sharing = [this](qsizetype i, auto same) {
        QStringList titles;
        if (i > 0 && same(columns[i - 1], columns[i]))
            return titles;
        for (qsizetype j = i; j < columns.size() && (j == i || same(columns[j], columns[i])); ++j)
            titles << columns[j].title();
        return titles;
    };
    const auto sameGaps = [](const Column& a, const Column& b) { return a.gaps == b.gaps && a.gapList == b.gapList; };
    const auto sameBackwards = [](const Column& a, const Column& b) {
        return a.backwards == b.backwards && a.firstBackwards == b.firstBackwards && a.backTo == b.backTo;
    };
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        const QStringList titles = sharing(i, sameGaps);
        if (c.gaps == 0 || titles.isEmpty())
            continue;
        const int n = static_cast<int>(c.gaps);
        out << (timeAxis ? tr("Gaps in %1: %n longer than %2; the longest %3, from %4 to %5", "", n)
                         : tr("Gaps in %1: %n longer than %2; the longest %3, from %4 to %5", "line numbers", n))
                   .arg(titles.join(QStringLiteral(", ")), span(c.interval * kGapIntervals),
                        span(c.longest.to - c.longest.from), where(c.longest.from), where(c.longest.to));
        // At most kListed gaps are written, though up to kGapsKept are stored.
        for (size_t g = 0; g < std::min(c.gapList.size(), static_cast<size_t>(kListed)); ++g)
            out << (timeAxis ? tr("  gap from %1 to %2 (%3)") : tr("  gap from %1 to %2 (%3)", "line numbers"))
                       .arg(where(c.gapList[g].from), where(c.gapList[g].to),
                            span(c.gapList[g].to - c.gapList[g].from));
        // The rest is counted from all the gaps, not from the stored list.
        if (c.gaps > kListed)
            out << tr("  and %n more", "gaps", static_cast<int>(c.gaps - kListed));
    }
    for (const Column& c : columns) {
        if (c.suspects == 0)
            continue;
        out << tr("Suspect readings in %1: %2").arg(c.title(), count(c.suspects));
        for (const Suspect& s : c.listedSuspects) {
            const QString why = s.why == Suspect::Why::Sentinel     ? tr("a value loggers write for no reading")
                                : s.why == Suspect::Why::FarOutside ? tr("far outside the column's range")
                                                                    : tr("not a number");
            out << tr("  %1: %2 (%3)").arg(where(s.x), number(s.value), why);
        }
        if (c.suspects > kListed)
            out << tr("  and %n more", "suspect readings", static_cast<int>(c.suspects - kListed));
    }
    for (const Column& c : columns) {
        if (c.notNumbers > 0)
            out << tr("Values that are not numbers in %1: %n, the first at line %2 (\"%3\")", "",
                      static_cast<int>(c.notNumbers))
                       .arg(c.title(), QString::number(c.firstNotNumber), c.notNumberText);
    }
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        const QStringList titles = sharing(i, sameBackwards);
        if (c.backwards > 0 && !titles.isEmpty())
            out << tr("Time goes back in %1: %n times, first from %2 to %3", "", static_cast<int>(c.backwards))
                       .arg(titles.join(QStringLiteral(", ")), where(c.firstBackwards), where(c.backTo));
    }
    // The count gives the plural form; the column limit fills in %1.
    if (columnsLeftOut > 0)
        out << tr("Columns not read: %n after column %1 (only the first %1 columns are read)", "", columnsLeftOut)
                   .arg(RecordingParser::kMaxColumns);
    if (impossibleTimes > 0)
        out << tr("Lines with a date or time that does not exist: %n, the first at line %1", "",
                  static_cast<int>(impossibleTimes))
                   .arg(firstImpossibleTime);
    // Counted in the plural form of the number of lines read, written as the user's system writes it.
    QString skippedLine = skipped == 0
                              ? tr("Lines skipped: none of %1", "", static_cast<int>(lineCount)).arg(count(lineCount))
                              : tr("Lines skipped: %1 of %2, the first at line %3", "", static_cast<int>(skipped))
                                    .arg(count(skipped), count(lineCount), count(firstSkipped));
    const QString headers = tr("%n header", "lines", static_cast<int>(header));
    const QString blanks = tr("%n blank", "lines", static_cast<int>(blank));
    // Header and blank lines are not counted as skipped but are named beside the count when
    // present.
    if (header > 0 && blank > 0)
        skippedLine += tr(" (besides %1 and %2)").arg(headers, blanks);
    else if (header > 0 || blank > 0)
        skippedLine += tr(" (besides %1)").arg(header > 0 ? headers : blanks);
    out << skippedLine;
    return out;
}

QString RecordingCheck::summary() const {
    if (!drawable())
        return tr("no reading");
    // Columns read on the same lines share their gaps: the most any column has is the recording's count.
    qint64 gaps = 0, suspects = 0, notNumbers = 0, backwards = 0;
    Gap longest;
    for (const Column& c : columns) {
        gaps = std::max(gaps, c.gaps);
        if (c.longest.to - c.longest.from > longest.to - longest.from)
            longest = c.longest;
        suspects += c.suspects;
        notNumbers += c.notNumbers;
        // Steps back are also shared by columns read on the same lines, so the largest count is
        // taken; suspects and values that are not numbers belong to one column each and are added
        // up.
        backwards = std::max(backwards, c.backwards);
    }
    const auto counted = [](const char* text, qint64 n) {
        // tr takes an int count for its plural form, so larger counts are clamped to the largest
        // int.
        return tr(text, "", static_cast<int>(std::min<qint64>(n, std::numeric_limits<int>::max())));
    };
    QStringList parts;
    // QT_TR_N_NOOP marks each text for translation while tr itself is called in the lambda with
    // the text it is passed.
    if (gaps > 0)
        parts << counted(QT_TR_N_NOOP("%n gaps, longest %1"), gaps).arg(span(longest.to - longest.from));
    if (suspects > 0)
        parts << counted(QT_TR_N_NOOP("%n suspect readings"), suspects);
    if (notNumbers > 0)
        parts << counted(QT_TR_N_NOOP("%n values that are not numbers"), notNumbers);
    if (backwards > 0)
        parts << counted(QT_TR_N_NOOP("time goes back %n times"), backwards);
    if (impossibleTimes > 0)
        parts << counted(QT_TR_N_NOOP("%n dates or times that do not exist"), impossibleTimes);
    if (skipped > 0)
        parts << counted(QT_TR_N_NOOP("%n lines skipped"), skipped);
    // A drawable recording with none of these findings is reported as clean of gaps and suspects.
    if (parts.isEmpty())
        return tr("no gaps, no suspect readings");
    return parts.join(QStringLiteral("; "));
}

} // namespace gf
