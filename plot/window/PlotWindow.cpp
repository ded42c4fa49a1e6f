#include "plot/window/PlotWindow.h"

#include "download/Recording.h"
#include "plot/LineExtremes.h"
#include "plot/RecordingCsv.h"
#include "plot/Ticks.h"
#include "plot/window/PlotFile.h"
#include "seams/Prompts.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QToolTip>
#include <QVBoxLayout>
#include <qcustomplot.h>
#ifdef GAUGEFETCH_SVG
#include <QSvgGenerator>
#endif
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace gf {

namespace {

// Readings this far from 1 are drawn divided by a power of ten: their labels stay short, and the plot,
// which refuses ranges beyond about 1e250 or below 1e-280, can still draw them.
constexpr double kScaleFrom = 1e15;
constexpr double kScaleBelow = 1e-15;
constexpr double kLonePointSize = 7; // pixels across
// A picture's line keeps its extremes per half pixel: drawn, it is the whole line's.
constexpr int kSlicesPerPixel = 2;

// The readings of `s` from `from` on as the plot draws them, less `base` and divided by `divisor`: each goes to
// `line`, a suspect one as a gap there (NaN) and to `mark` as it is.
template <typename Line, typename Mark>
void eachDrawn(const Series& s, size_t from, double base, double divisor, const RecordingCheck::Column* checked,
               Line line, Mark mark) {
    for (size_t i = from; i < s.points.size(); ++i) {
        const QPointF& p = s.points[i];
        const double y = (p.y() - base) / divisor;
        if (checked && checked->isSuspect(p.y())) {
            line(p.x(), std::numeric_limits<double>::quiet_NaN());
            mark(p.x(), y);
        } else {
            line(p.x(), y);
        }
    }
}

// One reading makes no line: it is shown as a point, large enough to be seen.
void showLonePoint(QCPGraph* graph, bool lone) {
    graph->setScatterStyle(lone ? QCPScatterStyle(QCPScatterStyle::ssDisc, kLonePointSize) : QCPScatterStyle());
}

// Readings in the order of their times, as the plot keeps them. A logger whose clock was set back a few
// times wrote a few runs in order: they are merged rather than sorted all over again.
void sortByTime(QVector<QCPGraphData>& data) {
    const auto earlier = [](const QCPGraphData& a, const QCPGraphData& b) { return a.key < b.key; };
    std::vector<qsizetype> starts{0};
    for (qsizetype i = 1; i < data.size(); ++i) {
        if (data[i].key < data[i - 1].key)
            starts.push_back(i);
    }
    if (starts.size() == 1)
        return;
    starts.push_back(data.size());
    while (starts.size() > 2) {
        std::vector<qsizetype> merged;
        size_t run = 0;
        for (; run + 2 < starts.size(); run += 2) {
            std::inplace_merge(data.begin() + starts[run], data.begin() + starts[run + 1],
                               data.begin() + starts[run + 2], earlier);
            merged.push_back(starts[run]);
        }
        if (run + 1 < starts.size()) // an odd run out, merged in the next round
            merged.push_back(starts[run]);
        merged.push_back(data.size());
        starts = std::move(merged);
    }
}
// The readings' range is padded by this share of it; the time range by this share, so a lone point at an
// end is drawn whole.
constexpr double kPadY = 0.05;
constexpr double kPadX = 0.01;
// Ticks of the time axis: one per this many pixels of width at most; of a vertical axis, about this many.
constexpr int kTimeTickWidth = 110;
constexpr int kValueTicks = 4;
constexpr int kValueTickHeight = 30;
// Between a panel's readings and the next panel's, above and below.
constexpr int kPanelGap = 8;
// A panel is never squeezed below this height; more panels than fit scroll.
constexpr int kPanelHeight = 80;
// The check is worked out again when the readings have grown by this share since it last was.
constexpr double kCheckGrowth = 0.25;
// Lines of the check shown under the plot before it scrolls.
constexpr int kCheckLines = 5;
// The window's share of the screen, at most.
constexpr double kScreenShare = 0.9;
// The picture's size when the window has none of its own yet.
constexpr QSize kPictureSize(900, 600);
// Where gaps are: a light grey over the line that would bridge them.
const QColor kGapShade(228, 228, 228);
// One colour per column, whatever its panel.
const QColor kColours[] = {QColor(0x20, 0x9f, 0xdf), QColor(0xd9, 0x53, 0x19), QColor(0x4d, 0xa0, 0x2d),
                           QColor(0x7e, 0x2f, 0x8e), QColor(0xed, 0xb1, 0x20), QColor(0xa2, 0x14, 0x2f),
                           QColor(0x30, 0x30, 0x30), QColor(0x00, 0x8b, 0x8b)};
const QString kGapLayer = QStringLiteral("gaps");

int yExponentFor(double minY, double maxY) {
    const double largest = std::max(std::abs(minY), std::abs(maxY));
    if (largest >= kScaleFrom || (largest > 0 && largest < kScaleBelow))
        return static_cast<int>(std::floor(std::log10(largest)));
    return 0;
}

QString titleOf(const Series& s) {
    RecordingCheck::Column c;
    c.column = s.column;
    c.name = s.name;
    c.unit = s.unit;
    return c.title();
}

// The ticks the plot's width has room for.
int ticksAcross(const QCPAxis* axis) {
    return std::clamp(axis->parentPlot()->viewport().width() / kTimeTickWidth, 2, 12);
}

// A panel's height as the plot lays it out at its present size: the panels share it. Known before the
// layout, so that the first picture at a new size is already right.
int panelHeight(const QCPAxisRect* rect) {
    const QCustomPlot* plot = rect->parentPlot();
    return plot->viewport().height() / std::max(1, plot->axisRectCount());
}

// Fewer value ticks on a low panel, so that their labels never run into each other.
class ValueTicker final : public QCPAxisTicker {
public:
    explicit ValueTicker(QCPAxis* axis) : m_axis(axis) {}
    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision, QVector<double>& ticks,
                  QVector<double>* subTicks, QVector<QString>* tickLabels) override {
        setTickCount(std::clamp(panelHeight(m_axis->axisRect()) / kValueTickHeight, 2, kValueTicks));
        QCPAxisTicker::generate(range, locale, formatChar, precision, ticks, subTicks, tickLabels);
    }

private:
    QCPAxis* m_axis;
};

// Time ticks at round calendar steps, labelled the user's way; the panel that shows the labels says in its
// title what they leave out (the date, the year).
class TimeTicker final : public QCPAxisTicker {
public:
    explicit TimeTicker(QCPAxis* axis) : m_axis(axis) {}
    void setTitled(bool titled) { m_titled = titled; }

    void generate(const QCPRange& range, const QLocale& locale, QChar, int, QVector<double>& ticks,
                  QVector<double>* subTicks, QVector<QString>* tickLabels) override {
        const TimeTicks made = timeTicks(range.lower, range.upper, ticksAcross(m_axis), locale);
        ticks = QVector<double>(made.at.cbegin(), made.at.cend());
        if (subTicks)
            subTicks->clear();
        if (tickLabels)
            *tickLabels = QVector<QString>(made.labels.cbegin(), made.labels.cend());
        if (m_titled) {
            const QString title =
                made.context.isEmpty() ? PlotWindow::tr("Time") : PlotWindow::tr("Time (%1)").arg(made.context);
            if (m_axis->label() != title)
                m_axis->setLabel(title);
        }
    }

private:
    QCPAxis* m_axis;
    bool m_titled = false;
};

// Whole line numbers, as the user's system writes numbers.
class LineTicker final : public QCPAxisTicker {
public:
    explicit LineTicker(QCPAxis* axis) : m_axis(axis) {}
    void generate(const QCPRange& range, const QLocale& locale, QChar, int, QVector<double>& ticks,
                  QVector<double>* subTicks, QVector<QString>* tickLabels) override {
        const std::vector<double> made = lineTicks(range.lower, range.upper, ticksAcross(m_axis));
        ticks = QVector<double>(made.cbegin(), made.cend());
        if (subTicks)
            subTicks->clear();
        if (tickLabels) {
            tickLabels->clear();
            for (const double t : made)
                tickLabels->append(locale.toString(static_cast<qint64>(t)));
        }
    }

private:
    QCPAxis* m_axis;
};

// A panel whose name, along its vertical axis, is shortened to the panel's height; the whole name is its
// tooltip.
class PanelRect final : public QCPAxisRect {
public:
    explicit PanelRect(QCustomPlot* plot) : QCPAxisRect(plot) {
        // Room for half a value label above and below, not the library's wider default.
        setMinimumMargins(QMargins(0, kPanelGap, 0, kPanelGap));
    }
    void setTitle(const QString& title) { m_title = title; }
    const QString& title() const { return m_title; }
    void update(UpdatePhase phase) override {
        if (phase == upPreparation) {
            QCPAxis* y = axis(QCPAxis::atLeft);
            const QString shown = fitted(QFontMetrics(y->labelFont()), std::max(0, panelHeight(this) - 8));
            if (y->label() != shown)
                y->setLabel(shown);
            shareHeight();
        }
        QCPAxisRect::update(phase);
    }

private:
    // The name on one line where it fits, else on two: broken at the last blank that lets both lines fit
    // (before the unit where it can), else where the first line fits, each line shortened if it must be.
    QString fitted(const QFontMetrics& metrics, int room) const {
        if (metrics.horizontalAdvance(m_title) <= room)
            return m_title;
        const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= room; };
        qsizetype cut = -1, firstFits = -1;
        for (qsizetype at = m_title.lastIndexOf(QLatin1Char(' ')); at > 0;
             at = m_title.lastIndexOf(QLatin1Char(' '), at - 1)) {
            if (!fits(m_title.left(at)))
                continue;
            if (firstFits < 0)
                firstFits = at;
            if (fits(m_title.mid(at + 1))) {
                cut = at;
                break;
            }
        }
        if (cut < 0)
            cut = firstFits >= 0 ? firstFits : m_title.lastIndexOf(QLatin1String(" ["));
        if (cut <= 0)
            cut = m_title.lastIndexOf(QLatin1Char(' '));
        if (cut <= 0)
            return metrics.elidedText(m_title, Qt::ElideRight, room);
        return metrics.elidedText(m_title.left(cut), Qt::ElideRight, room) + QLatin1Char('\n') +
               metrics.elidedText(m_title.mid(cut + 1), Qt::ElideRight, room);
    }

    // The bottom panel also holds the time axis's labels and name: it gets that much more height, so that
    // every panel draws its readings equally high.
    void shareHeight() {
        auto* grid = qobject_cast<QCPLayoutGrid*>(layout());
        if (!grid)
            return;
        int row = -1, panels = 0;
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (qobject_cast<QCPAxisRect*>(grid->element(r, 0))) {
                ++panels;
                row = grid->element(r, 0) == this ? r : row;
            }
        }
        const QCPAxis* x = axis(QCPAxis::atBottom);
        double stretch = 1;
        if (x->tickLabels() && row >= 0) {
            int lines = 1;
            for (const QString& label : x->tickVectorLabels())
                lines = std::max(lines, static_cast<int>(label.count(QLatin1Char('\n'))) + 1);
            // As the last layout measured it, or as the fonts say before there was one.
            double extra = margins().bottom() - margins().top();
            if (extra <= 0)
                extra = QFontMetrics(x->tickLabelFont()).height() * lines +
                        (x->label().isEmpty() ? 0 : QFontMetrics(x->labelFont()).height()) + x->tickLengthOut() +
                        x->labelPadding() + x->tickLabelPadding();
            const double height = parentPlot()->viewport().height();
            if (height > 2 * extra)
                stretch = 1 + extra * panels / (height - extra);
        }
        if (row >= 0 && grid->rowStretchFactors().value(row) != stretch)
            grid->setRowStretchFactor(row, stretch);
    }

    QString m_title;
};

