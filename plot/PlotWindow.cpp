/*
 * A top-level window that draws each numeric column of a recording as a chart line. Text reaches
 * its RecordingParser through addLines, whose redraws a single-shot timer gathers, or addText,
 * which redraws at once. redraw creates a line series for each column not yet seen, widens the
 * running x and y bounds over points not yet measured, hands each series its whole point list and
 * resets the axis ranges. The axes are made once, on the first redraw that finds a series.
 * renderPng builds such a window off screen to write a picture.
 */
#include "plot/PlotWindow.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace gf {

PlotWindow::PlotWindow(const QString& title, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmPlot"));
    setWindowTitle(title);
    resize(820, 520);

    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setMargins(QMargins(10, 10, 40, 10)); // room for the last time label
    m_view = new QChartView(m_chart, this);
    m_view->setObjectName(QStringLiteral("chart"));
    m_view->setRenderHint(QPainter::Antialiasing, false);
    // Dragging a rectangle zooms in; the reset button below undoes it through the chart's own
    // zoomReset.
    m_view->setRubberBand(QChartView::RectangleRubberBand);
    m_view->setAccessibleName(title);

    m_resetZoom = new QPushButton(tr("Reset zoom"), this);
    m_resetZoom->setObjectName(QStringLiteral("cmdResetZoom"));
    connect(m_resetZoom, &QPushButton::clicked, m_chart, &QChart::zoomReset);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_summary, 1);
    bottom->addWidget(m_resetZoom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(bottom);

    // Lines that arrive within kRedrawEvery of the first batch are drawn together once the
    // interval ends, rather than once per batch.
    m_redraw.setSingleShot(true);
    m_redraw.setInterval(kRedrawEvery);
    connect(&m_redraw, &QTimer::timeout, this, &PlotWindow::redraw);
}

PlotWindow::~PlotWindow() = default;

void PlotWindow::addLines(const QList<QByteArray>& lines) {
    for (const QByteArray& line : lines)
        m_parser.addLine(line);
    // Checking isActive keeps a steady flow of lines from restarting the timer and putting the
    // redraw off for as long as they come.
    if (!m_redraw.isActive())
        m_redraw.start();
}

void PlotWindow::addText(const QByteArray& text) {
    // Drawn at once, so that renderPng finds the series in place right after this call.
    m_parser.addText(text);
    redraw();
}

qint64 PlotWindow::pointsDrawn() const {
    qint64 n = 0;
    for (const auto& [column, line] : m_lines)
        n += line->count();
    return n;
}

void PlotWindow::ensureAxes() {
    // The axis kind follows the parser's timeAxis at the moment of the first call and is not
    // revisited.
    if (m_x)
        return;
    if (m_parser.timeAxis()) {
        auto* time = new QDateTimeAxis;
        time->setFormat(QStringLiteral("dd/MM hh:mm"));
        time->setTickCount(5);
        time->setTitleText(tr("Time"));
        m_x = time;
    } else {
        auto* line = new QValueAxis;
        line->setLabelFormat(QStringLiteral("%d"));
        line->setTitleText(tr("Line"));
        m_x = line;
    }
    m_y = new QValueAxis;
    m_y->setTitleText(tr("Reading"));
    m_chart->addAxis(m_x, Qt::AlignBottom);
    m_chart->addAxis(m_y, Qt::AlignLeft);
}

void PlotWindow::toggle(QLineSeries* series) {
    // Made transparent rather than hidden: a hidden series takes its legend entry along, and the user could
    // not bring it back.
    const bool show = series->opacity() < 0.5;
    // Opacity is only ever 1 or 0 here; 0.5 just tells the two apart.
    series->setOpacity(show ? 1.0 : 0.0);
    for (QLegendMarker* marker : m_chart->legend()->markers(series)) {
        QColor label = marker->labelBrush().color();
        label.setAlphaF(show ? 1.0 : 0.4);
        marker->setLabelBrush(label);
    }
}

