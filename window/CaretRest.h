#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

namespace gf {

// Stops the text caret blinking once the user has left the keyboard alone for a while, and starts it again
// at the next key or click. A caret that blinks for ever wakes the processor twice a second while the
// program waits in the field; a steady one is also easier on users who find blinking distracting.
class CaretRest final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kBlinkFor{5000};

    explicit CaretRest(std::chrono::milliseconds blinkFor = kBlinkFor, QObject* parent = nullptr);
    ~CaretRest() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rest();
    void wake();

    int m_flashTime = 0;
    bool m_resting = false;
    QTimer m_timer;
};

} // namespace gf