// A right click returns to the whole recording, rather than starting a zoom.
class PlotArea final : public QCustomPlot {
public:
    PlotArea(QWidget* parent, std::function<void()> onRightClick, std::function<void(const QPoint&)> onDoubleClick)
        : QCustomPlot(parent), m_onRightClick(std::move(onRightClick)), m_onDoubleClick(std::move(onDoubleClick)) {}
    // Lays the panels out for a picture of `size` before it is drawn, twice: the second time with the margins
    // the first one measured.
    void layOutFor(const QSize& size) {
        setViewport(QRect(QPoint(0, 0), size));
        updateLayout();
        updateLayout();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::RightButton) {
            event->accept();
            return;
        }
        // A press on the legend is a click on its entry, not the start of a zoom.
        m_onLegend = legend && legend->visible() && legend->outerRect().contains(event->pos());
        if (m_onLegend)
            setSelectionRectMode(QCP::srmNone);
        QCustomPlot::mousePressEvent(event);
    }
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            // The whole name of a panel whose name is shortened, over the name.
            for (QCPAxisRect* rect : axisRects()) {
                const QRect name(rect->outerRect().left(), rect->top(), rect->left() - rect->outerRect().left(),
                                 rect->height());
                const auto* panel = dynamic_cast<const PanelRect*>(rect);
                if (panel && name.contains(help->pos())) {
                    QToolTip::showText(help->globalPos(), panel->title(), this);
                    return true;
                }
            }
            QToolTip::hideText();
            return true;
        }
        return QCustomPlot::event(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::RightButton) {
            event->accept();
            m_onRightClick();
            return;
        }
        QCustomPlot::mouseReleaseEvent(event);
        if (m_onLegend)
            setSelectionRectMode(QCP::srmZoom);
        m_onLegend = false;
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && !m_onLegend) {
            event->accept();
            m_onDoubleClick(event->pos());
            return;
        }
        QCustomPlot::mouseDoubleClickEvent(event);
    }

