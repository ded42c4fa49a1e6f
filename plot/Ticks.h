#pragma once

#include <QString>

namespace gf {

// A time range (milliseconds since the epoch, UTC as written) widened to whole steps of a round length,
// from a second to a year, so that `ticks` ticks spaced evenly across it fall on round times; at most
// `most` of them. `format` labels them: the time of day, with the date when the range covers more than
// one day, and the year when it covers more than one year. `context` is what the labels leave out: the
// date of a range within a day, the year of one within a year.
struct TimeSpan {
    double from = 0;
    double to = 0;
    int ticks = 2;
    QString format;
    QString context;
};
TimeSpan roundTimeSpan(double from, double to, int most);

} // namespace gf
