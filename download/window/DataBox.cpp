#include "download/window/DataBox.h"

#include "download/Recording.h"
#include "window/SparingScrollBar.h"

#include <QAbstractListModel>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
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

namespace {

// One row of the box as a screen reader sees it: its text, where it is, whether it is selected.
class RowAccessible final : public QAccessibleInterface {
public:
    RowAccessible(DataBox* box, int row) : m_box(box), m_row(row) {}

    bool isValid() const override { return m_box && m_row < m_box->rows(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_box ? m_box->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_box.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? m_box->rowText(m_row) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = m_box->visualRect(m_box->model()->index(m_row, 0)).intersected(m_box->viewport()->rect());
        return r.isEmpty() ? QRect() : QRect(m_box->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.multiSelectable = true;
        s.readOnly = true;
        s.selected = m_box->selectionModel()->isRowSelected(m_row, {});
        s.focusable = true;
        s.focused = m_box->hasFocus() && m_box->currentIndex().row() == m_row;
        if (rect().isEmpty())
            s.offscreen = true;
        return s;
    }
    int row() const { return m_row; }

private:
    QPointer<DataBox> m_box;
    const int m_row;
};

// The box itself: a list whose items are its rows.
class BoxAccessible final : public QAccessibleWidget {
public:
    explicit BoxAccessible(DataBox* box) : QAccessibleWidget(box, QAccessible::List) {}

    int childCount() const override { return box()->rows(); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < box()->rows() ? box()->accessibleRow(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return box()->rowOfAccessible(const_cast<QAccessibleInterface*>(child));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = box()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = box()->indexAt(at);
        return index.isValid() ? box()->accessibleRow(index.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = box()->currentIndex();
        return box()->hasFocus() && current.isValid() ? box()->accessibleRow(current.row()) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && box()->accessibleDescription().isEmpty())
            return box()->summary();
        return QAccessibleWidget::text(t);
    }

private:
    DataBox* box() const { return static_cast<DataBox*>(widget()); }
};

QAccessibleInterface* boxAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(DataBox::staticMetaObject.className()) && object && object->isWidgetType())
        return new BoxAccessible(static_cast<DataBox*>(object));
    return nullptr;
}

} // namespace

DataBox::DataBox(const Recording& recording, const QString& placeholder, QWidget* parent)
    : QTableView(parent), m_recording(recording), m_rows(new RecordingRows(recording, placeholder, this)) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(boxAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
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
        forgetAccessibleRows();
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
    // One word for the screen reader per refresh: the count and the last line.
    if (QAccessible::isActive()) {
        QAccessibleEvent said(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&said);
    }
}

namespace {

// Tells a screen reader of `what` about the item of `index`'s row, if any.
void tellOfRow(DataBox* box, QAccessible::Event what, const QModelIndex& index) {
    if (!index.isValid())
        return;
    QAccessibleEvent said(box, what);
    said.setChild(index.row());
    QAccessible::updateAccessibility(&said);
}

} // namespace

// The table view would number the item as a table's cell, its hidden headers counted: to a screen reader the
// box is a list, whose items are its rows.
void DataBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Only with the focus: a reader following it is not taken away from where the user is.
    if (QAccessible::isActive() && hasFocus())
        tellOfRow(this, QAccessible::Focus, current);
    QAbstractItemView::currentChanged(current, previous);
}

void DataBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    if (QAccessible::isActive()) {
        tellOfRow(this, QAccessible::SelectionAdd, selected.indexes().value(0));
        tellOfRow(this, QAccessible::SelectionRemove, deselected.indexes().value(0));
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}

DataBox::~DataBox() {
    forgetAccessibleRows();
}

int DataBox::rows() const {
    return m_rows->rowCount();
}

QString DataBox::rowText(int row) const {
    return m_rows->index(row, 0).data().toString();
}

QString DataBox::summary() const {
    const int lines = rows() - 1;
    if (lines <= 0)
        return rowText(0);
    return tr("%n lines, the last: %1", "", lines).arg(rowText(lines));
}

QAccessibleInterface* DataBox::accessibleRow(int row) {
    if (row < 0 || row >= rows())
        return nullptr;
    const auto known = m_accessibleRows.constFind(row);
    if (known != m_accessibleRows.constEnd())
        return QAccessible::accessibleInterface(*known);
    auto* item = new RowAccessible(this, row);
    m_accessibleRows.insert(row, QAccessible::registerAccessibleInterface(item));
    return item;
}

int DataBox::rowOfAccessible(QAccessibleInterface* item) const {
    if (!item || item->role() != QAccessible::ListItem || item->parent() == nullptr || item->parent()->object() != this)
        return -1;
    const int row = static_cast<RowAccessible*>(item)->row();
    return m_accessibleRows.value(row) == QAccessible::uniqueId(item) ? row : -1;
}

void DataBox::forgetAccessibleRows() {
    for (const QAccessible::Id id : std::as_const(m_accessibleRows))
        QAccessible::deleteAccessibleInterface(id);
    m_accessibleRows.clear();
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
