#include "plot/window/PlotWindow.h"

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
#include <cmath>

namespace gf {

namespace {

// Readings this large are drawn divided by a power of ten: their labels stay short, and the axis of
// readings near the largest double (whose span would be infinite) can still be drawn.
constexpr double kScaleFrom = 1e15;
constexpr qreal kLonePointSize = 7; // pixels across

int yExponentFor(double minY, double maxY) {
    const double largest = std::max(std::abs(minY), std::abs(maxY));
    return largest < kScaleFrom ? 0 : static_cast<int>(std::floor(std::log10(largest)));
}

} // namespace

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

    m_redraw.setSingleShot(true);
    m_redraw.setInterval(kRedrawEvery);
    connect(&m_redraw, &QTimer::timeout, this, &PlotWindow::redraw);
}

PlotWindow::~PlotWindow() = default;

void PlotWindow::addLines(const QList<QByteArray>& lines) {
    for (const QByteArray& line : lines)
        m_parser.addLine(line);
    if (!m_redraw.isActive())
        m_redraw.start();
}

void PlotWindow::addText(const QByteArray& text) {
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
    series->setOpacity(show ? 1.0 : 0.0);
    for (QLegendMarker* marker : m_chart->legend()->markers(series)) {
        QColor label = marker->labelBrush().color();
        label.setAlphaF(show ? 1.0 : 0.4);
        marker->setLabelBrush(label);
    }
}

void PlotWindow::redraw() {
    m_redraw.stop();
    const QList<Series>& all = m_parser.series();
    if (all.isEmpty()) {
        m_summary->setText(summary());
        return;
    }
    ensureAxes();
    bool grew = false;
    for (const Series& s : all) {
        for (size_t i = m_drawn[s.column]; i < s.points.size(); ++i) {
            const QPointF& p = s.points[i];
            if (!m_haveRange) {
                m_minX = m_maxX = p.x();
                m_minY = m_maxY = p.y();
                m_haveRange = true;
            }
            m_minX = std::min(m_minX, p.x());
            m_maxX = std::max(m_maxX, p.x());
            m_minY = std::min(m_minY, p.y());
            m_maxY = std::max(m_maxY, p.y());
            grew = true;
        }
    }
    if (const int exponent = yExponentFor(m_minY, m_maxY); exponent != m_yExponent) {
        m_yExponent = exponent;
        m_y->setTitleText(exponent == 0 ? tr("Reading") : tr("Reading (\u00d71e%1)").arg(exponent));
        m_drawn.clear(); // every line again, at the new scale
    }
    const double divisor = std::pow(10.0, m_yExponent);
    for (const Series& s : all) {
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
        size_t& drawn = m_drawn[s.column];
        if (drawn >= s.points.size())
            continue;
        // One replacement, not an append: appending a list adds its points one by one, and the chart
        // recomputes the whole line after each.
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(s.points.size()));
        for (const QPointF& p : s.points)
            points.append(QPointF(p.x(), p.y() / divisor));
        line->replace(points);
        // One reading makes no line: it is shown as a point, large enough to be seen.
        line->setPointsVisible(points.size() == 1);
        line->setMarkerSize(kLonePointSize);
        drawn = s.points.size();
    }
    if (grew)
        setRanges();
    m_summary->setText(summary());
}

void PlotWindow::setRanges() {
    const double padX = m_maxX > m_minX ? 0 : 1;
    if (m_parser.timeAxis())
        static_cast<QDateTimeAxis*>(m_x)->setRange(
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(m_minX - padX * 60000), Qt::UTC),
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(m_maxX + padX * 60000), Qt::UTC));
    else
        static_cast<QValueAxis*>(m_x)->setRange(m_minX - padX, m_maxX + padX);
    // Scaled, the readings lie within a few powers of ten of 1: the span and its padding stay finite.
    const double divisor = std::pow(10.0, m_yExponent);
    const double minY = m_minY / divisor;
    const double maxY = m_maxY / divisor;
    const double padY = maxY > minY ? (maxY - minY) * 0.05 : 1;
    m_y->setRange(minY - padY, maxY + padY);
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
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        m_view->render(&painter, QRectF(QPointF(0, 0), size), m_view->rect());
    }
    return image;
}

} // namespace gf
