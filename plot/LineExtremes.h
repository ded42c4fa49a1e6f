#pragma once

#include <QPointF>
#include <vector>

namespace gf {

// What a line through many readings shows at a given resolution. The x range is cut into equal slices;
// each keeps its first and last reading by x, its lowest and highest, and where its first gap falls (a
// reading whose y is NaN, which breaks the line). Drawn through what is kept, the line reaches every
// extreme and breaks at every gap the whole line would, from a few points a slice.
class LineExtremes {
public:
    // Readings outside [from, to] count in the nearest slice.
    LineExtremes(double from, double to, int slices);

    void add(double x, double y);
    // What is kept, sorted by x.
    std::vector<QPointF> points() const;

private:
    struct Slice {
        QPointF first, last, low, high;
        double gapAt = 0;
        bool any = false; // a reading that is not a gap
        bool gap = false;
    };
    double m_from;
    double m_scale; // slices per unit of x
    std::vector<Slice> m_slices;
};

} // namespace gf