private:
    std::function<void()> m_onRightClick;
    std::function<void(const QPoint&)> m_onDoubleClick;
    bool m_onLegend = false;
};

} // namespace

// The pauses of a recording, shaded over a panel's lines so that none bridges a gap: one layer for all of
// them, however many there are.
class GapShading final : public QCPLayerable {
public:
    GapShading(QCPAxisRect* rect, std::shared_ptr<std::vector<RecordingCheck::Gap>> gaps)
        : QCPLayerable(rect->parentPlot(), kGapLayer), m_rect(rect), m_gaps(std::move(gaps)) {}

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override { painter->setAntialiasing(false); }
    QRect clipRect() const override { return m_rect->rect(); }
    void draw(QCPPainter* painter) override {
        const QCPAxis* x = m_rect->axis(QCPAxis::atBottom);
        const QCPRange shown = x->range();
        const QRect area = m_rect->rect();
        painter->setPen(Qt::NoPen);
        painter->setBrush(kGapShade);
        for (const RecordingCheck::Gap& gap : *m_gaps) {
            if (gap.to < shown.lower || gap.from > shown.upper)
                continue;
            // The readings either side stay in sight.
            const double inset = (gap.to - gap.from) * 0.01;
            const double left = x->coordToPixel(gap.from + inset);
            const double right = x->coordToPixel(gap.to - inset);
            if (right > left)
                painter->drawRect(QRectF(left, area.top(), right - left, area.height()));
        }
    }

private:
    QCPAxisRect* m_rect;
    std::shared_ptr<std::vector<RecordingCheck::Gap>> m_gaps;
};

