#pragma once

#include <QScrollBar>

namespace gf {

// A scroll bar that, when its value or range changes, repaints only the band where its slider was and now is,
// and nothing at all while the slider stays on the same pixels. A box that follows a long recording changes
// its range several times a second while the slider barely moves; repainting the whole bar each time cost more
// than the rest of the window's drawing (the raster engine splits a tall gradient fill across threads and
// wakes them for it).
class SparingScrollBar final : public QScrollBar {
public:
    explicit SparingScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What a change of value or range can alter in the bar's picture.
    struct Look {
        QRect slider;
        bool atMinimum = false;
        bool atMaximum = false;
        bool operator==(const Look& o) const {
            return slider == o.slider && atMinimum == o.atMinimum && atMaximum == o.atMaximum;
        }
    };
    Look look() const;
    void repaintWhatMoved();

    Look m_painted; // what the bar shows on screen
    bool m_checkQueued = false;
};

} // namespace gf
