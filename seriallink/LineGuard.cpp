/*
 * Grants one scope at a time; busyChanged reports each grant and each release when its scope ends.
 */
#include "seriallink/LineGuard.h"

namespace gf {

LineGuard::Scope LineGuard::acquire() {
    if (m_busy)
        return Scope(nullptr);
    m_busy = true;
    emit busyChanged(true);
    return Scope(this);
}

void LineGuard::release() {
    m_busy = false;
    emit busyChanged(false);
}

} // namespace gf