PlotWindow::PlotWindow(const QString& title, Prompts* prompts, QWidget* parent)
    : QWidget(parent, Qt::Window), m_title(title), m_prompts(prompts),
      m_gaps(std::make_shared<std::vector<RecordingCheck::Gap>>()) {
    setObjectName(QStringLiteral("frmPlot"));
    setWindowTitle(title);
    setAccessibleName(title);
    // Escape closes the plot, as it would a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    resize(1000, 720); // pressed into the screen when it is shown
    // A data file dropped on the window opens in a window of its own.
    setAcceptDrops(m_prompts != nullptr);

    m_plot = new PlotArea(
        nullptr, [this] { resetZoom(); }, [this](const QPoint& at) { changesFromPixel(at); });
    m_plot->setObjectName(QStringLiteral("chart"));
    m_plot->setAccessibleName(title);
    m_plot->plotLayout()->clear(); // panels are added as columns of readings come
    m_plot->plotLayout()->setRowSpacing(0);
    m_plot->addLayer(kGapLayer, m_plot->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    m_plot->setSelectionRectMode(QCP::srmZoom);
    // Crisp lines, one pixel wide, as fast to draw at a hundred thousand readings as at ten.
    m_plot->setNotAntialiasedElements(QCP::aePlottables | QCP::aeGrid | QCP::aeSubGrid | QCP::aeScatters);
    m_margins = new QCPMarginGroup(m_plot);
    connect(m_plot, &QCustomPlot::legendClick, this, [this](QCPLegend*, QCPAbstractLegendItem* item, QMouseEvent*) {
        if (auto* entry = qobject_cast<QCPPlottableLegendItem*>(item))
            if (auto* graph = qobject_cast<QCPGraph*>(entry->plottable()))
                toggle(graph);
    });
    // More panels than the window holds scroll, each still tall enough to read.
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_plot);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_overlayBox = new QCheckBox(tr("One axis for all"), this);
    m_overlayBox->setObjectName(QStringLiteral("chkOverlay"));
    connect(m_overlayBox, &QCheckBox::toggled, this, &PlotWindow::setOverlay);
    m_suspectsBox = new QCheckBox(tr("Suspect readings"), this);
    m_suspectsBox->setObjectName(QStringLiteral("chkSuspects"));
    m_suspectsBox->setToolTip(tr("Mark the readings the check finds suspect (left out of the lines as gaps)"));
    connect(m_suspectsBox, &QCheckBox::toggled, this, &PlotWindow::setSuspectsShown);
    m_relativeBox = new QCheckBox(tr("Change since the first reading"), this);
    m_relativeBox->setObjectName(QStringLiteral("chkRelative"));
    m_relativeBox->setToolTip(tr("Double-click a time on the plot to measure the changes from the readings there"));
    connect(m_relativeBox, &QCheckBox::toggled, this, &PlotWindow::setRelative);
    auto* save = new QPushButton(tr("Save picture..."), this);
    save->setObjectName(QStringLiteral("cmdSavePicture"));
    QStringList kinds;
    for (const PictureFormats::Format& f : pictureFormats().all())
        kinds << f.suffix.toUpper();
    save->setToolTip(tr("%1 (Ctrl+S)").arg(kinds.join(QStringLiteral(", "))));
    connect(save, &QPushButton::clicked, this, &PlotWindow::saveClicked);
    auto* exportCsv = new QPushButton(tr("Export CSV..."), this);
    exportCsv->setObjectName(QStringLiteral("cmdExportCsv"));
    connect(exportCsv, &QPushButton::clicked, this, &PlotWindow::exportClicked);
    auto* open = new QPushButton(tr("Open..."), this);
    open->setObjectName(QStringLiteral("cmdOpen"));
    open->setToolTip(tr("Plot a saved data file in a window of its own (or drop it here)"));
    open->setVisible(m_prompts != nullptr);
    connect(open, &QPushButton::clicked, this, &PlotWindow::openClicked);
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
    // The switches and the buttons on two rows, so that the window fits a small screen at a large scale.
    auto* switches = new QHBoxLayout;
    switches->addWidget(m_overlayBox);
    switches->addWidget(m_suspectsBox);
    switches->addWidget(m_relativeBox);
    switches->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(exportCsv);
    buttons->addWidget(m_resetZoom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_summary);
    layout->addLayout(switches);
    layout->addLayout(buttons);
    layout->addWidget(m_checkText);

    m_redraw.setSingleShot(true);
    m_redraw.setInterval(kRedrawEvery);
    connect(&m_redraw, &QTimer::timeout, this, &PlotWindow::redraw);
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
    // The end of a download is drawn at once, and checked whole: the gaps and counts of the last lines too.
    connect(&recording, &Recording::ended, this, [this] {
        m_checkedPoints = -1;
        m_checkWhole = true;
        redraw();
    });
    takeLines(0, recording.size());
    m_checkWhole = recording.finished();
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
    m_checkWhole = false;
    m_parser = RecordingParser();
    m_taken = 0;
    m_since = -std::numeric_limits<double>::infinity(); // a time of the last recording
    startOver();
    updateCheck(true);
    nameTheBase();
    m_summary->setText(summary());
    setAccessibleDescription(seriesDescription());
    replot();
}

void PlotWindow::startOver() {
    {
        QScopedValueRollback<bool> ours(m_changing, true);
        m_plot->clearGraphs();
        for (Panel& panel : m_panels) {
            delete panel.gaps;
            m_plot->plotLayout()->remove(panel.rect); // and its axes
        }
        m_plot->plotLayout()->simplify();
    }
    m_panels.clear();
    m_traces.clear();
    m_revision = m_parser.revision();
    m_haveRange = false;
    m_zoomed = false;
    m_checkedPoints = -1;
    m_gaps->clear();
    fitHeight();
}

void PlotWindow::addText(const QByteArray& text) {
    m_checkWhole = true; // a whole file: nothing more will come
    m_parser.addText(text);
    redraw();
}

void PlotWindow::addParsed(RecordingParser&& parser) {
    m_redraw.stop();
    m_checkWhole = true;
    m_parser = std::move(parser);
    redraw();
}

qint64 PlotWindow::pointsDrawn() const {
    qint64 n = 0;
    for (const auto& [column, trace] : m_traces)
        n += trace.graph->dataCount();
    return n;
}

int PlotWindow::columnsLeftOut() const {
    return m_overlay ? 0 : std::max(0, static_cast<int>(m_parser.series().size()) - m_panelLimit);
}

QStringList PlotWindow::checkLines() const {
    return m_check.lines();
}

PlotWindow::Panel& PlotWindow::addPanel() {
    QScopedValueRollback<bool> ours(m_changing, true);
    Panel panel;
    panel.rect = new PanelRect(m_plot);
    m_plot->plotLayout()->addElement(static_cast<int>(m_panels.size()), 0, panel.rect);
    panel.rect->setMarginGroup(QCP::msLeft | QCP::msRight, m_margins);
    panel.rect->setMinimumSize(0, 0);
    QCPAxis* x = panel.rect->axis(QCPAxis::atBottom);
    QCPAxis* y = panel.rect->axis(QCPAxis::atLeft);
    if (m_parser.timeAxis())
        x->setTicker(QSharedPointer<QCPAxisTicker>(new TimeTicker(x)));
    else
        x->setTicker(QSharedPointer<QCPAxisTicker>(new LineTicker(x)));
    y->setTicker(QSharedPointer<QCPAxisTicker>(new ValueTicker(y)));
    y->setNumberFormat(QStringLiteral("g"));
    connect(x, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this, x] {
        if (!m_changing)
            xRangeChanged(x);
    });
    connect(y, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this] {
        if (!m_changing)
            m_zoomed = true;
    });
    panel.gaps = new GapShading(panel.rect, m_gaps);
    m_panels.push_back(panel);
    // A new panel shares the range the others show.
    if (m_panels.size() > 1) {
        x->setRange(m_panels.front().rect->axis(QCPAxis::atBottom)->range());
    }
    fitHeight();
    return m_panels.back();
}

