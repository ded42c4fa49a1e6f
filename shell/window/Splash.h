#pragma once

#include "seams/EventPump.h"

#include <QMargins>
#include <QWidget>

namespace gf {

class MainWindow;

// The splash window: small and empty, shown where the main window is about to appear.
class Splash final : public QWidget {
    Q_OBJECT
public:
    static constexpr Nanos kSplashTime = 1800ms;
    // How long, within the splash time, the window manager is given to frame the splash.
    static constexpr Nanos kFrameWait = 300ms;
    static constexpr Nanos kFramePoll = 10ms;

    explicit Splash(QWidget* parent = nullptr);

    // The start-up sequence: the main window is loaded (centred) first, the splash placed on its corner
    // and shown for more than kSplashTime, then the main window is shown and the splash closed, disabled and its
    // platform window destroyed: nothing of it is left for a screen reader to find.
    void start(MainWindow& mainWindow, const QSize& screen, const Clock& clock, EventPump& pump);

private:
    // The splash's frame margins once the window manager has drawn its frame; none when it draws none.
    QMargins awaitFrame(const Clock& clock, EventPump& pump, Nanos start);
};

} // namespace gf
