#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

namespace gf {

// Ticks of a time axis (milliseconds since the epoch, UTC as written) at round calendar steps inside the range
// shown: whole seconds, minutes, hours, days, weeks, months or years, the smallest step that gives at most
// `most` of them. A label shows the time of day when the step is under a day, the date when the ticks cross
// days, written as `locale` writes short dates; `context` is what every label leaves out: the date of ticks
// within one day, the year of ticks within one year.
struct TimeTicks {
    std::vector<double> at;
    QStringList labels;
    QString context;
};
TimeTicks timeTicks(double from, double to, int most, const QLocale& locale);

// Ticks of a line-number axis: whole numbers at steps of 1, 2 or 5 times a power of ten, at most `most`.
std::vector<double> lineTicks(double from, double to, int most);

// A date as `locale` writes it in numbers, day, month and year in its order: "dd/MM/yyyy" in Italian,
// "dd.MM.yyyy" in German, "MM/dd/yyyy" in American English. Without the year: "dd/MM", "dd.MM.", "MM/dd".
QString numericDateFormat(const QLocale& locale, bool withYear);

} // namespace gf