void PlotWindow::arrangePanels() {
    for (size_t i = 0; i < m_panels.size(); ++i) {
        Panel& panel = m_panels[i];
        const bool bottom = i + 1 == m_panels.size();
        QCPAxis* x = panel.rect->axis(QCPAxis::atBottom);
        x->setTickLabels(bottom);
        if (auto* time = dynamic_cast<TimeTicker*>(x->ticker().data()))
            time->setTitled(bottom);
        if (!bottom)
            x->setLabel(QString());
        else if (!m_parser.timeAxis())
            x->setLabel(tr("Line"));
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
        if (m_relative)
            title = tr("Δ %1", "the change in a column since a reading; the switch names the reading").arg(title);
        if (panel.yExponent != 0)
            title += tr(" (×1e%1)").arg(panel.yExponent);
        QCPAxis* y = panel.rect->axis(QCPAxis::atLeft);
        static_cast<PanelRect*>(panel.rect)->setTitle(title);
        y->setLabel(title);
        y->setLabelColor(colour);
    }
}

PlotWindow::Trace& PlotWindow::traceFor(const Series& s) {
    Trace& trace = m_traces[s.column];
    if (trace.graph)
        return trace;
    if (!m_overlay || m_panels.empty())
        addPanel();
    trace.panel = m_overlay ? 0 : m_panels.size() - 1;
    trace.colour = kColours[(m_traces.size() - 1) % std::size(kColours)];
    Panel& panel = m_panels[trace.panel];
    trace.graph = m_plot->addGraph(panel.rect->axis(QCPAxis::atBottom), panel.rect->axis(QCPAxis::atLeft));
    trace.graph->setName(titleOf(s));
    trace.graph->setPen(QPen(trace.colour));
    trace.graph->setAdaptiveSampling(true);
    trace.marks = m_plot->addGraph(panel.rect->axis(QCPAxis::atBottom), panel.rect->axis(QCPAxis::atLeft));
    trace.marks->setName(tr("Suspect readings in %1").arg(titleOf(s)));
    trace.marks->setLineStyle(QCPGraph::lsNone);
    trace.marks->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssCross, QPen(trace.colour.darker(150), 1.5), QBrush(), kLonePointSize));
    trace.marks->setVisible(m_suspectsShown);
    trace.marks->removeFromLegend();
    if (m_overlay) {
        if (!m_plot->legend) {
            m_plot->legend = new QCPLegend;
            panel.rect->insetLayout()->addElement(m_plot->legend, Qt::AlignTop | Qt::AlignRight);
            m_plot->legend->setLayer(QStringLiteral("legend"));
            m_plot->legend->setObjectName(QStringLiteral("legend"));
        }
        trace.graph->addToLegend(m_plot->legend);
    }
    arrangePanels();
    return trace;
}

