#pragma once

#include "plot/PictureFormats.h"
#include "plot/RecordingCheck.h"
#include "plot/RecordingParser.h"

#include <QColor>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <limits>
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

class Prompts;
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

    // Without prompts (a picture drawn for the command line) the window asks nothing.
    explicit PlotWindow(const QString& title, Prompts* prompts = nullptr, QWidget* parent = nullptr);
    ~PlotWindow() override;

    // Shows what `recording` holds now, then follows it until it is destroyed: new lines are parsed as they
    // come and drawn at the next redraw; a new recording clears the plot.
    void follow(const Recording& recording);
    // A whole file's text at once, drawn now.
    void addText(const QByteArray& text);
    // A whole file read elsewhere, drawn now.
    void addParsed(RecordingParser&& parser);
    // The data file shown (a saved file, or the one a download writes): never replaced by a picture or an
    // export, whose names are proposed beside it.
    void setDataFile(const QString& path);
    // The picture and CSV formats, as the dialogs and --png offer them.
    static const PictureFormats& pictureFormats();
    // Draws what has come since the last redraw.
    void redraw();

    const RecordingParser& parser() const { return m_parser; }
    // The readings handed to the plot, every column together.
    qint64 pointsDrawn() const;
    // At most this many panels, for the first columns; the others are not drawn (a picture too small for
    // them all). Set before any reading comes.
    void setPanelLimit(int panels) { m_panelLimit = panels; }
    // Drawn only into pictures at most `pixels` wide, never zoomed: each line keeps what shows at that width
    // (a few readings a pixel, every extreme and gap among them) rather than a second copy of every reading.
    // Set before any reading comes.
    void setPictureWidth(int pixels) { m_pictureWidth = pixels; }
    // Columns with readings that the panel limit leaves out.
    int columnsLeftOut() const;
    // What the summary line under the plot says.
    QString summary() const;
    // The summary and each column's count of readings, for screen readers.
    QString seriesDescription() const;
    // The check of the recording shown under the plot, as of the last redraw.
    QStringList checkLines() const;

    // All columns on one vertical axis, or each in its own panel.
    void setOverlay(bool overlay);
    bool overlay() const { return m_overlay; }
    // Suspect readings (values loggers write for no reading, readings far outside their column's range) are
    // left out of the lines, as gaps; shown, they are marked where they are, and the axes take them in.
    void setSuspectsShown(bool shown);
    bool suspectsShown() const { return m_suspectsShown; }
    // Each column drawn as its change since its first reading (suspect readings aside), in its own unit:
    // what an extensometer's movement is read as.
    void setRelative(bool relative);
    // Changes measured from each column's reading at `x` (or the first after it) instead of its first: the
    // time a user double-clicks on a panel.
    void setChangesSince(double x);
    bool relative() const { return m_relative; }

    // The panels alone, titled, drawn off-screen into a picture of `size`.
    QImage picture(const QString& title, const QSize& size);
    // The panels drawn as `kind`, `size` large; titled when `title` is not empty. Empty when it cannot be.
    QByteArray pictureBytes(PictureFormats::Kind kind, const QSize& size, const QString& title = QString());
    // The panels as shown, into `path`, in the format its suffix names. The data file shown is never
    // replaced, and a file only by a whole picture; false, with the reason, when it cannot be.
    bool savePicture(const QString& path, QString* error);
    // The readings as CSV into `path`, the same careful way.
    bool exportCsv(const QString& path, QString* error);

protected:
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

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
        QCPGraph* marks = nullptr; // the suspect readings, left out of the line
        size_t panel = 0;
        QColor colour;
        size_t taken = 0; // readings of the series handed to the graph
        double minY = 0, maxY = 0;
        bool haveY = false;
        double base = 0; // subtracted from every reading: its first, when changes are drawn
        bool hidden = false;
    };

    void clear();
    // Drops what is drawn, panels included, to draw the parser's series again from their start.
    void startOver();
    void takeLines(qsizetype first, qsizetype count);
    // A picture's line: the whole series, as what shows of it at the picture's width.
    void handOverExtremes(const Series& s, Trace& trace, const RecordingCheck::Column* checked, double divisor);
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
    // The readings under a double-click become what changes are measured from.
    void changesFromPixel(const QPoint& at);
    // Says on the switch where changes start.
    void nameTheBase();
    // Empties a column's line: the next redraw hands it all its readings again.
    static void takeAgain(Trace& trace);
    void handOverAgain();
    // Changes measured from new bases: every line again, the check and the switch told.
    void rebase();
    void xRangeChanged(QCPAxis* moved);
    // Whether what decides the suspects and the gaps changed.
    bool updateCheck(bool now);
    void saveClicked();
    void exportClicked();
    void openClicked();
    // A new window for the data file at `path`; what went wrong is said in a message.
    void openFile(const QString& path);
    // The path the user chose, with `suffix` added when the name has none; empty when cancelled.
    QString askPath(const QString& title, const QString& filter, const QString& suffix);
    // Whether `path` is the data file shown, said to the user when it is.
    bool isDataFile(const QString& path, QString* error) const;
    void warn(const QString& title, const QString& text);
    // Panels tall enough to read: the plot scrolls when they do not fit.
    void fitHeight();
    void replot();

    QString m_title;
    Prompts* m_prompts = nullptr;
    QString m_dataFile;
    RecordingParser m_parser;
    QPointer<const Recording> m_recording;
    qsizetype m_taken = 0; // lines of the recording parsed
    int m_revision = 0;    // of the parser's series, as drawn
    bool m_overlay = false;
    int m_panelLimit = std::numeric_limits<int>::max();
    int m_pictureWidth = 0; // 0: a window, every reading kept
    bool m_placed = false;  // fitted to the screen at its first showing
    QCustomPlot* m_plot = nullptr;
    QScrollArea* m_scroll = nullptr;
    QCPMarginGroup* m_margins = nullptr;
    std::vector<Panel> m_panels;
    QPushButton* m_resetZoom = nullptr;
    QCheckBox* m_overlayBox = nullptr;
    QCheckBox* m_suspectsBox = nullptr;
    QCheckBox* m_relativeBox = nullptr;
    bool m_relative = false;
    double m_since = -std::numeric_limits<double>::infinity(); // changes from the readings of this time on
    bool m_suspectsShown = false;
    QLabel* m_summary = nullptr;
    QPlainTextEdit* m_checkText = nullptr;
    std::map<int, Trace> m_traces;
    double m_minX = 0, m_maxX = 0;
    bool m_haveRange = false;
    bool m_zoomed = false;   // the user chose the range shown: it is left alone
    bool m_changing = false; // the axes move because this window moves them, not the user
    RecordingCheck m_check;
    qint64 m_checkedPoints = -1; // readings the check was worked out from
    bool m_checkWhole = false;   // nothing more will come: the check is worked out for every new reading
    std::shared_ptr<std::vector<RecordingCheck::Gap>> m_gaps;
    QTimer m_redraw;
};

} // namespace gf
