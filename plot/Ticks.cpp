#include "plot/Ticks.h"

#include <QDateTime>
#include <cmath>

namespace gf {

namespace {

constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

} // namespace

TimeSpan roundTimeSpan(double from, double to, int most) {
    static constexpr qint64 steps[] = {kSecond,    2 * kSecond, 5 * kSecond, 10 * kSecond, 15 * kSecond, 30 * kSecond,
                                       kMinute,    2 * kMinute, 5 * kMinute, 10 * kMinute, 15 * kMinute, 30 * kMinute,
                                       kHour,      2 * kHour,   3 * kHour,   6 * kHour,    12 * kHour,   kDay,
                                       2 * kDay,   7 * kDay,    14 * kDay,   28 * kDay,    91 * kDay,    182 * kDay,
                                       364 * kDay, 728 * kDay,  1820 * kDay, 3640 * kDay,  18200 * kDay, 36400 * kDay};
    TimeSpan span;
    const auto a = static_cast<qint64>(std::floor(from));
    const auto b = static_cast<qint64>(std::ceil(to));
    qint64 step = steps[std::size(steps) - 1];
    qint64 first = a, last = b;
    for (const qint64 s : steps) {
        // Whole steps since the epoch: midnight as written for days; weeks and longer from the first day.
        const qint64 unit = std::min(s, kDay);
        qint64 lo = a >= 0 ? a / unit * unit : -((-a + unit - 1) / unit) * unit;
        if (s > kDay)
            lo = lo / kDay * kDay;
        qint64 n = (b - lo + s - 1) / s;
        if (n < 1)
            n = 1;
        if (n <= most - 1) {
            step = s;
            first = lo;
            last = lo + n * s;
            break;
        }
    }
    span.from = static_cast<double>(first);
    span.to = static_cast<double>(last);
    span.ticks = static_cast<int>((last - first) / step) + 1;
    const QDate start = QDateTime::fromMSecsSinceEpoch(first, Qt::UTC).date();
    const QDate end = QDateTime::fromMSecsSinceEpoch(last, Qt::UTC).date();
    const bool years = start.year() != end.year() && !(end == QDate(start.year() + 1, 1, 1));
    const QString date = years ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM");
    if (step >= kDay)
        span.format = date;
    else if (start != end && !(last % kDay == 0 && end == start.addDays(1)))
        span.format = date + (step >= kMinute ? QStringLiteral(" HH:mm") : QStringLiteral(" HH:mm:ss"));
    else
        span.format = step >= kMinute ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss");
    if (!span.format.contains(QLatin1String("dd")))
        span.context = start.toString(QStringLiteral("dd/MM/yyyy"));
    else if (!years)
        span.context = QString::number(start.year());
    return span;
}

} // namespace gf