void PlotWindow::toggle(QCPGraph* graph) {
    for (auto& [column, trace] : m_traces) {
        if (trace.graph != graph)
            continue;
        // Kept in the legend, greyed, so that the user can bring it back.
        trace.hidden = !trace.hidden;
        graph->setVisible(!trace.hidden);
        trace.marks->setVisible(!trace.hidden && m_suspectsShown);
        if (QCPAbstractLegendItem* entry = m_plot->legend ? m_plot->legend->itemWithPlottable(graph) : nullptr)
            entry->setTextColor(trace.hidden ? Qt::gray : Qt::black);
        // The axis fits the columns still shown.
        if (!m_zoomed) {
            QScopedValueRollback<bool> ours(m_changing, true);
            setYRange(m_panels[trace.panel]);
        }
        replot();
        return;
    }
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
        replot();
        return;
    }
    const auto drawn = [this, &all](qsizetype index) { return m_overlay || index < m_panelLimit; };
    for (qsizetype index = 0; index < all.size() && drawn(index); ++index) {
        const Series& s = all[index];
        Trace& trace = traceFor(s);
        for (size_t i = trace.taken; i < s.points.size(); ++i) {
            const QPointF& p = s.points[i];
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
    // Which readings are suspect is the check's to say: when that changes, the lines are handed over again.
    if (updateCheck(false))
        handOverAgain();
    const auto checkOf = [this](int column) -> const RecordingCheck::Column* {
        for (const RecordingCheck::Column& c : m_check.columns) {
            if (c.column == column)
                return &c;
        }
        return nullptr;
    };
    // Changes are measured from the reading the check took as each column's base.
    for (qsizetype index = 0; index < all.size() && drawn(index); ++index) {
        const Series& s = all[index];
        Trace& trace = m_traces[s.column];
        if (trace.taken > 0)
            continue;
        const RecordingCheck::Column* checked = checkOf(s.column);
        trace.base = m_relative && checked && checked->haveBase ? checked->base : 0;
    }
    // A panel whose readings need another power of ten takes all of them again, divided by it.
    for (size_t i = 0; i < m_panels.size(); ++i) {
        double low = 0, high = 0;
        bool any = false;
        for (const auto& [column, trace] : m_traces) {
            if (trace.panel != i || !trace.haveY)
                continue;
            low = any ? std::min(low, trace.minY - trace.base) : trace.minY - trace.base;
            high = any ? std::max(high, trace.maxY - trace.base) : trace.maxY - trace.base;
            any = true;
        }
        const int exponent = any ? yExponentFor(low, high) : 0;
        if (exponent == m_panels[i].yExponent)
            continue;
        m_panels[i].yExponent = exponent;
        for (auto& [column, trace] : m_traces) {
            if (trace.panel == i)
                takeAgain(trace);
        }
        arrangePanels();
        m_zoomed = false; // a zoom chosen at the old scale shows nothing sensible at the new one
    }
    for (qsizetype index = 0; index < all.size() && drawn(index); ++index) {
        const Series& s = all[index];
        Trace& trace = m_traces[s.column];
        if (trace.taken >= s.points.size())
            continue;
        const double divisor = std::pow(10.0, m_panels[trace.panel].yExponent);
        const RecordingCheck::Column* checked = checkOf(s.column);
        if (m_pictureWidth > 0) {
            handOverExtremes(s, trace, checked, divisor);
            continue;
        }
        QCPGraphDataContainer& held = *trace.graph->data();
        // Handed over sorted when they are, so that the plot appends them rather than sorting it all again.
        bool sorted = true;
        double last = held.isEmpty() ? -std::numeric_limits<double>::infinity() : (held.constEnd() - 1)->key;
        QVector<QCPGraphData> added, marked;
        added.reserve(static_cast<qsizetype>(s.points.size() - trace.taken));
        eachDrawn(
            s, trace.taken, trace.base, divisor, checked,
            [&](double x, double y) {
                sorted = sorted && x >= last;
                last = x;
                added.append(QCPGraphData(x, y));
            },
            [&](double x, double y) { marked.append(QCPGraphData(x, y)); });
        if (!sorted) {
            sortByTime(added);
            sortByTime(marked);
        }
        held.add(added, true);
        trace.marks->data()->add(marked, true);
        trace.taken = s.points.size();
        showLonePoint(trace.graph, held.size() == 1);
    }
    setRanges();
    m_summary->setText(summary());
    setAccessibleDescription(seriesDescription());
    replot();
}

void PlotWindow::handOverExtremes(const Series& s, Trace& trace, const RecordingCheck::Column* checked,
                                  double divisor) {
    const int slices = m_pictureWidth * kSlicesPerPixel;
    LineExtremes line(m_minX, m_maxX, slices);
    LineExtremes marks(m_minX, m_maxX, slices);
    eachDrawn(
        s, 0, trace.base, divisor, checked, [&](double x, double y) { line.add(x, y); },
        [&](double x, double y) { marks.add(x, y); });
    const auto graphData = [](const std::vector<QPointF>& points) {
        QVector<QCPGraphData> kept;
        kept.reserve(static_cast<qsizetype>(points.size()));
        for (const QPointF& p : points)
            kept.append(QCPGraphData(p.x(), p.y()));
        return kept;
    };
    trace.graph->data()->set(graphData(line.points()), true);
    trace.marks->data()->set(graphData(marks.points()), true);
    trace.taken = s.points.size();
    showLonePoint(trace.graph, s.points.size() == 1);
}

void PlotWindow::setRanges() {
    if (m_zoomed || !m_haveRange || m_panels.empty())
        return;
    QScopedValueRollback<bool> ours(m_changing, true);
    const double pad = m_maxX > m_minX ? (m_maxX - m_minX) * kPadX : (m_parser.timeAxis() ? 60000 : 1);
    setXRange(m_minX - pad, m_maxX + pad);
    for (Panel& panel : m_panels)
        setYRange(panel);
}

void PlotWindow::setXRange(double from, double to) {
    QScopedValueRollback<bool> ours(m_changing, true);
    for (Panel& panel : m_panels)
        panel.rect->axis(QCPAxis::atBottom)->setRange(from, to);
}

void PlotWindow::setYRange(Panel& panel) {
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
                if (!m_suspectsShown && c.column == column && c.suspects > 0 && c.readings > 0) {
                    lo = c.usualLow;
                    hi = c.usualHigh;
                }
            }
            low = any ? std::min(low, lo - trace.base) : lo - trace.base;
            high = any ? std::max(high, hi - trace.base) : hi - trace.base;
            any = true;
        }
        if (any)
            break;
    }
    if (!any)
        return;
    // Scaled, the readings lie within a few powers of ten of 1: the span and its padding stay finite.
    const double divisor = std::pow(10.0, panel.yExponent);
    const double minY = low / divisor;
    const double maxY = high / divisor;
    const double padY = maxY > minY ? (maxY - minY) * kPadY : std::max(1.0, std::abs(maxY) * kPadY);
    QScopedValueRollback<bool> ours(m_changing, true);
    panel.rect->axis(QCPAxis::atLeft)->setRange(minY - padY, maxY + padY);
}

void PlotWindow::xRangeChanged(QCPAxis* moved) {
    m_zoomed = true;
    // The time range of one panel is every panel's.
    {
        QScopedValueRollback<bool> ours(m_changing, true);
        for (Panel& panel : m_panels) {
            QCPAxis* x = panel.rect->axis(QCPAxis::atBottom);
            if (x != moved)
                x->setRange(moved->range());
        }
    }
    replot();
}

void PlotWindow::resetZoom() {
    m_zoomed = false;
    setRanges();
    replot();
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
    const QCPRange shown = m_panels.empty() ? QCPRange() : m_panels.front().rect->axis(QCPAxis::atBottom)->range();
    if (m_plot->legend) {
        m_plot->legend = nullptr; // it goes with the panel that holds it
    }
    startOver();
    redraw();
    if (zoomed && !m_panels.empty()) {
        m_zoomed = true;
        setXRange(shown.lower, shown.upper);
        replot();
    }
}

