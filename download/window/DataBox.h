#pragma once

#include "download/Downloader.h"

#include <QAccessible>
#include <QHash>
#include <QTableView>
#include <QTimer>

namespace gf {

class Recording;
class RecordingRows;

// The data box of the download window: a read-only view of the recording being downloaded, one list row a
// line, under a first row that says what the box is waiting for. Lines can be selected and copied, and screen
// readers read them like any list. New lines are shown twice a second at most, so the capture does not
// spend its time drawing. While the last row is in view the box follows the recording; scrolled up, it stays
// where the user put it, and follows again once they scroll back to the end.
//
// To a screen reader the box is a list, not a table: an item stands for a row only once a reader asks for
// it, and stays the same item until the next recording, however many lines arrive. At each refresh the box
// says how many lines it holds and which came last, once, instead of a change for every row.
class DataBox final : public QTableView {
    Q_OBJECT
public:
    // The download window shows new lines with each progress report, in the same repaint. Lines that no
    // report follows within twice its interval are shown by the box itself: a timer of its own that fired
    // between reports would wake the program once more and repaint twice.
    static constexpr auto kShowUnreportedLinesAfter =
        2 * std::chrono::duration_cast<std::chrono::milliseconds>(Downloader::kProgressInterval);

    DataBox(const Recording& recording, const QString& placeholder, QWidget* parent = nullptr);

    // Shows the lines that arrived since the last refresh now.
    void showNewLines();
    // Every row, the first included, joined by '\n'.
    QString toPlainText() const;
    // Whether the box keeps the newest line in view.
    bool following() const { return m_following; }

    void copySelected() const;
    void copyAll() const;

    // Rows, the first (the placeholder) included, and the text of one.
    int rows() const;
    QString rowText(int row) const;
    // What a screen reader is told at each refresh: how many lines, and the last.
    QString summary() const;
    // The screen reader's item for `row`, made when first asked for.
    QAccessibleInterface* accessibleRow(int row);
    // The row an item made by accessibleRow stands for, or -1.
    int rowOfAccessible(QAccessibleInterface* item) const;

    ~DataBox() override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const Recording& m_recording;
    RecordingRows* m_rows = nullptr;
    // Wide enough for the box and for the widest line shown so far.
    void fitColumn();
    int widthOfRow(int row) const;

    // Lets go of the screen reader's items: their rows are gone.
    void forgetAccessibleRows();

    QHash<int, QAccessible::Id> m_accessibleRows;
    QTimer m_refresh;
    bool m_following = true;
    bool m_scrollingToFollow = false;
    int m_widest = 0;
    qsizetype m_longest = 0; // characters of the longest line measured
};

} // namespace gf
