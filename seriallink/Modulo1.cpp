#include "seriallink/Modulo1.h"

#include "seriallink/CommError.h"

namespace gf {

Modulo1::Modulo1(CommControl& comm, const Clock& clock, EventPump& pump) : m_comm(comm), m_clock(clock), m_pump(pump) {}

void Modulo1::pauseUntil(Nanos start, Nanos limit, bool inclusive) {
    gf::pauseUntil(m_clock, m_pump, start, limit, inclusive);
}

void Modulo1::WaitHundredths(qint16 n) {
    pauseUntil(m_clock.now(), Nanos(std::chrono::milliseconds(10) * n));
}

void Modulo1::FlushInput() {
    try {
        LastLine = m_comm.input();
        m_comm.clearInBuffer();
        RxBuffer.clear();
    } catch (const CommError&) {
        // The line is closed or gone: nothing to discard.
    }
}

bool Modulo1::SendCommand(const QByteArray& command, const QByteArray& data) {
    FlushInput();
    // Once the user has closed the program nothing more goes to the logger: a half-sent command after the
    // windows are gone would leave it waiting for the rest.
    if (m_pump.quitting())
        return false;
    try {
        if (!command.isEmpty())
            m_comm.output(command);
        const int count = static_cast<int>(data.size());
        for (int i = 0; i < count; ++i) {
            if (m_pump.quitting())
                return false;
            m_comm.output(data.mid(i, 1));
            // The logger takes data characters one at a time.
            WaitHundredths(5);
        }
    } catch (const CommError&) {
        // What was written stays sent; the caller finds out from the missing reply.
        return false;
    }
    return true;
}

QByteArray Modulo1::ReadUntil(char terminator) {
    TerminatorSeen = false;
    const Nanos start = m_clock.now();
    Nanos lastArrival = start;
    // Only what arrived since the last pass is searched, and RxBuffer grows in place: the cost stays
    // proportional to the reply however long it gets.
    qsizetype searchedUpTo = 0;
    qsizetype at = -1;
    const auto giveUp = [this] {
        RxBuffer.clear();
        return QByteArray();
    };
    try {
        for (;;) {
            m_pump.processEvents();
            if (m_pump.quitting())
                return {};
            bool arrived = false;
            for (int taken = 0; taken < kReadUntilCharsPerPass; ++taken) {
                const QByteArray got = m_comm.input();
                if (got.isEmpty())
                    break;
                arrived = true;
                RxBuffer += got;
                if (got.contains(terminator))
                    break;
            }
            at = RxBuffer.indexOf(terminator, searchedUpTo);
            if (at >= 0)
                break;
            searchedUpTo = RxBuffer.size();
            const Nanos now = m_clock.now();
            // A device that never stops talking is no logger answering a command.
            if (RxBuffer.size() > kReplyLengthLimit || now - start > kReplyTimeLimit)
                return giveUp();
            if (arrived)
                lastArrival = now;
            else if (now - lastArrival > kReadUntilSilenceLimit)
                return {};
            else
                m_comm.waitForNewInput(kPollSlice);
        }
    } catch (const CommError&) {
        return {};
    }
    TerminatorSeen = true;
    LastLine = RxBuffer.left(at);
    RxBuffer.remove(0, at + 1);
    QByteArray result = LastLine;
    qsizetype first = 0, last = result.size();
    while (first < last && result.at(first) == ' ')
        ++first;
    while (last > first && result.at(last - 1) == ' ')
        --last;
    return result.mid(first, last - first);
}

void Modulo1::ClosePort() {
    try {
        m_comm.setPortOpen(false);
    } catch (const CommError&) {
    }
}

qint16 Modulo1::ProbePort(qint16 port) {
    qint16 result = 0;
    m_lastProbeFault.reset();
    try {
        m_comm.setCommPort(port);
        m_comm.setSettings(QString::fromLatin1(kLineSettings));
        m_comm.setInputLen(1);
        m_comm.setDTREnable(true);
        m_comm.clearInBuffer();
        m_comm.setPortOpen(true);

        pauseUntil(m_clock.now(), kProbeSettle);
        // Closed during the settling time: the logger is not woken for a program that is going away.
        if (m_pump.quitting()) {
            ClosePort();
            return 0;
        }

        m_comm.output(QByteArray("\r"));
        const Nanos wakeUp = m_clock.now();

        for (;;) {
            m_pump.processEvents();
            if (m_pump.quitting())
                break;
            const int waiting = m_comm.inBufferCount();
            const Nanos elapsed = m_clock.now() - wakeUp;
            if (waiting > 3 || elapsed > kProbeReplyLimit)
                break;
            m_comm.waitForNewInput(std::min(kPollSlice, kProbeReplyLimit - elapsed + 1us));
        }

        QByteArray reply;
        while (m_comm.inBufferCount() > 0)
            reply += m_comm.input();
        if (reply.contains(kBannerMarker))
            result = 1;

        m_comm.clearInBuffer();
        pauseUntil(wakeUp, kProbeHold, true);
        return result;
    } catch (const CommError& e) {
        m_lastProbeFault = e.fault();
        ClosePort();
        return result;
    }
}

} // namespace gf
