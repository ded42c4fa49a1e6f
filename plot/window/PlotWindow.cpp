#include "plot/window/PlotWindow.h"

#include "download/Recording.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <functional>

namespace gf {

namespace {

// Readings this large are drawn divided by a power of ten: their labels stay short, and the axis of
// readings near the largest double (whose span would be infinite) can still be drawn.
constexpr double kScaleFrom = 1e15;
constexpr qreal kLonePointSize = 7; // pixels across
// A recording that outgrows the x axis gets this much more room than it needs, so the lines are worked
// out again after it has grown by a quarter, not at every new line.
constexpr double kGrowth = 1.25;
// A narrow or not yet laid out chart still gets enough columns to show a shape.
constexpr int kMinColumns = 64;
// Points the tail of a line holds before its closed runs go to the body.
constexpr size_t kTailPoints = 64;
// The readings' range is padded by this share of it, or by this more once readings go beyond the axis.
constexpr double kPadY = 0.05;
constexpr double kGrowthPadY = 0.15;

int yExponentFor(double minY, double maxY) {
    const double largest = std::max(std::abs(minY), std::abs(maxY));
    return largest < kScaleFrom ? 0 : static_cast<int>(std::floor(std::log10(largest)));
}

// A right click returns to the whole recording, rather than zooming out by half.
class ChartView final : public QChartView {
public:
    ChartView(QChart* chart, QWidget* parent, std::function<void()> onRightClick)
        : QChartView(chart, parent), m_onRightClick(std::move(onRightClick)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::RightButton) {
            event->accept();
            m_onRightClick();
            return;
        }
        QChartView::mouseReleaseEvent(event);
    }

private:
    std::function<void()> m_onRightClick;
};

} // namespace

int PlotWindow::Grid::columnOf(double x) const {
    if (x < from)
        return -1;
    if (x > to)
        return columns;
    return std::min(columns - 1, static_cast<int>((x - from) / (to - from) * columns));
}

void PlotWindow::Trace::restart() {
    taken = 0;
    drawn.clear();
    dirtyFrom = 0;
    bodyEnd = 0;
    bodyStale = true;
    inRun = false;
}

void PlotWindow::Trace::take(const QPointF& p, const Grid& grid) {
    const int column = grid.columnOf(p.x());
    if (inRun && column == runColumn) {
        last = p;
        if (p.y() < low.y()) {
            low = p;
            lowFirst = false;
        } else if (p.y() > high.y()) {
            high = p;
            lowFirst = true;
        }
    } else {
        inRun = true;
        runColumn = column;
        runStart = drawn.size();
        first = last = low = high = p;
        lowFirst = true;
    }
    // Inside the range shown, the extremes of the column; outside it, where the line leaves and comes back.
    const bool shown = column >= 0 && column < grid.columns;
    const QPointF& a = shown ? (lowFirst ? low : high) : first;
    const QPointF& b = shown ? (lowFirst ? high : low) : last;
    drawn.resize(runStart);
    drawn.push_back(a);
    if (b != a)
        drawn.push_back(b);
    dirtyFrom = std::min(dirtyFrom, runStart);
}

void PlotWindow::Trace::sync() {
    if (!bodyStale && dirtyFrom == drawn.size())
        return;
    // Each series takes its points in one go: the chart works out the whole series again after any change,
    // even of a single point (its outline for the mouse is most of the cost).
    if (bodyStale || drawn.size() - bodyEnd > kTailPoints) {
        bodyEnd = inRun ? runStart : drawn.size();
        line->replace(QList<QPointF>(drawn.cbegin(), drawn.cbegin() + static_cast<std::ptrdiff_t>(bodyEnd)));
        bodyStale = false;
    }
    const size_t tailFrom = bodyEnd > 0 ? bodyEnd - 1 : 0;
    tail->replace(QList<QPointF>(drawn.cbegin() + static_cast<std::ptrdiff_t>(tailFrom), drawn.cend()));
    dirtyFrom = drawn.size();
    // One reading makes no line: it is shown as a point, large enough to be seen.
    const bool lone = drawn.size() == 1;
    for (QLineSeries* series : {line, tail}) {
        if (series->pointsVisible() != lone)
            series->setPointsVisible(lone);
    }
}