void PlotWindow::redraw() {
    // Stopping the timer keeps a pending timeout from redrawing again just after a direct call.
    m_redraw.stop();
    const QList<Series>& all = m_parser.series();
    if (all.isEmpty()) {
        m_summary->setText(tr("No readings to plot yet (%1 lines)").arg(m_parser.lines()));
        return;
    }
    ensureAxes();
    bool grew = false;
    for (const Series& s : all) {
        // operator[] adds a null entry for a new column, so each column gets its series once.
        QLineSeries*& line = m_lines[s.column];
        if (!line) {
            line = new QLineSeries;
            line->setName(tr("Column %1").arg(s.column));
            m_chart->addSeries(line);
            line->attachAxis(m_x);
            line->attachAxis(m_y);
            for (QLegendMarker* marker : m_chart->legend()->markers(line))
                connect(marker, &QLegendMarker::clicked, this, [this, line] { toggle(line); });
        }
        // m_drawn counts a column's points already measured into the bounds; only those after it
        // are measured, so each point is measured once.
        size_t& drawn = m_drawn[s.column];
        if (drawn >= s.points.size())
            continue;
        const auto fresh = s.points.begin() + static_cast<std::ptrdiff_t>(drawn);
        for (auto it = fresh; it != s.points.end(); ++it) {
            const QPointF& p = *it;
            // The first point of all seeds the four bounds.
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
        // One replacement, not an append: appending a list adds its points one by one, and the chart
        // recomputes the whole line after each.
        line->replace(QList<QPointF>(s.points.begin(), s.points.end()));
        drawn = s.points.size();
        grew = true;
    }
    if (grew) {
        // A spread of x gets no padding; a single x gets one unit each side, which on the time
        // axis is a minute (60000 ms). y gets 5% each side, or 1 when flat: readings 10 to 30 give
        // an axis from 9 to 31.
        const double padX = m_maxX > m_minX ? 0 : 1;
        const double padY = m_maxY > m_minY ? (m_maxY - m_minY) * 0.05 : 1;
        // The casts match the axis ensureAxes made for the same timeAxis.
        if (m_parser.timeAxis())
            static_cast<QDateTimeAxis*>(m_x)->setRange(
                QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(m_minX - padX * 60000), Qt::UTC),
                QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(m_maxX + padX * 60000), Qt::UTC));
        else
            static_cast<QValueAxis*>(m_x)->setRange(m_minX - padX, m_maxX + padX);
        m_y->setRange(m_minY - padY, m_maxY + padY);
    }
    m_summary->setText(tr("%1 readings in %2 columns; %3 of %4 lines skipped")
                           .arg(m_parser.points())
                           .arg(all.size())
                           .arg(m_parser.skipped())
                           .arg(m_parser.lines()));
}

bool PlotWindow::renderPng(const QByteArray& text, const QString& title, const QString& png, const QSize& size,
                           QString* error) {
    // The window is never shown; its view is rendered straight into an image.
    PlotWindow window(title);
    window.addText(text);
    if (window.m_parser.series().isEmpty()) {
        *error = tr("no readings to plot: none of its %1 lines holds a number").arg(window.m_parser.lines());
        return false;
    }
    window.m_chart->setTitle(title);
    // Both the view and the chart take the picture's size, so the chart lays itself out at that
    // size before it is rendered.
    window.m_view->resize(size);
    window.m_chart->resize(size);
    QImage image(size, QImage::Format_ARGB32);
    // The image is filled first because a new QImage's pixels are not set.
    image.fill(Qt::white);
    {
        // The painter is ended by leaving this scope, so the drawing is finished before the image
        // is saved.
        QPainter painter(&image);
        window.m_view->render(&painter, QRectF(QPointF(0, 0), size), window.m_view->rect());
    }
    if (!image.save(png, "PNG")) {
        *error = tr("cannot write the picture %1").arg(png);
        return false;
    }
    return true;
}

} // namespace gf
