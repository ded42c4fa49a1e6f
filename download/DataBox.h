#pragma once

#include <QAbstractScrollArea>
#include <QStringList>
#include <vector>

namespace gf {

// The data box of the download window: read-only lines with scroll bars. A recording can run to tens
// of thousands of lines, and a text document's layout costs more with every line it holds; here adding
// a line costs the same at line 50,000 as at line 1.
class DataBox final : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit DataBox(QWidget* parent = nullptr);

    // Replaces everything; '\n' separates lines.
    void setPlainText(const QString& text);
    // Adds lines at the end and scrolls to the newest.
    void appendLines(const QStringList& lines);
    // The lines joined by '\n'.
    QString toPlainText() const;

    void copyAll() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int lineHeight() const;
    int visibleLines() const;
    void updateScrollBars(bool toEnd);
    void measure(const QString& line);

    std::vector<QString> m_lines;
    int m_widest = 0;
};

} // namespace gf
