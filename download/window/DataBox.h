#pragma once

#include <QListView>
#include <QStringList>
#include <QTimer>

namespace gf {

class LinesModel;

// The data box of the download window: the received lines, read-only, one list row each. Lines can be
// selected and copied, and screen readers read them like any list. A recording runs to tens of thousands
// of lines: new lines are shown five times a second at most, so the capture does not spend its time drawing.
class DataBox final : public QListView {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kShowNewLinesEvery{200};

    explicit DataBox(QWidget* parent = nullptr);

    // Replaces everything; '\n' separates lines.
    void setPlainText(const QString& text);
    // Adds lines at the end; they are shown, scrolled to, at the next refresh.
    void appendLines(const QStringList& lines);
    // Shows the lines added since the last refresh now.
    void showNewLines();
    // Every line, those not shown yet included, joined by '\n'.
    QString toPlainText() const;

    void copySelected() const;
    void copyAll() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    LinesModel* m_model = nullptr;
    QStringList m_pending;
    QTimer m_refresh;
};

} // namespace gf
