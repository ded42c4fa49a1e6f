#include "download/window/DataBox.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <vector>

namespace gf {

// The lines as a flat list: appending costs the same whatever the number of lines.
class LinesModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= static_cast<int>(m_lines.size()))
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return m_lines[static_cast<size_t>(index.row())];
        return {};
    }
    void replace(const QStringList& lines) {
        beginResetModel();
        m_lines.assign(lines.cbegin(), lines.cend());
        endResetModel();
    }
    void append(const QStringList& lines) {
        if (lines.isEmpty())
            return;
        const int first = static_cast<int>(m_lines.size());
        beginInsertRows({}, first, first + static_cast<int>(lines.size()) - 1);
        m_lines.insert(m_lines.end(), lines.cbegin(), lines.cend());
        endInsertRows();
    }
    const std::vector<QString>& lines() const { return m_lines; }

private:
    std::vector<QString> m_lines;
};

DataBox::DataBox(QWidget* parent) : QListView(parent), m_model(new LinesModel(this)) {
    setModel(m_model);
    // Every row is one line of the same height: the view never measures the rows one by one.
    setUniformItemSizes(true);
    setLayoutMode(QListView::Batched);
    setBatchSize(1000);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(kShowNewLinesEvery);
    connect(&m_refresh, &QTimer::timeout, this, &DataBox::showNewLines);
}

void DataBox::setPlainText(const QString& text) {
    m_pending.clear();
    m_refresh.stop();
    m_model->replace(text.split(QLatin1Char('\n')));
}

void DataBox::appendLines(const QStringList& lines) {
    m_pending += lines;
    if (!m_refresh.isActive())
        m_refresh.start();
}

void DataBox::showNewLines() {
    m_refresh.stop();
    if (m_pending.isEmpty())
        return;
    m_model->append(m_pending);
    m_pending.clear();
    scrollToBottom();
}

QString DataBox::toPlainText() const {
    QStringList all(m_model->lines().cbegin(), m_model->lines().cend());
    all += m_pending;
    return all.join(QLatin1Char('\n'));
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
    QListView::keyPressEvent(event);
}

void DataBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(tr("Copy"), this, &DataBox::copySelected)->setEnabled(selectionModel()->hasSelection());
    menu.addAction(tr("Copy all"), this, &DataBox::copyAll);
    menu.addAction(tr("Select all"), this, &QAbstractItemView::selectAll);
    menu.exec(event->globalPos());
}

} // namespace gf
