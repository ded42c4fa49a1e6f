#pragma once

#include "plot/RecordingCheck.h"
#include "plot/RecordingParser.h"

#include <QColor>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <map>
#include <vector>

class QImage;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QCheckBox;
class QVBoxLayout;

class QChart;
class QChartView;
class QLineSeries;
class QAreaSeries;
class QAbstractAxis;
class QValueAxis;

namespace gf {

class Recording;

// The readings of a recording drawn as lines: each column in its own panel, stacked, on a vertical axis
// fitted to its readings and sharing the time axis, or all of them on one axis ("One axis for all"). Drag
// a rectangle to zoom (every panel follows the time range), "Reset zoom" (or a right click) to go back to
// the whole recording. A pause much longer than the usual interval between readings is shaded, not bridged
// by a line. The check of the recording is shown under the plot; the picture can be saved (PNG, SVG, PDF) and
// the readings exported (CSV). It grows while a recording arrives, redrawn a few times a second at most,
// and keeps the user's zoom.
//
// What is drawn is bounded by the plot's width, not by the recording: each line holds, per pixel column of
// the x range shown, the lowest and the highest reading of that column (a lone spike stays visible). New
// readings are added to the last column; the lines are worked out again from the readings only when the
// range or the width changes: on zoom, on resize, or when the recording outgrows the axis, which then grows
// by a quarter at least, so that this stays rare.
class PlotWindow final : public QWidget {
    Q_OBJECT
public:
    // A growing recording is drawn again this often: enough to watch it come, and each redraw repaints the
    // whole chart (axes, labels, grid), so a download at line speed keeps the plot's share small.
    static constexpr std::chrono::milliseconds kRedrawEvery{1000};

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
    // The summary and each column's count of readings, for screen readers.
    QString seriesDescription() const;
    // The check of the recording shown under the plot, as of the last redraw.
    QStringList checkLines() const;

    // All columns on one vertical axis, or each in its own panel.
    void setOverlay(bool overlay);
    bool overlay() const { return m_overlay; }

    // The panels alone, titled, drawn off-screen into a picture of `size`.
    QImage picture(const QString& title, const QSize& size);
    // The panels as shown, into `path`: a PDF when its name ends in ".pdf", an SVG drawing for ".svg" (where
    // Qt's SVG module was there to build with), a PNG otherwise. The file is replaced only by a whole
    // picture; false, with the reason, when it cannot be.
    bool savePicture(const QString& path, QString* error);
    // The readings as CSV into `path`, the same careful way.
    bool exportCsv(const QString& path, QString* error);

protected:
    void showEvent(QShowEvent* event) override;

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

    // One chart: its own vertical axis, the shared time range, the shading of the gaps.
    struct Panel {
        QChart* chart = nullptr;
        QChartView* view = nullptr;
        QAbstractAxis* x = nullptr;
        QValueAxis* y = nullptr;
        QAreaSeries* gaps = nullptr;
        int shadedGaps = -1; // the version of the gaps the shading was worked out for
        double shadedLow = 0, shadedHigh = 0;
        // Readings are drawn divided by this power of ten, so that the axis spans a finite range.
        int yExponent = 0;
        qreal extraLeft = 0; // margins added so that the plot areas of the panels line up
        qreal extraRight = 0;
    };

    // One column's line as drawn: consecutive readings that fall in the same pixel column are one run,
    // drawn as its lowest and highest reading (the first and last, outside the range shown). It is held by
    // two series: the body, whose runs are closed, and a short tail from the body's last point on, where
    // new readings go. The chart works out a whole series again (and repaints all it covers) at any change
    // of it: most redraws change only the tail.
    struct Trace {
        QLineSeries* line = nullptr; // the body, in the legend
        QLineSeries* tail = nullptr;
        size_t panel = 0;
        QColor colour;
        size_t taken = 0; // readings of the series in `drawn`
        std::vector<QPointF> drawn;
        size_t dirtyFrom = 0; // drawn[0, dirtyFrom) is already in the series
        size_t bodyEnd = 0;   // drawn[0, bodyEnd) is the body
        bool bodyStale = true;
        size_t bounded = 0; // readings of the series counted in the ranges
        double minY = 0, maxY = 0;
        bool haveY = false;
        bool hidden = false;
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
    // Drops what is drawn, panels included, to draw the parser's series again from their start.
    void startOver();
    void takeLines(qsizetype first, qsizetype count);
    Panel& addPanel();
    // Shows the time labels on the bottom panel only, and the column's name on each vertical axis.
    void arrangePanels();
    Trace& traceFor(const Series& series);
    void toggle(int column);
    double divisorOf(const Trace& trace) const;
    // The x range shown now, and the columns across it.
    Grid currentGrid() const;
    // Sets the axes to the readings' range, or one that grew from the last; does nothing while zoomed.
    void setRanges(bool fit);
    void setYRange(Panel& panel, bool fit);
    void setXRange(double from, double to);
    void setRightMargin(int margin);
    // Works every line out again when the range shown or the width has changed since it was last.
    void refine();
    void rebuild();
    // The plot areas of the panels, one above the other, start at the same x.
    void alignPanels();
    // Lays the charts out now, not at the next turn of the event loop.
    void layOut();
    void resetZoom();
    void userZoomed(QAbstractAxis* moved);
    void updateCheck(bool now);
    void shadeGaps();
    void shadeGaps(Panel& panel);
    void saveClicked();
    void exportClicked();
    QString askPath(const QString& title, const QString& filters, const QString& suffix);
    // The panels rendered as they are now.
    QImage shownPicture();

    QString m_title;
    RecordingParser m_parser;
    QPointer<const Recording> m_recording;
    qsizetype m_taken = 0; // lines of the recording parsed
    int m_revision = 0;    // of the parser's series, as drawn
    bool m_overlay = false;
    bool m_placed = false;  // fitted to the screen at its first showing
    int m_rightMargin = 40; // of every panel, before lining them up
    QWidget* m_panelBox = nullptr;
    QVBoxLayout* m_panelLayout = nullptr;
    std::vector<Panel> m_panels;
    QPushButton* m_resetZoom = nullptr;
    QCheckBox* m_overlayBox = nullptr;
    QLabel* m_summary = nullptr;
    QPlainTextEdit* m_checkText = nullptr;
    std::map<int, Trace> m_traces;
    Grid m_grid; // what the traces were worked out for
    double m_minX = 0, m_maxX = 0;
    bool m_haveRange = false;
    bool m_fitNext = true;   // the next ranges set fit the readings, without room to grow
    bool m_zoomed = false;   // the user chose the range shown: it is left alone
    bool m_changing = false; // the axes move because this window moves them, not the user
    RecordingCheck m_check;
    qint64 m_checkedPoints = -1; // readings the check was worked out from
    std::vector<RecordingCheck::Gap> m_gaps;
    int m_gapsVersion = 0;
    QString m_lastFolder;
    // The x range last given to the axes, with what they showed then: a redraw that would give the same
    // again skips the work, measuring the labels' text being much of a live redraw's cost.
    struct XGiven {
        double from = 0, to = 0;
        std::vector<std::pair<double, double>> shown; // by every panel
        qreal width = -1;
        quint64 generation = 0;
        bool operator==(const XGiven& o) const {
            return from == o.from && to == o.to && shown == o.shown && width == o.width && generation == o.generation;
        }
    };
    XGiven xGiven(double from, double to) const;
    XGiven m_xGiven;
    quint64 m_panelGeneration = 0; // new axes are given their range whatever the last one was
    QTimer m_redraw;
    QTimer m_refine;
};

} // namespace gf
