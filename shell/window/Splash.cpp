#include "shell/window/Splash.h"

#include "shell/window/MainWindow.h"
#include "window/LayoutUnits.h"

namespace gf {

Splash::Splash(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Ini"));
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(twipsSize(this, 1875, 330));
}

void Splash::start(MainWindow& mainWindow, const QSize& screen, const Clock& clock, EventPump& pump) {
    const Nanos start = clock.now();
    mainWindow.placeOnScreen(screen);
    move(centredCorner(screen, mainWindow.outerSize()));
    show();
    // The main window has the same kind of frame as the splash; the splash's is known once the window manager
    // has framed it, and then both go where the main window's outer size puts them.
    const QMargins frame = awaitFrame(clock, pump, start);
    mainWindow.placeOnScreen(screen, frame);
    move(mainWindow.pos());
    // The splash may repaint, but no click or key is handled until the main window is up.
    pauseUntil(clock, pump, start, kSplashTime);
    mainWindow.show();
    close();
    setEnabled(false);
    // A hidden window is still one of the program's windows to a screen reader; without its platform window
    // the splash is gone from the accessibility tree, while its owner keeps the object.
    destroy();
}

QMargins Splash::awaitFrame(const Clock& clock, EventPump& pump, Nanos start) {
    for (;;) {
        const QRect outer = frameGeometry();
        const QRect inner = geometry();
        if (outer != inner)
            return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom()};
        const Nanos elapsed = clock.now() - start;
        // Without a window manager there is no frame at all.
        if (elapsed >= kFrameWait || pump.quitting())
            return {};
        pump.pause(std::min<Nanos>(kFramePoll, kFrameWait - elapsed));
    }
}

} // namespace gf
