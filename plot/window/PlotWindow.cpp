#include "plot/window/PlotWindow.h"

#include "download/Recording.h"
#include "plot/RecordingCsv.h"
#include "plot/Ticks.h"
#include "plot/window/PlotFile.h"

#include <QAction>
#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <QValueAxis>
#ifdef GAUGEFETCH_SVG
#include <QSvgGenerator>
#endif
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
// Ticks of the time axis: one per this many pixels of width, and of a vertical axis, about.
constexpr int kTimeTickWidth = 110;
constexpr int kValueTicks = 4;
// A panel is never squeezed below this height; more panels than fit scroll.
constexpr int kPanelHeight = 110;
// The margins of a panel; the right one also holds half of the last label of the time axis.
constexpr int kMargin = 6;
// The check is worked out again when the readings have grown by this share since it last was.
constexpr double kCheckGrowth = 0.25;
// Lines of the check shown under the plot before it scrolls.
constexpr int kCheckLines = 5;
// The window's share of the screen, at most.
constexpr double kScreenShare = 0.9;
// Where gaps are: a light grey over the line that would bridge them.
const QColor kGapShade(228, 228, 228);
// One colour per column, whatever its panel.
const QColor kColours[] = {QColor(0x20, 0x9f, 0xdf), QColor(0xd9, 0x53, 0x19), QColor(0x4d, 0xa0, 0x2d),
                           QColor(0x7e, 0x2f, 0x8e), QColor(0xed, 0xb1, 0x20), QColor(0xa2, 0x14, 0x2f),
                           QColor(0x30, 0x30, 0x30), QColor(0x00, 0x8b, 0x8b)};

int yExponentFor(double minY, double maxY) {
    const double largest = std::max(std::abs(minY), std::abs(maxY));
    return largest < kScaleFrom ? 0 : static_cast<int>(std::floor(std::log10(largest)));
}

QString titleOf(const Series& s) {
    RecordingCheck::Column c;
    c.column = s.column;
    c.name = s.name;
    c.unit = s.unit;
    return c.title();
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

PlotWindow::PlotWindow(const QString& title, QWidget* parent) : QWidget(parent, Qt::Window), m_title(title) {
    setObjectName(QStringLiteral("frmPlot"));
    setWindowTitle(title);
    setAccessibleName(title);
    // Escape closes the plot, as it would a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    resize(820, 600);

    m_panelBox = new QWidget;
    m_panelBox->setObjectName(QStringLiteral("panels"));
    m_panelBox->setAutoFillBackground(true);
    m_panelLayout = new QVBoxLayout(m_panelBox);
    m_panelLayout->setContentsMargins(0, 0, 0, 0);
    m_panelLayout->setSpacing(0);
    // More panels than the window holds scroll, each still tall enough to read.
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_panelBox);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_overlayBox = new QCheckBox(tr("One axis for all"), this);
    m_overlayBox->setObjectName(QStringLiteral("chkOverlay"));
    connect(m_overlayBox, &QCheckBox::toggled, this, &PlotWindow::setOverlay);
    auto* save = new QPushButton(tr("Save picture..."), this);
    save->setObjectName(QStringLiteral("cmdSavePicture"));
    save->setToolTip(tr("PNG, SVG or PDF (Ctrl+S)"));
    connect(save, &QPushButton::clicked, this, &PlotWindow::saveClicked);
    auto* exportCsv = new QPushButton(tr("Export CSV..."), this);
    exportCsv->setObjectName(QStringLiteral("cmdExportCsv"));
    connect(exportCsv, &QPushButton::clicked, this, &PlotWindow::exportClicked);
    m_resetZoom = new QPushButton(tr("Reset zoom"), this);
    m_resetZoom->setObjectName(QStringLiteral("cmdResetZoom"));
    connect(m_resetZoom, &QPushButton::clicked, this, &PlotWindow::resetZoom);
    auto* saveKey = new QAction(tr("Save picture"), this);
    saveKey->setShortcut(QKeySequence::Save);
    connect(saveKey, &QAction::triggered, this, &PlotWindow::saveClicked);
    addAction(saveKey);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_checkText = new QPlainTextEdit(this);
    m_checkText->setObjectName(QStringLiteral("txtCheck"));
    m_checkText->setAccessibleName(tr("Check of the recording"));
    m_checkText->setReadOnly(true);
    m_checkText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_checkText->setMaximumHeight(m_checkText->fontMetrics().lineSpacing() * kCheckLines +
                                  2 * m_checkText->frameWidth() + 8);

    // The summary wraps on a line of its own, so that the window fits a small screen at a large scale.
    m_summary->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_overlayBox);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(exportCsv);
    buttons->addWidget(m_resetZoom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_summary);
    layout->addLayout(buttons);
    layout->addWidget(m_checkText);

    m_redraw.setSingleShot(true);
    m_redraw.setInterval(kRedrawEvery);
    connect(&m_redraw, &QTimer::timeout, this, &PlotWindow::redraw);
    // A zoom or a resize is worked out once the charts have settled, not in the middle of their own change.
    m_refine.setSingleShot(true);
    m_refine.setInterval(0);
    connect(&m_refine, &QTimer::timeout, this, &PlotWindow::refine);
}

