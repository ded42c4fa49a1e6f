/*
 * Picks tick positions and labels for a time axis, whose values are milliseconds since the epoch
 * in UTC, and for a line-number axis. timeTicks tries fixed millisecond steps from 100 ms up to a
 * week, then month steps, then year steps, and keeps the first whose ticks fit within `most`.
 * evenTicks and monthTicks stop once they hold more than `most` ticks, so a step that is too fine
 * is turned down without listing all of its ticks. The chosen step then sets the label format,
 * built from the locale's numeric date order by numericDateFormat, and a context string holds the
 * date or year that all labels share.
 */
#include "plot/Ticks.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace gf {

namespace {

constexpr double kSecond = 1000;
constexpr double kMinute = 60 * kSecond;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;
// Weeks start on a Monday: 5 January 1970 was one.
constexpr double kFirstMonday = 4 * kDay;
// Beyond this the range is no calendar any more (the dates of a file run from year 1 to 9999).
constexpr double kLongestRange = 1e16;

// Rounds to the nearest whole millisecond and reads the result in UTC, so ticks are placed on UTC
// days and months.
QDateTime timeAt(double ms) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(ms)), Qt::UTC);
}

double msOf(const QDate& date) {
    return static_cast<double>(QDateTime(date, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
}

// Ticks every `step` milliseconds from `origin`, inside the range.
std::vector<double> evenTicks(double from, double to, double step, double origin, int most) {
    std::vector<double> at;
    // The first tick is the smallest origin plus a whole number of steps that is not below `from`:
    // from 1250, step 500, origin 0 gives ceil(2.5) * 500 = 1500.
    for (double t = std::ceil((from - origin) / step) * step + origin; t <= to; t += step) {
        // Stops at most + 1 ticks, which is just enough for the caller to see that the step is too
        // fine.
        if (static_cast<int>(at.size()) > most)
            break;
        at.push_back(t);
    }
    return at;
}

// Ticks on the first day of every `months`-th month (counted from year 0), inside the range.
std::vector<double> monthTicks(double from, double to, int months, int most) {
    std::vector<double> at;
    const QDate first = timeAt(from).date();
    // Counts months from year 0; rounding up to a multiple of `months` turns March 2024 with
    // months 6 into index 24294, which is July 2024.
    int index = first.year() * 12 + first.month() - 1;
    index = (index + months - 1) / months * months;
    for (;; index += months) {
        const double t = msOf(QDate(index / 12, index % 12 + 1, 1));
        // With an index that was not rounded up, the first day of from's own month lies before
        // `from` and is passed over.
        if (t < from)
            continue;
        if (t > to || static_cast<int>(at.size()) > most)
            break;
        at.push_back(t);
    }
    return at;
}

} // namespace

QString numericDateFormat(const QLocale& locale, bool withYear) {
    // The order and the separator of the locale's short date; the C locale writes its months in words, so
    // it keeps the day-first numbers that the program wrote before it knew the locale.
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    QString order;
    QChar separator;
    // Takes d, m and y in the order they first appear, whatever their case, and takes as separator
    // the first character after the first field that is neither a letter nor a space: "dd.MM.yy"
    // gives "dmy" and '.'.
    for (const QChar c : shortFormat) {
        const QChar lower = c.toLower();
        if ((lower == QLatin1Char('d') || lower == QLatin1Char('m') || lower == QLatin1Char('y')) &&
            !order.contains(lower))
            order += lower;
        else if (separator.isNull() && !order.isEmpty() && !c.isLetter() && !c.isSpace())
            separator = c;
    }
    // Falls back to dd/MM/yyyy when the locale's short format yields no complete numeric order or
    // spells out the month.
    if (locale.language() == QLocale::C || order.size() != 3 || separator.isNull() ||
        shortFormat.contains(QLatin1String("MMM"))) {
        order = QStringLiteral("dmy");
        separator = QLatin1Char('/');
    }
    QStringList parts;
    for (const QChar part : order) {
        if (part == QLatin1Char('d'))
            parts << QStringLiteral("dd");
        else if (part == QLatin1Char('m'))
            parts << QStringLiteral("MM");
        else if (withYear)
            parts << QStringLiteral("yyyy");
    }
    QString format = parts.join(separator);
    // "01.03." is how German writes a day without its year.
    if (!withYear && separator == QLatin1Char('.') && order.endsWith(QLatin1Char('y')))
        format += separator;
    return format;
}

TimeTicks timeTicks(double from, double to, int most, const QLocale& locale) {
    TimeTicks ticks;
    // An empty result covers non-finite or reversed ranges and spans too wide for a calendar.
    if (!std::isfinite(from) || !std::isfinite(to) || to < from || to - from > kLongestRange)
        return ticks;
    most = std::max(most, 2);
    // The steps, smallest first: milliseconds up to a week, then months, then years.
    static constexpr double evenSteps[] = {100,          200,          500,          kSecond,  2 * kSecond, 5 * kSecond,
                                           10 * kSecond, 15 * kSecond, 30 * kSecond, kMinute,  2 * kMinute, 5 * kMinute,
                                           10 * kMinute, 15 * kMinute, 30 * kMinute, kHour,    2 * kHour,   3 * kHour,
                                           6 * kHour,    12 * kHour,   kDay,         2 * kDay, 7 * kDay};
    static constexpr int monthSteps[] = {1, 2, 3, 6};
    static constexpr int yearSteps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
    double step = 0;
    for (const double s : evenSteps) {
        // Weekly ticks are counted from kFirstMonday so they fall on Mondays; shorter steps count
        // from the epoch, so a day step lands on UTC midnight.
        ticks.at = evenTicks(from, to, s, s == 7 * kDay ? kFirstMonday : 0, most);
        if (static_cast<int>(ticks.at.size()) <= most) {
            step = s;
            break;
        }
    }
    int months = 0;
    if (step == 0) {
        for (const int m : monthSteps) {
            ticks.at = monthTicks(from, to, m, most);
            if (static_cast<int>(ticks.at.size()) <= most) {
                months = m;
                break;
            }
        }
    }
    if (step == 0 && months == 0) {
        // Year steps reuse monthTicks with 12 * y months, so ticks fall on 1 January of years
        // divisible by y.
        for (const int y : yearSteps) {
            ticks.at = monthTicks(from, to, 12 * y, most);
            if (static_cast<int>(ticks.at.size()) <= most)
                break;
        }
    }
    if (ticks.at.empty())
        return ticks;

    const QDate first = timeAt(ticks.at.front()).date();
    const QDate last = timeAt(ticks.at.back()).date();
    const bool oneYear = first.year() == last.year();
    QString format;
    // Steps under a day show the time with precision matching the step: minutes, seconds or
    // milliseconds.
    if (step > 0 && step < kDay) {
        QString time = step >= kMinute
                           ? QStringLiteral("HH:mm")
                           : (step >= kSecond ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm:ss.zzz"));
        // When all ticks fall on one day, the date moves to the context; otherwise each label puts
        // the date above the time, and the year only when the ticks span years.
        if (first == last) {
            format = time;
            ticks.context = locale.toString(first, numericDateFormat(locale, true));
        } else {
            format = numericDateFormat(locale, !oneYear) + QLatin1Char('\n') + time;
        }
    } else if (step > 0) {
        format = numericDateFormat(locale, !oneYear);
    } else if (months > 0) {
        format = QStringLiteral("MMM yyyy");
    } else {
        format = QStringLiteral("yyyy");
    }
    // When the labels leave out the year and all ticks fall in one year, the context supplies it.
    if (ticks.context.isEmpty() && oneYear && !format.contains(QLatin1String("yyyy")))
        ticks.context = QString::number(first.year());
    for (const double t : ticks.at)
        ticks.labels << locale.toString(timeAt(t), format);
    return ticks;
}

std::vector<double> lineTicks(double from, double to, int most) {
    std::vector<double> at;
    if (!std::isfinite(from) || !std::isfinite(to) || to < from)
        return at;
    most = std::max(most, 2);
    // Steps are never below 1. For 0 to 730 with most 10, rough is 73 and power is 10; steps of
    // 10, 20 and 50 would give 74, 37 and 15 ticks, so 100 is chosen with 8 ticks.
    const double rough = std::max(1.0, (to - from) / most);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        step = m * power;
        if (std::floor(to / step) - std::ceil(from / step) + 1 <= most)
            break;
    }
    for (double t = std::ceil(from / step) * step; t <= to && static_cast<int>(at.size()) <= most; t += step)
        at.push_back(t);
    return at;
}

} // namespace gf
