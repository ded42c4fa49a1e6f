#pragma once

#include <QProcessEnvironment>
#include <initializer_list>

namespace gf::test {

// The environment the program under test starts in: this one without a display (the machine running the
// tests must not decide whether windows open) and without `alsoUnset` (a port list, a language).
inline QProcessEnvironment environmentWithout(std::initializer_list<const char*> alsoUnset = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    for (const char* name : alsoUnset)
        env.remove(QLatin1String(name));
    return env;
}

} // namespace gf::test
