#pragma once

#include <QObject>

namespace gf {

// One exchange with the logger at a time: while a scan or a download runs, the controls that would start
// another one are disabled, and a handler started anyway is refused.
class LineGuard : public QObject {
    Q_OBJECT
public:
    class Scope {
    public:
        explicit Scope(LineGuard* guard) : m_guard(guard) {}
        Scope(Scope&& other) noexcept : m_guard(other.m_guard) { other.m_guard = nullptr; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Scope& operator=(Scope&&) = delete;
        ~Scope() {
            if (m_guard)
                m_guard->release();
        }
        explicit operator bool() const { return m_guard != nullptr; }

    private:
        LineGuard* m_guard;
    };

    bool busy() const { return m_busy; }
    // An empty scope when the line is already in use.
    Scope acquire();

signals:
    void busyChanged(bool busy);

private:
    void release();
    bool m_busy = false;
};

} // namespace gf