PlotWindow::~PlotWindow() = default;

void PlotWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    // Whole on the screen it opens on, however large its scale: centred when nobody placed it, else where it
    // was put (beside the download window), pressed into the screen.
    if (const QScreen* s = screen()) {
        const QRect room = s->availableGeometry();
        resize(size().boundedTo((QSizeF(room.size()) * kScreenShare).toSize()));
        const QRect frame = frameGeometry();
        if (!testAttribute(Qt::WA_Moved)) {
            move(room.center() - QPoint(frame.width() / 2, frame.height() / 2));
        } else {
            const int lastX = std::max(room.left(), room.x() + room.width() - frame.width());
            const int lastY = std::max(room.top(), room.y() + room.height() - frame.height());
            move(std::clamp(frame.x(), room.left(), lastX), std::clamp(frame.y(), room.top(), lastY));
        }
    }
}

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
    updateCheck(true);
    m_summary->setText(summary());
    setAccessibleDescription(seriesDescription());
}

void PlotWindow::startOver() {
    m_refine.stop();
    {
        QScopedValueRollback<bool> ours(m_changing, true);
        for (Panel& panel : m_panels)
            delete panel.view; // and its chart, axes and series
    }
    m_panels.clear();
    m_traces.clear();
    m_revision = m_parser.revision();
    m_grid = Grid();
    m_haveRange = false;
    m_fitNext = true;
    m_zoomed = false;
    m_checkedPoints = -1;
    m_gaps.clear();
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

QStringList PlotWindow::checkLines() const {
    return m_check.lines();
}

PlotWindow::Panel& PlotWindow::addPanel() {
    QScopedValueRollback<bool> ours(m_changing, true);
    ++m_panelGeneration;
    Panel panel;
    panel.chart = new QChart;
    panel.chart->legend()->setAlignment(Qt::AlignTop);
    panel.chart->legend()->setVisible(m_overlay);
    panel.chart->setAnimationOptions(QChart::NoAnimation);
    panel.chart->setBackgroundRoundness(0);
    panel.chart->setMargins(QMargins(kMargin, kMargin, m_rightMargin, kMargin));
    panel.view = new ChartView(panel.chart, m_panelBox, [this] { resetZoom(); });
    panel.view->setObjectName(m_panels.empty() ? QStringLiteral("chart")
                                               : QStringLiteral("chart%1").arg(m_panels.size() + 1));
    panel.view->setRenderHint(QPainter::Antialiasing, false);
    panel.view->setRubberBand(QChartView::RectangleRubberBand);
    panel.view->setAccessibleName(m_title);
    panel.view->setMinimumHeight(kPanelHeight);
    if (m_parser.timeAxis()) {
        auto* time = new QDateTimeAxis;
        time->setTitleText(tr("Time"));
        connect(time, &QDateTimeAxis::rangeChanged, this, [this, time] {
            if (!m_changing)
                userZoomed(time);
        });
        panel.x = time;
    } else {
        auto* line = new QValueAxis;
        line->setLabelFormat(QStringLiteral("%d"));
        line->setTitleText(tr("Line"));
        connect(line, &QValueAxis::rangeChanged, this, [this, line] {
            if (!m_changing)
                userZoomed(line);
        });
        panel.x = line;
    }
    panel.y = new QValueAxis;
    panel.y->setTickCount(kValueTicks);
    connect(panel.y, &QValueAxis::rangeChanged, this, [this] {
        if (!m_changing)
            userZoomed(nullptr);
    });
    panel.chart->addAxis(panel.x, Qt::AlignBottom);
    panel.chart->addAxis(panel.y, Qt::AlignLeft);
    connect(panel.chart, &QChart::geometryChanged, &m_refine, qOverload<>(&QTimer::start));
    m_panelLayout->addWidget(panel.view, 1);
    panel.view->show();
    m_panels.push_back(panel);
    // A new panel shares the range the others show.
    if (m_panels.size() > 1 && m_grid.columns != 0)
        setXRange(m_grid.from, m_grid.to);
    return m_panels.back();
}

void PlotWindow::arrangePanels() {
    for (size_t i = 0; i < m_panels.size(); ++i) {
        Panel& panel = m_panels[i];
        const bool bottom = i + 1 == m_panels.size();
        panel.x->setLabelsVisible(bottom);
        panel.x->setTitleVisible(bottom);
        QString title;
        QColor colour = Qt::black;
        int traces = 0;
        for (const Series& s : m_parser.series()) {
            const auto it = m_traces.find(s.column);
            if (it == m_traces.end() || it->second.panel != i)
                continue;
            title = titleOf(s);
            colour = it->second.colour;
            ++traces;
        }
        if (traces > 1) {
            title = tr("Reading");
            colour = Qt::black;
        }
        if (panel.yExponent != 0)
            title += tr(" (×1e%1)").arg(panel.yExponent);
        panel.y->setTitleText(title);
        panel.y->setTitleBrush(colour);
    }
}

PlotWindow::Trace& PlotWindow::traceFor(const Series& s) {
    Trace& trace = m_traces[s.column];
    if (trace.line)
        return trace;
    if (!m_overlay || m_panels.empty())
        addPanel();
    QScopedValueRollback<bool> ours(m_changing, true);
    trace.panel = m_overlay ? 0 : m_panels.size() - 1;
    trace.colour = kColours[(m_traces.size() - 1) % std::size(kColours)];
    Panel& panel = m_panels[trace.panel];
    for (QLineSeries** series : {&trace.line, &trace.tail}) {
        *series = new QLineSeries;
        (*series)->setName(titleOf(s));
        (*series)->setMarkerSize(kLonePointSize);
        (*series)->setColor(trace.colour);
        panel.chart->addSeries(*series);
        (*series)->attachAxis(panel.x);
        (*series)->attachAxis(panel.y);
    }
    trace.tail->setPen(trace.line->pen());
    for (QLegendMarker* marker : panel.chart->legend()->markers(trace.tail))
        marker->setVisible(false);
    const int column = s.column;
    for (QLegendMarker* marker : panel.chart->legend()->markers(trace.line))
        connect(marker, &QLegendMarker::clicked, this, [this, column] { toggle(column); });
    arrangePanels();
    return trace;
}

void PlotWindow::toggle(int column) {
    Trace& trace = m_traces.at(column);
    // Made transparent rather than hidden: a hidden series takes its legend entry along, and the user could
    // not bring it back.
    trace.hidden = !trace.hidden;
    trace.line->setOpacity(trace.hidden ? 0.0 : 1.0);
    trace.tail->setOpacity(trace.hidden ? 0.0 : 1.0);
    Panel& panel = m_panels[trace.panel];
    for (QLegendMarker* marker : panel.chart->legend()->markers(trace.line)) {
        QColor label = marker->labelBrush().color();
        label.setAlphaF(trace.hidden ? 0.4 : 1.0);
        marker->setLabelBrush(label);
    }
    // The axis fits the columns still shown.
    if (!m_zoomed) {
        QScopedValueRollback<bool> ours(m_changing, true);
        setYRange(panel, true);
        shadeGaps(panel);
    }
}

double PlotWindow::divisorOf(const Trace& trace) const {
    return std::pow(10.0, m_panels[trace.panel].yExponent);
}

void PlotWindow::redraw() {
    m_redraw.stop();
    // The first lines of a recording may change how its lines are read: the series then start over.
    if (m_parser.revision() != m_revision)
        startOver();
    const QList<Series>& all = m_parser.series();
    if (all.isEmpty()) {
        updateCheck(true);
        m_summary->setText(summary());
        setAccessibleDescription(seriesDescription());
        return;
    }
    for (const Series& s : all) {
        Trace& trace = traceFor(s);
        for (; trace.bounded < s.points.size(); ++trace.bounded) {
            const QPointF& p = s.points[trace.bounded];
            if (!m_haveRange) {
                m_minX = m_maxX = p.x();
                m_haveRange = true;
            }
            if (!trace.haveY) {
                trace.minY = trace.maxY = p.y();
                trace.haveY = true;
            }
            m_minX = std::min(m_minX, p.x());
            m_maxX = std::max(m_maxX, p.x());
            trace.minY = std::min(trace.minY, p.y());
            trace.maxY = std::max(trace.maxY, p.y());
        }
    }
    bool rescaled = false;
    for (size_t i = 0; i < m_panels.size(); ++i) {
        double low = 0, high = 0;
        bool any = false;
        for (const auto& [column, trace] : m_traces) {
            if (trace.panel != i || !trace.haveY)
                continue;
            low = any ? std::min(low, trace.minY) : trace.minY;
            high = any ? std::max(high, trace.maxY) : trace.maxY;
            any = true;
        }
        if (const int exponent = any ? yExponentFor(low, high) : 0; exponent != m_panels[i].yExponent) {
            m_panels[i].yExponent = exponent;
            rescaled = true;
        }
    }
    if (rescaled) {
        arrangePanels();
        m_grid = Grid(); // every line again, at the new scale
        // A zoom chosen at the old scale shows nothing sensible at the new one.
        m_zoomed = false;
        m_fitNext = true;
    }
    updateCheck(false);
    setRanges(m_fitNext);
    m_fitNext = false;
    refine();
    for (const Series& s : all) {
        Trace& trace = m_traces[s.column];
        const double divisor = divisorOf(trace);
        for (; trace.taken < s.points.size(); ++trace.taken) {
            const QPointF& p = s.points[trace.taken];
            trace.take(QPointF(p.x(), p.y() / divisor), m_grid);
        }
        trace.sync();
    }
    m_summary->setText(summary());
    setAccessibleDescription(seriesDescription());
}

PlotWindow::Grid PlotWindow::currentGrid() const {
    Grid grid;
    const Panel& panel = m_panels.front();
    if (m_parser.timeAxis()) {
        const auto* time = static_cast<const QDateTimeAxis*>(panel.x);
        grid.from = static_cast<double>(time->min().toMSecsSinceEpoch());
        grid.to = static_cast<double>(time->max().toMSecsSinceEpoch());
    } else {
        const auto* line = static_cast<const QValueAxis*>(panel.x);
        grid.from = line->min();
        grid.to = line->max();
    }
    // The chart's whole width, not its plot area's: that one moves with the width of the labels.
    grid.columns = std::max(kMinColumns, static_cast<int>(std::ceil(panel.chart->size().width())));
    return grid;
}

void PlotWindow::setRanges(bool fit) {
    if (m_zoomed || !m_haveRange || m_panels.empty())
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
    setXRange(from, to);
    for (Panel& panel : m_panels)
        setYRange(panel, fit);
    shadeGaps();
}

PlotWindow::XGiven PlotWindow::xGiven(double from, double to) const {
    XGiven given;
    given.from = from;
    given.to = to;
    for (const Panel& panel : m_panels) {
        if (m_parser.timeAxis()) {
            const auto* time = static_cast<const QDateTimeAxis*>(panel.x);
            given.shown.emplace_back(static_cast<double>(time->min().toMSecsSinceEpoch()),
                                     static_cast<double>(time->max().toMSecsSinceEpoch()));
        } else {
            const auto* line = static_cast<const QValueAxis*>(panel.x);
            given.shown.emplace_back(line->min(), line->max());
        }
    }
    given.width = m_panels.front().chart->size().width();
    given.generation = m_panelGeneration;
    return given;
}

void PlotWindow::setXRange(double from, double to) {
    // The same range again, on the same axes at the same width, and nobody moved them meanwhile.
    if (xGiven(from, to) == m_xGiven)
        return;
    QScopedValueRollback<bool> ours(m_changing, true);
    if (m_parser.timeAxis()) {
        // Whole minutes, hours or days at the ticks; the year where the labels need it.
        const qreal width = m_panels.front().chart->size().width();
        const TimeSpan span = roundTimeSpan(from, to, std::clamp(static_cast<int>(width) / kTimeTickWidth, 3, 12));
        for (Panel& panel : m_panels) {
            auto* time = static_cast<QDateTimeAxis*>(panel.x);
            time->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(span.from), Qt::UTC),
                           QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(span.to), Qt::UTC));
            time->setTickCount(span.ticks);
            time->setFormat(span.format);
            time->setTitleText(span.context.isEmpty() ? tr("Time") : tr("Time (%1)").arg(span.context));
        }
        // The last label is centred on the plot's right edge: half of it must fit beside.
        const QString last =
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(span.to), Qt::UTC).toString(span.format);
        setRightMargin(QFontMetrics(m_panels.front().x->labelsFont()).horizontalAdvance(last) / 2 + kMargin);
    } else {
        for (Panel& panel : m_panels)
            static_cast<QValueAxis*>(panel.x)->setRange(from, to);
        const QString last = QString::number(static_cast<qint64>(to));
        setRightMargin(QFontMetrics(m_panels.front().x->labelsFont()).horizontalAdvance(last) / 2 + kMargin);
    }
    m_xGiven = xGiven(from, to);
}

