#pragma once

class QWidget;

namespace gf {

// Enter (or Return) on a focused button of `window` presses it, as in dialogs: a keyboard user need not know
// that the space bar does it in a plain window. Applies to the buttons the window has when called.
void letEnterPressButtons(QWidget* window);

} // namespace gf
