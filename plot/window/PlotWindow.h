#pragma once

#include "plot/RecordingParser.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <map>

class QImage;
class QLabel;
class QPushButton;

class QChart;
class QChartView;
class QLineSeries;
class QAbstractAxis;
class QValueAxis;
class QDateTimeAxis;

namespace gf {

class Recording;

// The readings of a recording drawn as lines, one per column, in one chart whose legend shows and hides
// them; drag a rectangle to zoom, "Reset zoom" (or a right click) to go back to the whole recording. It
// grows while a recording arrives, redrawn a few times a second at most, and keeps the user's zoom.
//
// What is drawn is bounded by the plot's width, not by the recording: each line holds, per pixel column of
// the x range shown, the lowest and the highest reading of that column (a lone spike stays visible). New
// readings are added to the last column; the lines are worked out again from the readings only when the
// range or the width changes: on zoom, on resize, or when the recording outgrows the axis, which then grows
// by a quarter at least, so that this stays rare.
class PlotWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kRedrawEvery{300};

    explicit PlotWindow(const QString& title, QWidget* parent = nullptr);
    ~PlotWindow() override;

    // Shows what `recording` holds now, then follows it until it is destroyed: new lines are parsed as they
    // come and drawn at the next redraw; a new recording clears the plot.
    void follow(const Recording& recording);
    // A whole file's text at once, drawn now.
    void addText(const QByteArray& text);
    // Draws what has come since the last redraw.
    void redraw();

    const RecordingParser& parser() const { return m_parser; }
    qint64 pointsDrawn() const;
    // What the summary line under the chart says.
    QString summary() const;

    // The chart alone, titled, drawn off-screen into a picture of `size`.
    QImage picture(const QString& title, const QSize& size);

private:
    // The pixel columns a line is reduced to: `columns` of them across x from `from` to `to`.
    struct Grid {
        double from = 0;
        double to = 0;
        int columns = 0;
        bool operator==(const Grid& o) const { return from == o.from && to == o.to && columns == o.columns; }
        bool operator!=(const Grid& o) const { return !(*this == o); }
        // -1 left of the range, `columns` right of it.
        int columnOf(double x) const;
    };

    // One column's line as drawn: consecutive readings that fall in the same pixel column are one run,
    // drawn as its lowest and highest reading (the first and last, outside the range shown). It is held by
    // two series: the body, whose runs are closed, and a short tail from the body's last point on, where
    // new readings go. The chart works out a whole series again (and repaints all it covers) at any change
    // of it: most redraws change only the tail.
    struct Trace {
        QLineSeries* line = nullptr; // the body, in the legend
        QLineSeries* tail = nullptr;
        size_t taken = 0; // readings of the series in `drawn`
        std::vector<QPointF> drawn;
        size_t dirtyFrom = 0; // drawn[0, dirtyFrom) is already in the series
        size_t bodyEnd = 0;   // drawn[0, bodyEnd) is the body
        bool bodyStale = true;
        size_t bounded = 0; // readings of the series counted in the window's ranges
        int runColumn = 0;
        size_t runStart = 0; // where the run's points begin in `drawn`
        QPointF first, last, low, high;
        bool lowFirst = true; // the lowest reading came before the highest
        bool inRun = false;

        void restart();
        void take(const QPointF& p, const Grid& grid);
        // Hands the series what changed: the tail, and the body when the tail has grown long.
        void sync();
        qint64 count() const;
    };

    void clear();
    // Drops what is drawn, axes included, to draw the parser's series again from their start.
    void startOver();
    void takeLines(qsizetype first, qsizetype count);
    void ensureAxes();
    Trace& traceFor(int column);
    void toggle(const Trace& trace);
    // The x range shown now, and the columns across it.
    Grid currentGrid() const;
    // Sets the axes to the readings' range, or one that grew from the last; does nothing while zoomed.
    void setRanges(bool fit);
    // Works every line out again when the range shown or the width has changed since it was last.
    void refine();
    void rebuild();
    void resetZoom();
    void userZoomed();

    RecordingParser m_parser;
    QPointer<const Recording> m_recording;
    qsizetype m_taken = 0; // lines of the recording parsed
    int m_revision = 0;    // of the parser's series, as drawn
    QChart* m_chart = nullptr;
    QChartView* m_view = nullptr;
    QPushButton* m_resetZoom = nullptr;
    QLabel* m_summary = nullptr;
    QAbstractAxis* m_x = nullptr;
    QValueAxis* m_y = nullptr;
    std::map<int, Trace> m_traces;
    Grid m_grid; // what the traces were worked out for
    double m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
    bool m_haveRange = false;
    bool m_fitNext = true;   // the next ranges set fit the readings, without room to grow
    bool m_zoomed = false;   // the user chose the range shown: it is left alone
    bool m_changing = false; // the axes move because this window moves them, not the user
    // Readings are drawn divided by this power of ten, so that the axis spans a finite range.
    int m_yExponent = 0;
    QTimer m_redraw;
    QTimer m_refine;
};

} // namespace gf