void PlotWindow::setRightMargin(int margin) {
    if (margin == m_rightMargin)
        return;
    m_rightMargin = margin;
    for (Panel& panel : m_panels)
        panel.chart->setMargins(
            QMargins(kMargin + qRound(panel.extraLeft), kMargin, m_rightMargin + qRound(panel.extraRight), kMargin));
}

void PlotWindow::setYRange(Panel& panel, bool fit) {
    const auto index = static_cast<size_t>(&panel - m_panels.data());
    double low = 0, high = 0;
    bool any = false;
    // The columns shown, or all of the panel's when every one is hidden. A column holding values that
    // loggers write for no reading is fitted to its other readings: a 9999.9999 leaves them readable, and
    // goes off the panel's edge.
    for (const bool shownOnly : {true, false}) {
        for (const auto& [column, trace] : m_traces) {
            if (trace.panel != index || !trace.haveY || (shownOnly && trace.hidden))
                continue;
            double lo = trace.minY, hi = trace.maxY;
            for (const RecordingCheck::Column& c : m_check.columns) {
                if (c.column == column && c.suspects > 0 && c.readings > 0) {
                    lo = c.usualLow;
                    hi = c.usualHigh;
                }
            }
            low = any ? std::min(low, lo) : lo;
            high = any ? std::max(high, hi) : hi;
            any = true;
        }
        if (any)
            break;
    }
    if (!any)
        return;
    // Scaled, the readings lie within a few powers of ten of 1: the span and its padding stay finite. Like
    // the x axis, the y axis moves only when readings go beyond it, each move redrawing every line.
    const double divisor = std::pow(10.0, panel.yExponent);
    const double minY = low / divisor;
    const double maxY = high / divisor;
    if (!fit && m_grid.columns != 0 && minY >= panel.y->min() && maxY <= panel.y->max())
        return;
    const double padY = maxY > minY ? (maxY - minY) * (fit ? kPadY : kGrowthPadY) : 1;
    panel.y->setRange(minY - padY, maxY + padY);
    // Round values at the ticks, with the decimals their step needs.
    panel.y->setTickCount(kValueTicks);
    panel.y->applyNiceNumbers();
    const double step = (panel.y->max() - panel.y->min()) / std::max(1, panel.y->tickCount() - 1);
    const int decimals = step > 0 ? std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 12) : 0;
    panel.y->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

