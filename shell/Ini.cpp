#include "shell/Ini.h"

#include "shell/Form2.h"
#include "shell/Twips.h"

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
    // The splash's corner is the main window's: the same centring of the same outer size.
    move(centredCorner(screen, form2.outerSize()));
    show();
    // The splash may repaint, but no click or key is handled until the main window is up.
    pauseUntil(clock, pump, start, kSplashTime);
    form2.show();
    hide();
    setEnabled(false);
}

} // namespace gf
