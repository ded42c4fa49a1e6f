#include "shell/Ini.h"

#include "shell/Form2.h"
#include "ui/Twips.h"

namespace gf {

Ini::Ini(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Ini"));
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(twipsSize(this, 1875, 330));
}

void Ini::Form_Load(Form2& form2, const QSize& screen, const Clock& clock, EventPump& pump) {
    const Nanos start = clock.now();
    form2.Form_Load(screen);
    move(centredCorner(screen, form2.outerSize()));
    show();
    // The main window has the same kind of frame as the splash; the splash's is known once the window manager
    // has framed it, and then both go where the main window's outer size puts them.
    const QMargins frame = awaitFrame(clock, pump, start);
    form2.Form_Load(screen, frame);
    move(form2.pos());
    // The splash may repaint, but no click or key is handled until the main window is up.
    pauseUntil(clock, pump, start, kSplashTime);
    form2.show();
    hide();
    setEnabled(false);
}

QMargins Ini::awaitFrame(const Clock& clock, EventPump& pump, Nanos start) {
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
