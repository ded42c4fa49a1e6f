/*
 * Records the first stop request the platform's catcher hands over, and runs the stop action once
 * for it.
 */
#include "seams/StopSignals.h"

namespace gf {

int StopSignals::caught() {
    take();
    return m_caught;
}

void StopSignals::stopFor(int number) {
    // Only the first nonzero number counts: a take with nothing pending passes zero.
    if (m_caught != 0 || number == 0)
        return;
    m_caught = number;
    if (m_onStop)
        m_onStop();
}

} // namespace gf
