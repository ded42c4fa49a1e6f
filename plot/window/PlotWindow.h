#pragma once

#include "plot/RecordingParser.h"

#include <QTimer>
#include <QWidget>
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

// The readings of a recording drawn as lines, one per column, in one chart whose legend shows and hides
// them; drag a rectangle to zoom, "Reset zoom" (or a right click) to go back. It grows while a recording
// arrives, redrawn a few times a second at most.
class PlotWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kRedrawEvery{300};

    explicit PlotWindow(const QString& title, QWidget* parent = nullptr);
    ~PlotWindow() override;

    // Lines of the recording as they arrive; drawn at the next redraw.
    void addLines(const QList<QByteArray>& lines);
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
    void ensureAxes();
    void toggle(QLineSeries* series);
    void setRanges();

    RecordingParser m_parser;
    QChart* m_chart = nullptr;
    QChartView* m_view = nullptr;
    QPushButton* m_resetZoom = nullptr;
    QLabel* m_summary = nullptr;
    QAbstractAxis* m_x = nullptr;
    QValueAxis* m_y = nullptr;
    std::map<int, QLineSeries*> m_lines;
    std::map<int, size_t> m_drawn; // points of each column already in its line
    double m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
    bool m_haveRange = false;
    // Readings are drawn divided by this power of ten, so that the axis spans a finite range.
    int m_yExponent = 0;
    QTimer m_redraw;
};

} // namespace gf
