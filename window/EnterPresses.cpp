/*
 * An event filter that turns Return or Enter on an enabled push button into a click and consumes
 * the key; every other event passes on.
 */
#include "window/EnterPresses.h"

#include <QKeyEvent>
#include <QPushButton>

namespace gf {

namespace {

class EnterPresses final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || (key != Qt::Key_Return && key != Qt::Key_Enter) || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
};

} // namespace

void letEnterPressButtons(QWidget* window) {
    // Parented to the window, so it is deleted with it and shared by every button.
    auto* filter = new EnterPresses(window);
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->installEventFilter(filter);
}

} // namespace gf