bool PlotWindow::updateCheck(bool now) {
    // Cheap on small recordings; on large ones worked out again as they grow by a share, so that it costs a
    // few times the reading of the recording in all.
    constexpr qint64 kCheapCheck = 20000;
    const qint64 points = m_parser.points();
    if (!now && points == m_checkedPoints)
        return false;
    if (!now && !m_checkWhole && m_checkedPoints > kCheapCheck &&
        static_cast<double>(points) < static_cast<double>(m_checkedPoints) * (1 + kCheckGrowth))
        return false;
    const QList<RecordingCheck::Column> before = m_check.columns;
    m_check = RecordingCheck::of(m_parser, m_relative ? std::optional<double>(m_since) : std::nullopt);
    m_checkedPoints = points;
    m_checkText->setPlainText(m_check.lines().join(QLatin1Char('\n')));
    // The gaps of the column read most often are the recording's.
    const RecordingCheck::Column* clock = nullptr;
    for (const RecordingCheck::Column& c : m_check.columns) {
        if (!clock || c.readings > clock->readings)
            clock = &c;
    }
    *m_gaps = clock ? clock->gapList : std::vector<RecordingCheck::Gap>();
    return m_check.columns != before;
}

void PlotWindow::setRelative(bool relative) {
    if (relative == m_relative)
        return;
    m_relative = relative;
    // Turned off, the time picked goes with it: turned on again, changes start from the first reading.
    if (!relative)
        m_since = -std::numeric_limits<double>::infinity();
    {
        const QSignalBlocker quiet(m_relativeBox);
        m_relativeBox->setChecked(relative);
    }
    rebase();
    arrangePanels(); // the panels' names say whether they are changes
    redraw();
}

void PlotWindow::setChangesSince(double x) {
    m_since = x;
    if (!m_relative) {
        setRelative(true);
        return;
    }
    rebase();
    redraw();
}

void PlotWindow::takeAgain(Trace& trace) {
    trace.graph->data()->clear();
    trace.marks->data()->clear();
    trace.taken = 0;
}

void PlotWindow::handOverAgain() {
    for (auto& [column, trace] : m_traces)
        takeAgain(trace);
}

void PlotWindow::rebase() {
    handOverAgain();
    updateCheck(true); // which finds the new bases
    nameTheBase();
}

void PlotWindow::changesFromPixel(const QPoint& at) {
    for (const Panel& panel : m_panels) {
        if (panel.rect->rect().contains(at)) {
            setChangesSince(panel.rect->axis(QCPAxis::atBottom)->pixelToCoord(at.x()));
            return;
        }
    }
}

void PlotWindow::nameTheBase() {
    // The switch says where changes start, from the first column's reading they start from.
    const auto base = std::find_if(m_check.columns.cbegin(), m_check.columns.cend(),
                                   [](const RecordingCheck::Column& c) { return c.haveBase; });
    m_relativeBox->setText(m_relative && std::isfinite(m_since) && base != m_check.columns.cend()
                               ? tr("Change since %1").arg(m_check.where(base->baseAt))
                               : tr("Change since the first reading"));
}

void PlotWindow::setSuspectsShown(bool shown) {
    m_suspectsShown = shown;
    {
        const QSignalBlocker quiet(m_suspectsBox);
        m_suspectsBox->setChecked(shown);
    }
    for (auto& [column, trace] : m_traces)
        trace.marks->setVisible(shown && !trace.hidden);
    if (!m_zoomed) {
        for (Panel& panel : m_panels)
            setYRange(panel);
    }
    replot();
}

QString PlotWindow::summary() const {
    QString text = m_parser.series().isEmpty()
                       ? tr("No readings to plot yet (%n lines)", "", static_cast<int>(m_parser.lines()))
                       : tr("%1 in %2; %Ln of %3 lines skipped", "", static_cast<int>(m_parser.skipped()))
                             .arg(tr("%Ln readings", "", static_cast<int>(m_parser.points())),
                                  tr("%n columns", "", static_cast<int>(m_parser.series().size())),
                                  locale().toString(m_parser.lines()));
    if (m_parser.nonFinite() > 0)
        text += tr("; %n readings not drawn (infinite, not a number or beyond a double's range)", "",
                   static_cast<int>(m_parser.nonFinite()));
    return text;
}

QString PlotWindow::seriesDescription() const {
    // What a screen reader says of the plot: its columns and how many readings each holds.
    QStringList columns;
    for (const Series& series : m_parser.series()) {
        const QString name = series.name.isEmpty() ? tr("Column %1").arg(series.column) : series.name;
        columns << tr("%1: %Ln readings", "", static_cast<int>(series.points.size())).arg(name);
    }
    return columns.isEmpty() ? summary() : summary() + QStringLiteral(". ") + columns.join(QStringLiteral("; "));
}

void PlotWindow::fitHeight() {
    const int panels = std::max<int>(1, static_cast<int>(m_panels.size()));
    m_plot->setMinimumHeight(panels * kPanelHeight + m_plot->fontMetrics().height() * 4);
}

