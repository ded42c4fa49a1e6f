/*
 * Lays widgets out from twip measurements: twipsToPixels scales by the widget's logical DPI on
 * each axis, rounding to the nearest pixel, and placeInTwips and twipsSize apply it to geometry.
 * The rest centre a window, unpack BGR colour values and build fonts with a style hint chosen from
 * the family name.
 */
#include "ui/Twips.h"

#include <QPalette>
#include <QWidget>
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

// Half the leftover space on each side; negative when the window is larger than the screen.
QPoint centredCorner(const QSize& screen, const QSize& outer) {
    const float top = (static_cast<float>(screen.height()) - static_cast<float>(outer.height())) / 2.0f;
    const float left = (static_cast<float>(screen.width()) - static_cast<float>(outer.width())) / 2.0f;
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top))};
}

// The low byte is red, the next green and the third blue; the top byte is ignored, so 0x00FF0000
// is pure blue.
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
    // The hint steers substitution when the family is not installed; a name that contains both
    // words gets the serif hint.
    if (lower.contains(QLatin1String("times")))
        font.setStyleHint(QFont::Serif);
    else if (lower.contains(QLatin1String("arial")))
        font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

} // namespace gf