void PlotWindow::refine() {
    if (m_panels.empty() || m_parser.revision() != m_revision)
        return; // the next redraw starts over
    alignPanels();
    Grid grid = currentGrid();
    // A new width takes another number of time ticks, on other round times.
    if (!m_zoomed && m_grid.columns != 0 && grid.columns != m_grid.columns) {
        setRanges(true);
        grid = currentGrid();
    }
    shadeGaps();
    if (grid == m_grid)
        return;
    m_grid = grid;
    rebuild();
}

void PlotWindow::rebuild() {
    for (const Series& s : m_parser.series()) {
        Trace& trace = traceFor(s);
        const double divisor = divisorOf(trace);
        trace.restart();
        for (; trace.taken < std::min(s.points.size(), trace.bounded); ++trace.taken) {
            const QPointF& p = s.points[trace.taken];
            trace.take(QPointF(p.x(), p.y() / divisor), m_grid);
        }
        trace.sync();
    }
}

void PlotWindow::alignPanels() {
    if (m_panels.size() < 2)
        return;
    layOut(); // plot areas of now, not of before the last margins were set
    // What each panel's labels take on either side, without what was added to line them up.
    const auto left = [](const Panel& p) { return p.chart->plotArea().left() - p.extraLeft; };
    const auto right = [](const Panel& p) {
        return p.chart->size().width() - p.chart->plotArea().right() - p.extraRight;
    };
    qreal widestLeft = 0, widestRight = 0;
    for (const Panel& panel : m_panels) {
        widestLeft = std::max(widestLeft, left(panel));
        widestRight = std::max(widestRight, right(panel));
    }
    for (Panel& panel : m_panels) {
        const qreal extraLeft = widestLeft - left(panel);
        const qreal extraRight = widestRight - right(panel);
        if (std::abs(extraLeft - panel.extraLeft) < 0.5 && std::abs(extraRight - panel.extraRight) < 0.5)
            continue;
        panel.extraLeft = extraLeft;
        panel.extraRight = extraRight;
        panel.chart->setMargins(
            QMargins(kMargin + qRound(extraLeft), kMargin, m_rightMargin + qRound(extraRight), kMargin));
    }
}

