/*
 * Converts twip measurements to pixels by the widget's logical DPI, unpacks BGR colours and builds
 * hinted fonts. placeBeside chooses where a window goes next to an anchor rectangle within the
 * available screen area. moveBeside feeds it the anchor's frame, the window's size and the
 * available geometry of the anchor's screen.
 */
#include "window/LayoutUnits.h"

#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace gf {

int twipsToPixels(int twips, qreal dpi) {
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

void placeInTwips(QWidget* widget, int left, int top, int width, int height) {
    const qreal dx = widget->logicalDpiX(), dy = widget->logicalDpiY();
    widget->setGeometry(twipsToPixels(left, dx), twipsToPixels(top, dy), twipsToPixels(width, dx),
                        twipsToPixels(height, dy));
}

QSize twipsSize(const QWidget* widget, int width, int height) {
    return {twipsToPixels(width, widget->logicalDpiX()), twipsToPixels(height, widget->logicalDpiY())};
}

// Can be negative when the window is larger than the screen.
QPoint centredCorner(const QSize& screen, const QSize& outer) {
    const float top = (static_cast<float>(screen.height()) - static_cast<float>(outer.height())) / 2.0f;
    const float left = (static_cast<float>(screen.width()) - static_cast<float>(outer.width())) / 2.0f;
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top))};
}

QPoint placeBeside(const QRect& anchor, const QSize& size, const QRect& area) {
    constexpr int kGap = 8;
    // Tried in order: right, left, below, above, each 8 pixels from the anchor and aligned with
    // its top or left edge. With an anchor at x 100 and width 400, the right candidate's x is 508.
    const QPoint candidates[] = {
        {anchor.x() + anchor.width() + kGap, anchor.top()},
        {anchor.left() - size.width() - kGap, anchor.top()},
        {anchor.left(), anchor.y() + anchor.height() + kGap},
        {anchor.left(), anchor.top() - size.height() - kGap},
    };
    // No area, which moveBeside passes when the anchor has no screen, means right of the anchor,
    // unchecked.
    if (area.isEmpty())
        return candidates[0];
    for (const QPoint& at : candidates) {
        if (area.contains(QRect(at, size)))
            return at;
    }
    // The largest coordinates that still fit; a window wider or taller than the area is pinned to
    // its left or top.
    const int lastX = std::max(area.left(), area.x() + area.width() - size.width());
    const int lastY = std::max(area.top(), area.y() + area.height() - size.height());
    // Too tall for any side as it stands: beside it all the same, moved up or down into the screen, so that
    // neither window hides the other.
    for (const QPoint& at : {candidates[0], candidates[1]}) {
        if (at.x() >= area.left() && at.x() <= lastX && size.height() <= area.height())
            return {at.x(), std::clamp(at.y(), area.top(), lastY)};
    }
    // No side has room: as far right of it as fits, on the screen.
    return {std::clamp(candidates[0].x(), area.left(), lastX), std::clamp(candidates[0].y(), area.top(), lastY)};
}

void moveBeside(QWidget* window, const QWidget* anchor) {
    const QScreen* screen = anchor->screen();
    window->move(placeBeside(anchor->frameGeometry(), window->size(), screen ? screen->availableGeometry() : QRect()));
}

// The low byte is red, then green, then blue; the top byte is unused.
QColor bgrColor(quint32 bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

void setBackground(QWidget* widget, quint32 bgr) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, bgrColor(bgr));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QFont layoutFont(const QString& family, qreal pointSize, int weight) {
    QFont font(family);
    const QString lower = family.toLower();
    if (lower.contains(QLatin1String("times")))
        font.setStyleHint(QFont::Serif);
    else if (lower.contains(QLatin1String("arial")))
        font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

} // namespace gf
