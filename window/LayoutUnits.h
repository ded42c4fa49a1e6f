#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QWidget;

namespace gf {

// Layout coordinates are twips, 1/1440 inch; on screen they follow the screen's logical DPI.
constexpr int kTwipsPerInch = 1440;

int twipsToPixels(int twips, qreal dpi);
// Places a child widget at a rectangle given in twips, relative to its parent.
void placeInTwips(QWidget* widget, int left, int top, int width, int height);
QSize twipsSize(const QWidget* widget, int width, int height);

// Where a window of outer size `outer` goes to stand centred on `screen`, computed in single precision and
// never clamped: negative when the screen is the smaller.
QPoint centredCorner(const QSize& screen, const QSize& outer);

// Where a window of `size` goes next to the window whose frame is `anchor`: right of it, else left, below or
// above, whichever side has room in `screenArea`; pressed into it when none has.
QPoint placeBeside(const QRect& anchor, const QSize& size, const QRect& screenArea);
// Moves a window beside another, on that one's screen, so that neither hides the other.
void moveBeside(QWidget* window, const QWidget* anchor);

// Colours of the layout are written &HBBGGRR.
QColor bgrColor(quint32 bgr);
void setBackground(QWidget* widget, quint32 bgr);

// A font of the layout. Where the family is missing the nearest one of the same kind stands in,
// with the same size and weight.
QFont layoutFont(const QString& family, qreal pointSize, int weight);

} // namespace gf