void PlotWindow::userZoomed(QAbstractAxis* moved) {
    m_zoomed = true;
    // The time range of one panel is every panel's.
    if (moved) {
        QScopedValueRollback<bool> ours(m_changing, true);
        for (Panel& panel : m_panels) {
            if (panel.x == moved)
                continue;
            if (auto* time = qobject_cast<QDateTimeAxis*>(moved))
                static_cast<QDateTimeAxis*>(panel.x)->setRange(time->min(), time->max());
            else if (auto* line = qobject_cast<QValueAxis*>(moved))
                static_cast<QValueAxis*>(panel.x)->setRange(line->min(), line->max());
        }
    }
    m_refine.start();
}

void PlotWindow::resetZoom() {
    {
        QScopedValueRollback<bool> ours(m_changing, true);
        for (Panel& panel : m_panels)
            panel.chart->zoomReset();
    }
    m_zoomed = false;
    m_fitNext = true;
    redraw();
}

void PlotWindow::setOverlay(bool overlay) {
    if (overlay == m_overlay)
        return;
    m_overlay = overlay;
    {
        const QSignalBlocker quiet(m_overlayBox);
        m_overlayBox->setChecked(overlay);
    }
    // The same time range, in the new arrangement.
    const bool zoomed = m_zoomed;
    const Grid shown = m_grid;
    startOver();
    redraw();
    if (zoomed && !m_panels.empty()) {
        m_zoomed = true;
        setXRange(shown.from, shown.to);
        refine();
    }
}

