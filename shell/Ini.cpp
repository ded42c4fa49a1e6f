#include "shell/Ini.h"

#include "shell/Form2.h"
#include "shell/Twips.h"

#include <cmath>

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
    const QSize outer = form2.outerSize();
    const float top = (static_cast<float>(screen.height()) - static_cast<float>(outer.height())) / 2.0f;
    const float left = (static_cast<float>(screen.width()) - static_cast<float>(outer.width())) / 2.0f;
    move(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
    show();
    // The splash may repaint, but no click or key is handled until the main window is up.
    pauseUntil(clock, pump, start, kSplashTime);
    form2.show();
    hide();
    setEnabled(false);
}

} // namespace gf