qint64 PlotWindow::Trace::count() const {
    const int shared = line->count() > 0 && tail->count() > 0 ? 1 : 0;
    return line->count() + tail->count() - shared;
}

PlotWindow::PlotWindow(const QString& title, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmPlot"));
    setWindowTitle(title);
    resize(820, 520);

    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setMargins(QMargins(10, 10, 40, 10)); // room for the last time label
    m_view = new ChartView(m_chart, this, [this] { resetZoom(); });
    m_view->setObjectName(QStringLiteral("chart"));
    m_view->setRenderHint(QPainter::Antialiasing, false);
    m_view->setRubberBand(QChartView::RectangleRubberBand);
    m_view->setAccessibleName(title);

    m_resetZoom = new QPushButton(tr("Reset zoom"), this);
    m_resetZoom->setObjectName(QStringLiteral("cmdResetZoom"));
    connect(m_resetZoom, &QPushButton::clicked, this, &PlotWindow::resetZoom);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_summary, 1);
    bottom->addWidget(m_resetZoom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(bottom);

    m_redraw.setSingleShot(true);
    m_redraw.setInterval(kRedrawEvery);
    connect(&m_redraw, &QTimer::timeout, this, &PlotWindow::redraw);
    // A zoom or a resize is worked out once the chart has settled, not in the middle of its own change.
    m_refine.setSingleShot(true);
    m_refine.setInterval(0);
    connect(&m_refine, &QTimer::timeout, this, &PlotWindow::refine);
    connect(m_chart, &QChart::geometryChanged, &m_refine, qOverload<>(&QTimer::start));
}

PlotWindow::~PlotWindow() = default;

void PlotWindow::follow(const Recording& recording) {
    if (m_recording)
        disconnect(m_recording, nullptr, this, nullptr);
    m_recording = &recording;
    clear();
    connect(&recording, &Recording::started, this, &PlotWindow::clear);
    connect(&recording, &Recording::linesAppended, this, &PlotWindow::takeLines);
    takeLines(0, recording.size());
    redraw();
}

void PlotWindow::takeLines(qsizetype first, qsizetype count) {
    if (!m_recording)
        return;
    const qsizetype end = std::min(first + count, m_recording->size());
    for (; m_taken < end; ++m_taken)
        m_parser.addLine(m_recording->line(m_taken));
    if (!m_redraw.isActive())
        m_redraw.start();
}

void PlotWindow::clear() {
    m_redraw.stop();
    m_parser = RecordingParser();
    m_taken = 0;
    startOver();
    m_summary->setText(summary());
}

void PlotWindow::startOver() {
    m_refine.stop();
    {
        QScopedValueRollback<bool> ours(m_changing, true);
        m_chart->zoomReset();
        m_chart->removeAllSeries();
        for (QAbstractAxis* axis : {m_x, static_cast<QAbstractAxis*>(m_y)}) {
            if (axis) {
                m_chart->removeAxis(axis);
                delete axis;
            }
        }
    }
    m_x = nullptr;
    m_y = nullptr;
    m_traces.clear();
    m_revision = m_parser.revision();
    m_grid = Grid();
    m_haveRange = false;
    m_fitNext = true;
    m_zoomed = false;
    m_yExponent = 0;
}

void PlotWindow::addText(const QByteArray& text) {
    m_parser.addText(text);
    redraw();
}

qint64 PlotWindow::pointsDrawn() const {
    qint64 n = 0;
    for (const auto& [column, trace] : m_traces)
        n += trace.count();
    return n;
}