void PlotWindow::updateCheck(bool now) {
    // Cheap on small recordings; on large ones worked out again as they grow by a share, so that it costs a
    // few times the reading of the recording in all.
    constexpr qint64 kCheapCheck = 20000;
    const qint64 points = m_parser.points();
    if (!now && points == m_checkedPoints)
        return;
    if (!now && m_checkedPoints > kCheapCheck &&
        static_cast<double>(points) < static_cast<double>(m_checkedPoints) * (1 + kCheckGrowth))
        return;
    m_check = RecordingCheck::of(m_parser);
    m_checkedPoints = points;
    m_checkText->setPlainText(m_check.lines().join(QLatin1Char('\n')));
    // The gaps of the column read most often are the recording's.
    const RecordingCheck::Column* clock = nullptr;
    for (const RecordingCheck::Column& c : m_check.columns) {
        if (!clock || c.readings > clock->readings)
            clock = &c;
    }
    std::vector<RecordingCheck::Gap> gaps = clock ? clock->gapList : std::vector<RecordingCheck::Gap>();
    if (gaps != m_gaps) {
        m_gaps = std::move(gaps);
        ++m_gapsVersion;
    }
}

void PlotWindow::shadeGaps() {
    for (Panel& panel : m_panels)
        shadeGaps(panel);
}

