/*
 * A read-only scrolling text box that keeps its text as a list of lines and paints only the lines
 * in view itself. setPlainText replaces the lines and scrolls back to the top, while appendLines
 * adds lines and follows them to the end. Each line's pixel width is measured as it arrives, and
 * the widest is kept. updateScrollBars turns the line count into the vertical range, in lines, and
 * that widest width into the horizontal range, in pixels. Copy, select-all and the context menu
 * all put the whole text on the clipboard.
 */
#include "download/DataBox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

namespace gf {

namespace {
// Pixels kept free inside the viewport on every side of the drawn text.
constexpr int kMargin = 4;
}

DataBox::DataBox(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int DataBox::lineHeight() const {
    // At least 1, so the division in visibleLines can never be by zero.
    return std::max(1, fontMetrics().lineSpacing());
}

int DataBox::visibleLines() const {
    // Whole lines that fit, at least one: a 100-pixel viewport with 16-pixel lines gives (100 - 8)
    // / 16 = 5.
    return std::max(1, (viewport()->height() - 2 * kMargin) / lineHeight());
}

void DataBox::measure(const QString& line) {
    m_widest = std::max(m_widest, fontMetrics().horizontalAdvance(line));
}

void DataBox::setPlainText(const QString& text) {
    m_lines.clear();
    m_widest = 0;
    // A trailing newline leaves an empty last line ("a\nb\n" gives three), so toPlainText joins
    // them back into the same text.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        m_lines.push_back(line);
        measure(line);
    }
    updateScrollBars(false);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void DataBox::appendLines(const QStringList& lines) {
    for (const QString& line : lines) {
        m_lines.push_back(line);
        measure(line);
    }
    updateScrollBars(true);
    viewport()->update();
}

QString DataBox::toPlainText() const {
    QString text;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (i)
            text += QLatin1Char('\n');
        text += m_lines[i];
    }
    return text;
}

void DataBox::copyAll() const {
    QApplication::clipboard()->setText(toPlainText());
}

void DataBox::updateScrollBars(bool toEnd) {
    const int pageLines = visibleLines();
    QScrollBar* v = verticalScrollBar();
    // The value is the index of the top visible line: 20 lines with 5 in view give 0 to 15.
    v->setRange(0, std::max(0, static_cast<int>(m_lines.size()) - pageLines));
    v->setPageStep(pageLines);
    v->setSingleStep(1);
    if (toEnd)
        v->setValue(v->maximum());
    QScrollBar* h = horizontalScrollBar();
    const int pageWidth = viewport()->width() - 2 * kMargin;
    // In pixels: how far the widest line reaches past the viewport's inner width.
    h->setRange(0, std::max(0, m_widest - pageWidth));
    h->setPageStep(std::max(1, pageWidth));
    h->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
}

void DataBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const int height = lineHeight();
    const int ascent = fontMetrics().ascent();
    const int first = verticalScrollBar()->value();
    // One line more than fits, so a partly visible line at the bottom is drawn too, but never past
    // the last line.
    const int last = std::min(static_cast<int>(m_lines.size()), first + visibleLines() + 1);
    const int x = kMargin - horizontalScrollBar()->value();
    for (int i = first; i < last; ++i)
        painter.drawText(x, kMargin + (i - first) * height + ascent, m_lines[static_cast<size_t>(i)]);
}

void DataBox::scrollContentsBy(int, int) {
    // A few lines are visible: drawing them again is cheaper than moving pixels.
    viewport()->update();
}

void DataBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The box keeps following the end after a resize only if it was already there.
    const bool atEnd = verticalScrollBar()->value() == verticalScrollBar()->maximum();
    updateScrollBars(atEnd);
}

void DataBox::keyPressEvent(QKeyEvent* event) {
    // There is no selection, so select-all copies everything as well.
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
        copyAll();
        return;
    }
    if (event->key() == Qt::Key_Home && event->modifiers() & Qt::ControlModifier) {
        verticalScrollBar()->setValue(0);
        return;
    }
    if (event->key() == Qt::Key_End && event->modifiers() & Qt::ControlModifier) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void DataBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(tr("Copy all"), this, &DataBox::copyAll);
    menu.exec(event->globalPos());
}

void DataBox::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Widths depend on the font, so every line is measured again.
        m_widest = 0;
        for (const QString& line : m_lines)
            measure(line);
        updateScrollBars(false);
    }
}

} // namespace gf