void PlotWindow::ensureAxes() {
    if (m_x)
        return;
    QScopedValueRollback<bool> ours(m_changing, true);
    const auto moved = [this] {
        if (!m_changing)
            userZoomed();
    };
    if (m_parser.timeAxis()) {
        auto* time = new QDateTimeAxis;
        time->setFormat(QStringLiteral("dd/MM hh:mm"));
        time->setTickCount(5);
        time->setTitleText(tr("Time"));
        connect(time, &QDateTimeAxis::rangeChanged, this, moved);
        m_x = time;
    } else {
        auto* line = new QValueAxis;
        line->setLabelFormat(QStringLiteral("%d"));
        line->setTitleText(tr("Line"));
        connect(line, &QValueAxis::rangeChanged, this, moved);
        m_x = line;
    }
    m_y = new QValueAxis;
    m_y->setTitleText(tr("Reading"));
    connect(m_y, &QValueAxis::rangeChanged, this, moved);
    m_chart->addAxis(m_x, Qt::AlignBottom);
    m_chart->addAxis(m_y, Qt::AlignLeft);
}

PlotWindow::Trace& PlotWindow::traceFor(int column) {
    Trace& trace = m_traces[column];
    if (trace.line)
        return trace;
    QScopedValueRollback<bool> ours(m_changing, true);
    for (QLineSeries** series : {&trace.line, &trace.tail}) {
        *series = new QLineSeries;
        (*series)->setName(tr("Column %1").arg(column));
        (*series)->setMarkerSize(kLonePointSize);
        m_chart->addSeries(*series);
        (*series)->attachAxis(m_x);
        (*series)->attachAxis(m_y);
    }
    trace.tail->setPen(trace.line->pen());
    for (QLegendMarker* marker : m_chart->legend()->markers(trace.tail))
        marker->setVisible(false);
    for (QLegendMarker* marker : m_chart->legend()->markers(trace.line))
        connect(marker, &QLegendMarker::clicked, this, [this, column] { toggle(m_traces.at(column)); });
    return trace;
}

void PlotWindow::toggle(const Trace& trace) {
    // Made transparent rather than hidden: a hidden series takes its legend entry along, and the user could
    // not bring it back.
    const bool show = trace.line->opacity() < 0.5;
    trace.line->setOpacity(show ? 1.0 : 0.0);
    trace.tail->setOpacity(show ? 1.0 : 0.0);
    for (QLegendMarker* marker : m_chart->legend()->markers(trace.line)) {
        QColor label = marker->labelBrush().color();
        label.setAlphaF(show ? 1.0 : 0.4);
        marker->setLabelBrush(label);
    }
}

void PlotWindow::redraw() {
    m_redraw.stop();
    // The first lines of a recording may change how its lines are read: the series then start over.
    if (m_parser.revision() != m_revision)
        startOver();
    const QList<Series>& all = m_parser.series();
    if (all.isEmpty()) {
        m_summary->setText(summary());
        return;
    }
    ensureAxes();
    for (const Series& s : all) {
        Trace& trace = traceFor(s.column);
        for (; trace.bounded < s.points.size(); ++trace.bounded) {
            const QPointF& p = s.points[trace.bounded];
            if (!m_haveRange) {
                m_minX = m_maxX = p.x();
                m_minY = m_maxY = p.y();
                m_haveRange = true;
            }
            m_minX = std::min(m_minX, p.x());
            m_maxX = std::max(m_maxX, p.x());
            m_minY = std::min(m_minY, p.y());
            m_maxY = std::max(m_maxY, p.y());
        }
    }
    if (const int exponent = yExponentFor(m_minY, m_maxY); exponent != m_yExponent) {
        m_yExponent = exponent;
        m_y->setTitleText(exponent == 0 ? tr("Reading") : tr("Reading (\u00d71e%1)").arg(exponent));
        m_grid = Grid(); // every line again, at the new scale
        // A zoom chosen at the old scale shows nothing sensible at the new one.
        m_zoomed = false;
        m_fitNext = true;
    }
    setRanges(m_fitNext);
    m_fitNext = false;
    refine();
    const double divisor = std::pow(10.0, m_yExponent);
    for (const Series& s : all) {
        Trace& trace = m_traces[s.column];
        for (; trace.taken < s.points.size(); ++trace.taken) {
            const QPointF& p = s.points[trace.taken];
            trace.take(QPointF(p.x(), p.y() / divisor), m_grid);
        }
        trace.sync();
    }
    m_summary->setText(summary());
}

