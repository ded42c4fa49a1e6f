/*
 * An application-wide event filter with a single-shot timer: the constructor starts the timer, and
 * each key press, mouse press or focus-in restarts it and restores blinking. Its timeout sets the
 * cursor flash time to 0. wake restores the flash time in effect at construction, including on
 * destruction.
 */
#include "window/CaretRest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace gf {

CaretRest::CaretRest(std::chrono::milliseconds blinkFor, QObject* parent)
    : QObject(parent), m_flashTime(QGuiApplication::styleHints()->cursorFlashTime()) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(blinkFor);
    connect(&m_timer, &QTimer::timeout, this, &CaretRest::rest);
    // A QCoreApplication must exist when this is constructed.
    QCoreApplication::instance()->installEventFilter(this);
    m_timer.start();
}

CaretRest::~CaretRest() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    wake();
}

bool CaretRest::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
        wake();
        m_timer.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CaretRest::rest() {
    if (m_resting)
        return;
    m_resting = true;
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void CaretRest::wake() {
    if (!m_resting)
        return;
    m_resting = false;
    QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
}

} // namespace gf