void PlotWindow::shadeGaps(Panel& panel) {
    if (m_gaps.empty() && !panel.gaps)
        return;
    QScopedValueRollback<bool> ours(m_changing, true);
    if (!panel.gaps) {
        // Over the lines, so that none bridges a gap.
        panel.gaps = new QAreaSeries(new QLineSeries, new QLineSeries);
        panel.gaps->setName(tr("No readings"));
        panel.gaps->setBrush(kGapShade);
        panel.gaps->setPen(Qt::NoPen);
        panel.chart->addSeries(panel.gaps);
        panel.gaps->attachAxis(panel.x);
        panel.gaps->attachAxis(panel.y);
        for (QLegendMarker* marker : panel.chart->legend()->markers(panel.gaps))
            marker->setVisible(false);
    }
    const double low = panel.y->min(), high = panel.y->max();
    // Handed to the chart only when they change: it draws the whole panel again for any change of them.
    if (panel.gaps && panel.shadedGaps == m_gapsVersion && panel.shadedLow == low && panel.shadedHigh == high)
        return;
    panel.shadedGaps = m_gapsVersion;
    panel.shadedLow = low;
    panel.shadedHigh = high;
    QList<QPointF> upper, lower;
    upper.reserve(static_cast<qsizetype>(m_gaps.size()) * 4);
    for (const RecordingCheck::Gap& gap : m_gaps) {
        // The readings either side stay in sight.
        const double inset = (gap.to - gap.from) * 0.01;
        upper << QPointF(gap.from + inset, low) << QPointF(gap.from + inset, high) << QPointF(gap.to - inset, high)
              << QPointF(gap.to - inset, low);
    }
    if (!upper.isEmpty())
        lower << QPointF(upper.first().x(), low) << QPointF(upper.last().x(), low);
    panel.gaps->upperSeries()->replace(upper);
    panel.gaps->lowerSeries()->replace(lower);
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

QString PlotWindow::seriesDescription() const {
    // What a screen reader says of the chart: its columns and how many readings each holds.
    QStringList columns;
    for (const Series& series : m_parser.series()) {
        const QString name = series.name.isEmpty() ? tr("Column %1").arg(series.column) : series.name;
        columns << tr("%1: %L2 readings").arg(name).arg(static_cast<qint64>(series.points.size()));
    }
    return columns.isEmpty() ? summary() : summary() + QStringLiteral(". ") + columns.join(QStringLiteral("; "));
}

void PlotWindow::layOut() {
    for (const Panel& panel : m_panels)
        panel.chart->layout()->activate();
}

QImage PlotWindow::picture(const QString& title, const QSize& size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    if (m_panels.empty())
        return image;
    m_panels.front().chart->setTitle(title);
    // The panels share the height, one above the other.
    const auto n = static_cast<int>(m_panels.size());
    const auto top = [&](int i) { return size.height() * i / n; };
    for (int i = 0; i < n; ++i) {
        const QSize panelSize(size.width(), top(i + 1) - top(i));
        const Panel& panel = m_panels[static_cast<size_t>(i)];
        panel.view->resize(panelSize);
        panel.chart->resize(panelSize);
        // What a shown view does as it is resized: the chart fills it, not centred in an older scene.
        panel.view->setSceneRect(QRectF(QPointF(0, 0), panelSize));
    }
    // Laid out before they are lined up, and lined up before they are drawn.
    layOut();
    alignPanels();
    layOut();
    refine(); // the lines and the time ticks, worked out for this width
    layOut();
    QPainter painter(&image);
    for (int i = 0; i < n; ++i) {
        const Panel& panel = m_panels[static_cast<size_t>(i)];
        panel.view->render(&painter, QRectF(0, top(i), size.width(), top(i + 1) - top(i)), panel.view->rect());
    }
    return image;
}

QImage PlotWindow::shownPicture() {
    return isVisible() ? m_panelBox->grab().toImage() : picture(m_title, m_panelBox->size().expandedTo({640, 400}));
}

bool PlotWindow::savePicture(const QString& path, QString* error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        // Drawn as lines and text, not pixels: it prints sharp at any size.
        const QSize size = m_panelBox->size();
        QPdfWriter pdf(&buffer);
        pdf.setTitle(m_title);
        pdf.setCreator(QStringLiteral("GaugeFetch"));
        pdf.setResolution(96);
        pdf.setPageMargins(QMarginsF());
        pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / 96.0, QPageSize::Point));
        QPainter painter(&pdf);
        if (isVisible()) {
            m_panelBox->render(&painter);
        } else {
            painter.drawImage(0, 0, picture(m_title, size));
        }