PlotWindow::Grid PlotWindow::currentGrid() const {
    Grid grid;
    if (m_parser.timeAxis()) {
        const auto* time = static_cast<const QDateTimeAxis*>(m_x);
        grid.from = static_cast<double>(time->min().toMSecsSinceEpoch());
        grid.to = static_cast<double>(time->max().toMSecsSinceEpoch());
    } else {
        const auto* line = static_cast<const QValueAxis*>(m_x);
        grid.from = line->min();
        grid.to = line->max();
    }
    // The chart's whole width, not its plot area's: that one moves with the width of the labels.
    grid.columns = std::max(kMinColumns, static_cast<int>(std::ceil(m_chart->size().width())));
    return grid;
}

void PlotWindow::setRanges(bool fit) {
    if (m_zoomed || !m_haveRange)
        return;
    QScopedValueRollback<bool> ours(m_changing, true);
    double from = m_grid.from;
    double to = m_grid.to;
    if (fit || m_grid.columns == 0 || m_maxX == m_minX) {
        const double pad = m_maxX > m_minX ? 0 : (m_parser.timeAxis() ? 60000 : 1);
        from = m_minX - pad;
        to = m_maxX + pad;
    } else {
        if (m_maxX > to)
            to = from + (m_maxX - from) * kGrowth;
        if (m_minX < from)
            from = to - (to - m_minX) * kGrowth;
    }
    if (m_parser.timeAxis())
        static_cast<QDateTimeAxis*>(m_x)->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(from), Qt::UTC),
                                                   QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(to), Qt::UTC));
    else
        static_cast<QValueAxis*>(m_x)->setRange(from, to);
    // Scaled, the readings lie within a few powers of ten of 1: the span and its padding stay finite. Like
    // the x axis, the y axis moves only when readings go beyond it, each move redrawing every line.
    const double divisor = std::pow(10.0, m_yExponent);
    const double minY = m_minY / divisor;
    const double maxY = m_maxY / divisor;
    if (!fit && m_grid.columns != 0 && minY >= m_y->min() && maxY <= m_y->max())
        return;
    const double padY = maxY > minY ? (maxY - minY) * (fit ? kPadY : kGrowthPadY) : 1;
    m_y->setRange(minY - padY, maxY + padY);
}

void PlotWindow::refine() {
    if (!m_x || m_parser.revision() != m_revision)
        return; // the next redraw starts over
    const Grid grid = currentGrid();
    if (grid == m_grid)
        return;
    m_grid = grid;
    rebuild();
}

void PlotWindow::rebuild() {
    const double divisor = std::pow(10.0, m_yExponent);
    for (const Series& s : m_parser.series()) {
        Trace& trace = traceFor(s.column);
        trace.restart();
        for (; trace.taken < std::min(s.points.size(), trace.bounded); ++trace.taken) {
            const QPointF& p = s.points[trace.taken];
            trace.take(QPointF(p.x(), p.y() / divisor), m_grid);
        }
        trace.sync();
    }
}

void PlotWindow::userZoomed() {
    m_zoomed = true;
    m_refine.start();
}

void PlotWindow::resetZoom() {
    {
        QScopedValueRollback<bool> ours(m_changing, true);
        m_chart->zoomReset();
    }
    m_zoomed = false;
    m_fitNext = true;
    redraw();
}

QString PlotWindow::summary() const {
    QString text = m_parser.series().isEmpty() ? tr("No readings to plot yet (%1 lines)").arg(m_parser.lines())
                                               : tr("%1 readings in %2 columns; %3 of %4 lines skipped")
                                                     .arg(m_parser.points())
                                                     .arg(m_parser.series().size())
                                                     .arg(m_parser.skipped())
                                                     .arg(m_parser.lines());
    if (m_parser.nonFinite() > 0)
        text +=
            tr("; %1 readings not drawn (infinite, not a number or beyond a double's range)").arg(m_parser.nonFinite());
    return text;
}

QImage PlotWindow::picture(const QString& title, const QSize& size) {
    m_chart->setTitle(title);
    m_view->resize(size);
    m_chart->resize(size);
    refine(); // the lines, worked out for this width
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        m_view->render(&painter, QRectF(QPointF(0, 0), size), m_view->rect());
    }
    return image;
}

} // namespace gf