void PlotWindow::replot() {
    // Drawn once the event loop turns, however many changes come before.
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

QImage PlotWindow::picture(const QString& title, const QSize& size) {
    QImage image;
    image.loadFromData(pictureBytes(PictureFormats::Kind::Png, size, title), "PNG");
    return image;
}

const PictureFormats& PlotWindow::pictureFormats() {
#ifdef GAUGEFETCH_SVG
    static const PictureFormats formats(true);
#else
    static const PictureFormats formats(false);
#endif
    return formats;
}

QByteArray PlotWindow::pictureBytes(PictureFormats::Kind kind, const QSize& size, const QString& title) {
    QCPTextElement* heading = nullptr;
    if (!title.isEmpty()) {
        heading = new QCPTextElement(m_plot, title, QFont(font().family(), font().pointSize() + 2, QFont::Bold));
        m_plot->plotLayout()->insertRow(0);
        m_plot->plotLayout()->addElement(0, 0, heading);
    }
    static_cast<PlotArea*>(m_plot)->layOutFor(size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const auto drawInto = [&](QPaintDevice* device) {
        // Lines and text, not pixels: it prints sharp at any size.
        QCPPainter painter(device);
        painter.setMode(QCPPainter::pmVectorized);
        painter.setMode(QCPPainter::pmNoCaching);
        m_plot->toPainter(&painter, size.width(), size.height());
    };
    bool drawn = true;
    switch (kind) {
    case PictureFormats::Kind::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title.isEmpty() ? m_title : title);
        pdf.setCreator(QStringLiteral("GaugeFetch"));
        pdf.setResolution(96);
        pdf.setPageMargins(QMarginsF());
        pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / 96.0, QPageSize::Point));
        drawInto(&pdf);
        break;
    }
    case PictureFormats::Kind::Svg: {
#ifdef GAUGEFETCH_SVG
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setTitle(title.isEmpty() ? m_title : title);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        drawInto(&svg);
#else
        drawn = false;
#endif
        break;
    }
    case PictureFormats::Kind::Png:
    case PictureFormats::Kind::Jpeg:
        drawn = m_plot->toPixmap(size.width(), size.height())
                    .save(&buffer, kind == PictureFormats::Kind::Png ? "PNG" : "JPG");
        break;
    }
    if (heading) {
        m_plot->plotLayout()->remove(heading);
        m_plot->plotLayout()->simplify();
    }
    m_plot->setViewport(m_plot->rect());
    replot();
    return drawn ? bytes : QByteArray();
}

void PlotWindow::setDataFile(const QString& path) {
    m_dataFile = path;
}

bool PlotWindow::isDataFile(const QString& path, QString* error) const {
    if (m_dataFile.isEmpty() || !isSameFile(m_dataFile, path))
        return false;
    *error = tr("%1 is the data file shown: saving there would replace the recording. Choose another name.")
                 .arg(QDir::toNativeSeparators(path));
    return true;
}

bool PlotWindow::savePicture(const QString& path, QString* error) {
    if (isDataFile(path, error))
        return false;
    const std::optional<PictureFormats::Kind> kind = pictureFormats().of(path);
    if (!kind) {
        *error = pictureFormats().refusal(QDir::toNativeSeparators(path));
        return false;
    }
    const QSize size = m_plot->isVisible() ? m_plot->size() : kPictureSize;
    const QByteArray bytes = pictureBytes(*kind, size);
    if (bytes.isEmpty()) {
        *error = tr("cannot draw the picture %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return replaceFile(path, bytes, error);
}

bool PlotWindow::exportCsv(const QString& path, QString* error) {
    if (isDataFile(path, error))
        return false;
    return replaceFile(path, recordingCsv(m_parser, locale()), error);
}

QString PlotWindow::askPath(const QString& title, const QString& filter, const QString& suffix) {
    if (!m_prompts)
        return QString();
    // The recording's own name, beside its data file when there is one.
    const QString base = m_dataFile.isEmpty() ? m_title : m_dataFile;
    QString proposed = QFileInfo(base).completeBaseName() + QLatin1Char('.') + suffix;
    if (!m_dataFile.isEmpty()) {
        proposed = QFileInfo(m_dataFile).absoluteDir().filePath(proposed);
        // A CSV data file's export is not proposed under the data file's own name.
        if (QFileInfo(proposed) == QFileInfo(m_dataFile))
            proposed = QFileInfo(m_dataFile)
                           .absoluteDir()
                           .filePath(QFileInfo(base).completeBaseName() + QStringLiteral("_export.") + suffix);
    }
    const std::optional<QString> path = m_prompts->saveFile({proposed, filter, title});
    if (!path || path->isEmpty())
        return QString();
    return QFileInfo(*path).suffix().isEmpty() ? *path + QLatin1Char('.') + suffix : *path;
}

void PlotWindow::warn(const QString& title, const QString& text) {
    if (m_prompts)
        m_prompts->message({text, title, MsgButtons::Ok, MsgIcon::Warning, MsgAnswer::Ok});
}

void PlotWindow::saveClicked() {
    const QString path = askPath(tr("Save the picture"), pictureFormats().filter(), QStringLiteral("png"));
    QString error;
    if (!path.isEmpty() && !savePicture(path, &error))
        warn(tr("Save the picture"), error);
}

void PlotWindow::exportClicked() {
    const QString path =
        askPath(tr("Export the readings"), tr("CSV table") + QStringLiteral("|*.csv"), QStringLiteral("csv"));
    QString error;
    if (!path.isEmpty() && !exportCsv(path, &error))
        warn(tr("Export the readings"), error);
}

void PlotWindow::openClicked() {
    if (!m_prompts)
        return;
    const QString folder = m_dataFile.isEmpty() ? QString() : QFileInfo(m_dataFile).absolutePath();
    const std::optional<QString> path = m_prompts->openFile(openDataFileRequest(folder));
    if (path)
        openFile(*path);
}

void PlotWindow::openFile(const QString& path) {
    QString error;
    PlotWindow* window = openPlotWindow(path, m_prompts, &error);
    if (!window) {
        warn(openDataFileRequest(QString()).title, error);
        return;
    }
    window->show();
}

void PlotWindow::dragEnterEvent(QDragEnterEvent* event) {
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            return;
        }
    }
}

void PlotWindow::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            openFile(url.toLocalFile());
    }
    event->acceptProposedAction();
}

} // namespace gf