#ifdef GAUGEFETCH_SVG
    } else if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        const QSize size = m_panelBox->size();
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setTitle(m_title);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        QPainter painter(&svg);
        if (isVisible())
            m_panelBox->render(&painter);
        else
            painter.drawImage(0, 0, picture(m_title, size));
#endif
    } else if (!shownPicture().save(&buffer, "PNG")) {
        *error = tr("cannot draw the picture %1").arg(path);
        return false;
    }
    return replaceFile(path, bytes, error);
}

bool PlotWindow::exportCsv(const QString& path, QString* error) {
    return replaceFile(path, recordingCsv(m_parser), error);
}

QString PlotWindow::askPath(const QString& title, const QString& filters, const QString& suffix) {
    const QString folder = m_lastFolder.isEmpty() ? QDir::homePath() : m_lastFolder;
    QFileDialog dialog(
        this, title, QDir(folder).filePath(QFileInfo(m_title).completeBaseName() + QLatin1Char('.') + suffix), filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    // Cancel in sight on a small screen too.
    if (const QScreen* s = screen())
        dialog.resize(dialog.sizeHint().boundedTo((QSizeF(s->availableGeometry().size()) * kScreenShare).toSize()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString path = dialog.selectedFiles().first();
    m_lastFolder = QFileInfo(path).absolutePath();
    return path;
}

void PlotWindow::saveClicked() {
#ifdef GAUGEFETCH_SVG
    const QString filters = tr("PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)");
#else
    const QString filters = tr("PNG picture (*.png);;PDF document (*.pdf)");
#endif
    const QString path = askPath(tr("Save the picture"), filters, QStringLiteral("png"));
    QString error;
    if (!path.isEmpty() && !savePicture(path, &error))
        QMessageBox::warning(this, tr("Save the picture"), error);
}

void PlotWindow::exportClicked() {
    const QString path = askPath(tr("Export the readings"), tr("CSV table (*.csv)"), QStringLiteral("csv"));
    QString error;
    if (!path.isEmpty() && !exportCsv(path, &error))
        QMessageBox::warning(this, tr("Export the readings"), error);
}

} // namespace gf
