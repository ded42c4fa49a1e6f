#pragma once

#include "plot/RecordingCheck.h"
#include "plot/RecordingParser.h"

#include <QColor>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QImage;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QCustomPlot;
class QCPAxis;
class QCPAxisRect;
class QCPGraph;
class QCPMarginGroup;

namespace gf {

class Recording;
class GapShading;

// The readings of a recording drawn as lines: each column in its own panel, stacked, on a vertical axis
// fitted to its readings and sharing the time axis, or all of them on one axis ("One axis for all"). Drag
// a rectangle to zoom (every panel follows the time range), "Reset zoom" (or a right click) to go back to
// the whole recording. A pause much longer than the usual interval between readings is shaded, not bridged
// by a line. The check of the recording is shown under the plot; the picture can be saved (PNG, SVG, PDF) and
// the readings exported (CSV). It grows while a recording arrives, redrawn a few times a second at most,
// and keeps the user's zoom.
//
// The panels are axis rectangles of one plot that share their left and right margins, so one time is one x
// in every panel. The plot keeps every reading and draws, per pixel column, what that column spans.
class PlotWindow final : public QWidget {
    Q_OBJECT
public:
    // A growing recording is drawn again this often: enough to watch it come, and each redraw repaints the
    // whole plot (axes, labels, grid), so a download at line speed keeps the plot's share small.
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
    // The readings handed to the plot, every column together.
    qint64 pointsDrawn() const;
    // What the summary line under the plot says.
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
    // One panel: an axis rectangle with its own vertical axis and the shared time range.
    struct Panel {
        QCPAxisRect* rect = nullptr;
        GapShading* gaps = nullptr;
        // Readings are drawn divided by this power of ten, so that the axis spans a range the plot can draw.
        int yExponent = 0;
    };
    // One column's line.
    struct Trace {
        QCPGraph* graph = nullptr;
        size_t panel = 0;
        QColor colour;
        size_t taken = 0; // readings of the series handed to the graph
        double minY = 0, maxY = 0;
        bool haveY = false;
        bool hidden = false;
    };

    void clear();
    // Drops what is drawn, panels included, to draw the parser's series again from their start.
    void startOver();
    void takeLines(qsizetype first, qsizetype count);
    Panel& addPanel();
    // Shows the time labels on the bottom panel only, and the column's name on each vertical axis.
    void arrangePanels();
    Trace& traceFor(const Series& series);
    void toggle(QCPGraph* graph);
    // Sets the axes to the readings' range; does nothing while zoomed.
    void setRanges();
    void setYRange(Panel& panel);
    void setXRange(double from, double to);
    void resetZoom();
    void xRangeChanged(QCPAxis* moved);
    void updateCheck(bool now);
    void saveClicked();
    void exportClicked();
    QString askPath(const QString& title, const QString& filters, const QString& suffix);
    // Panels tall enough to read: the plot scrolls when they do not fit.
    void fitHeight();
    void replot();

    QString m_title;
    RecordingParser m_parser;
    QPointer<const Recording> m_recording;
    qsizetype m_taken = 0; // lines of the recording parsed
    int m_revision = 0;    // of the parser's series, as drawn
    bool m_overlay = false;
    bool m_placed = false; // fitted to the screen at its first showing
    QCustomPlot* m_plot = nullptr;
    QScrollArea* m_scroll = nullptr;
    QCPMarginGroup* m_margins = nullptr;
    std::vector<Panel> m_panels;
    QPushButton* m_resetZoom = nullptr;
    QCheckBox* m_overlayBox = nullptr;
    QLabel* m_summary = nullptr;
    QPlainTextEdit* m_checkText = nullptr;
    std::map<int, Trace> m_traces;
    double m_minX = 0, m_maxX = 0;
    bool m_haveRange = false;
    bool m_zoomed = false;   // the user chose the range shown: it is left alone
    bool m_changing = false; // the axes move because this window moves them, not the user
    RecordingCheck m_check;
    qint64 m_checkedPoints = -1; // readings the check was worked out from
    std::shared_ptr<std::vector<RecordingCheck::Gap>> m_gaps;
    QString m_lastFolder;
    QTimer m_redraw;
};

} // namespace gf
