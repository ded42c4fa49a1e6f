/*
 * Reduces a line of many readings to a few points a slice, so that drawing it stays cheap. The
 * constructor fixes the slice width, add files each reading into its slice, and points walks the
 * slices in x order to collect what each slice kept. Readings may be added in any x order, and
 * points may be asked for at any time.
 */
#include "plot/LineExtremes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gf {

// Example: from 0, to 100, 10 slices gives 0.1 slices per unit, so x 37 falls in slice 3. When
// `to` is not above `from`, the scale is 0 and every reading lands in slice 0; fewer than one
// slice counts as one.
LineExtremes::LineExtremes(double from, double to, int slices)
    : m_from(from), m_scale(to > from ? std::max(slices, 1) / (to - from) : 0),
      m_slices(static_cast<size_t>(std::max(slices, 1))) {}

void LineExtremes::add(double x, double y) {
    // A NaN x goes to slice 0. x equal to `to` gives 10 of 10 slices and is clamped into the last.
    const double at = std::floor((x - m_from) * m_scale);
    const auto last = static_cast<double>(m_slices.size() - 1);
    Slice& s = m_slices[static_cast<size_t>(std::clamp(std::isnan(at) ? 0.0 : at, 0.0, last))];
    if (std::isnan(y)) {
        // Of a slice's gaps, only the one with the smallest x is kept.
        if (!s.gap || x < s.gapAt)
            s.gapAt = x;
        s.gap = true;
        return;
    }
    const QPointF p(x, y);
    if (!s.any) {
        s.first = s.last = s.low = s.high = p;
        s.any = true;
        return;
    }
    if (x < s.first.x())
        s.first = p;
    // >= makes the later of two readings at the same x the last one.
    if (x >= s.last.x())
        s.last = p;
    if (y < s.low.y())
        s.low = p;
    if (y > s.high.y())
        s.high = p;
}

std::vector<QPointF> LineExtremes::points() const {
    std::vector<QPointF> kept;
    for (const Slice& s : m_slices) {
        const size_t begin = kept.size();
        if (s.any) {
            for (const QPointF& p : {s.first, s.low, s.high, s.last}) {
                // Duplicates are looked for only among this slice's points, so a reading that is
                // both the first and the lowest is kept once.
                const auto same = [&p](const QPointF& k) { return k.x() == p.x() && k.y() == p.y(); };
                if (std::none_of(kept.begin() + static_cast<std::ptrdiff_t>(begin), kept.end(), same))
                    kept.push_back(p);
            }
        }
        if (s.gap)
            kept.emplace_back(s.gapAt, std::numeric_limits<double>::quiet_NaN());
        // Slices come in ascending x, so sorting each slice's own points is enough to sort the
        // whole result; the gap point sits at its x among them and breaks the line there.
        std::stable_sort(kept.begin() + static_cast<std::ptrdiff_t>(begin), kept.end(),
                         [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    }
    return kept;
}

} // namespace gf
