#include "download/window/DataBox.h"

#include "download/Recording.h"
#include "window/SparingScrollBar.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace gf {

// The placeholder, then the recording's lines as they are shown: rows are added only at each refresh, so the
// view never hears of lines one by one. Text is made for the rows on screen only.
class RecordingRows final : public QAbstractListModel {
public:
    RecordingRows(const Recording& recording, QString placeholder, QObject* parent)
        : QAbstractListModel(parent), m_recording(recording), m_placeholder(std::move(placeholder)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(1 + m_shown);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() > m_shown)
            return {};
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)
            return {};
        return index.row() == 0 ? m_placeholder : QString::fromLatin1(m_recording.line(index.row() - 1));
    }
    // A new recording: nothing of the last one stays.
    void restart() {
        beginResetModel();
        m_shown = 0;
        endResetModel();
    }
    // Shows what arrived since the last call; false when nothing did.
    bool showArrived() {
        const qsizetype arrived = m_recording.size();
        if (arrived <= m_shown)
            return false;
        beginInsertRows({}, static_cast<int>(1 + m_shown), static_cast<int>(arrived));
        m_shown = arrived;
        endInsertRows();
        return true;
    }
    QString text() const {
        QStringList all{m_placeholder};
        for (qsizetype i = 0; i < m_shown; ++i)
            all << QString::fromLatin1(m_recording.line(i));
        return all.join(QLatin1Char('\n'));
    }

private:
    const Recording& m_recording;
    const QString m_placeholder;
    qsizetype m_shown = 0;
};

DataBox::DataBox(const Recording& recording, const QString& placeholder, QWidget* parent)
    : QTableView(parent), m_recording(recording), m_rows(new RecordingRows(recording, placeholder, this)) {
    setModel(m_rows);
    // The range grows at every refresh while the slider, past the first few hundred lines, stays put. The
    // view's own links to the bar it replaces are not carried over: they are made again here.
    auto* sparing = new SparingScrollBar(Qt::Vertical, this);
    setVerticalScrollBar(sparing);
    connect(sparing, &QScrollBar::actionTriggered, this, &DataBox::verticalScrollbarAction);
    // The view's handler asks where the mouse is, a round trip to the display server; a box following the
    // recording moves under a mouse that did not, so it is skipped then.
    connect(sparing, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_scrollingToFollow)
            verticalScrollbarValueChanged(value);
    });
    // A table of one column without headers or grid, which reads as a list. Unlike a list view, it does
    // not lay every row out again when rows are added: showing new lines costs the same at line 100,000
    // as at line 1,000. Every row is one line of the same height, never measured one by one.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One column: scrolling across it a column at a time would never reach the end of a long line.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    m_widest = widthOfRow(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(kShowUnreportedLinesAfter);
    connect(&m_refresh, &QTimer::timeout, this, &DataBox::showNewLines);
    connect(&recording, &Recording::started, this, [this] {
        m_refresh.stop();
        m_rows->restart();
        m_following = true;
        m_widest = widthOfRow(0);
        m_longest = 0;
        fitColumn();
    });
    connect(&recording, &Recording::linesAppended, this, [this] {
        if (!m_refresh.isActive())
            m_refresh.start();
    });
    // The view lays rows out when it gets to it; the scroll range grows then, and a box that follows goes
    // with it. Whether it follows is the user's choice, made with the scroll bar.
    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, [this](int, int max) {
        if (!m_following)
            return;
        const QScopedValueRollback<bool> following(m_scrollingToFollow, true);
        verticalScrollBar()->setValue(max);
    });
    connect(bar, &QScrollBar::valueChanged, this,
            [this](int value) { m_following = value >= verticalScrollBar()->maximum(); });
}

void DataBox::showNewLines() {
    m_refresh.stop();
    const int before = m_rows->rowCount();
    if (!m_rows->showArrived())
        return;
    // Laid out now rather than at the view's next turn: the rows, the scroll and the progress beside them
    // are then drawn in one repaint.
    executeDelayedItemsLayout();
    // Measuring text is costly: only a line longer than any before it is measured. A logger's lines are
    // digits and spaces, as wide as they are long.
    bool wider = false;
    for (int row = before; row < m_rows->rowCount(); ++row) {
        const qsizetype length = m_recording.line(row - 1).size();
        if (length <= m_longest)
            continue;
        m_longest = length;
        m_widest = std::max(m_widest, widthOfRow(row));
        wider = true;
    }
    if (wider)
        fitColumn();
}

int DataBox::widthOfRow(int row) const {
    return fontMetrics().horizontalAdvance(m_rows->index(row, 0).data().toString());
}

void DataBox::fitColumn() {
    // The text's own margins in a cell, on both sides.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    horizontalHeader()->resizeSection(0, std::max(viewport()->width(), m_widest + margins));
}

void DataBox::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitColumn();
}

QString DataBox::toPlainText() const {
    return m_rows->text();
}

void DataBox::copySelected() const {
    QModelIndexList rows = selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList text;
    for (const QModelIndex& row : rows)
        text << row.data().toString();
    QApplication::clipboard()->setText(text.join(QLatin1Char('\n')));
}

void DataBox::copyAll() const {
    QApplication::clipboard()->setText(toPlainText());
}

void DataBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copySelected();
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(tr("Copy"), this, &DataBox::copySelected)->setEnabled(selectionModel()->hasSelection());
    menu.addAction(tr("Copy all"), this, &DataBox::copyAll);
    menu.addAction(tr("Select all"), this, &QAbstractItemView::selectAll);
    menu.exec(event->globalPos());
}

} // namespace gf
