#include "window/SparingScrollBar.h"

#include <QStyleOptionSlider>

namespace gf {

SparingScrollBar::SparingScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

SparingScrollBar::Look SparingScrollBar::look() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
            value() == minimum(), value() == maximum()};
}

void SparingScrollBar::sliderChange(SliderChange change) {
    // A bar that fades in and out when it moves does its own repainting.
    const bool transient = style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this);
    if (transient || (change != SliderRangeChange && change != SliderValueChange)) {
        QScrollBar::sliderChange(change);
        return;
    }
    // Looked at once the change is over: a view that follows its end grows the range, then moves the value
    // after it, and that passing state is never painted.
    if (!m_checkQueued) {
        m_checkQueued = true;
        QMetaObject::invokeMethod(this, &SparingScrollBar::repaintWhatMoved, Qt::QueuedConnection);
    }
}

void SparingScrollBar::repaintWhatMoved() {
    m_checkQueued = false;
    const Look now = look();
    if (now == m_painted)
        return;
    // Across the whole bar, from where the slider is on screen to where it is now, with a pixel for its outline.
    const QRect band = m_painted.slider.united(now.slider).adjusted(-1, -1, 1, 1);
    update(orientation() == Qt::Vertical ? QRect(0, band.top(), width(), band.height())
                                         : QRect(band.left(), 0, band.width(), height()));
    // A style may show the arrow at an end as unusable while the bar is there.
    if (now.atMinimum != m_painted.atMinimum || now.atMaximum != m_painted.atMaximum) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        for (const auto arrow : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine})
            update(style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, this));
    }
}

void SparingScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    // Whatever differed from the state now was in the region just painted (a resize or a new style repaints
    // the whole bar): the bar shows the state now.
    m_painted = look();
}

} // namespace gf
