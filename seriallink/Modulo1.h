#pragma once

#include "seriallink/CommControl.h"
#include "seriallink/Timing.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace gf {

// The serial routines and the state they share for the whole run. Only these routines configure the
// line, send to the logger and read from it. None of them shows anything to the user.
class Modulo1 {
public:
    // A reply that stops arriving (logger switched off, cable pulled) ends ReadUntil after this long
    // without a new character; a healthy logger answers within a fraction of a second.
    static constexpr Nanos kReadUntilSilenceLimit = 10s;
    // A reply to a command is a few characters; one that goes on past either bound comes from some other
    // device that never stops talking, and holding the scan on it would stall it for good.
    static constexpr qsizetype kReplyLengthLimit = 64 * 1024;
    static constexpr Nanos kReplyTimeLimit = 30s;
    // Characters ReadUntil takes in before the windows get their next turn.
    static constexpr int kReadUntilCharsPerPass = 4096;
    // How long a polling loop idles, at most, before it gives the windows their next turn.
    static constexpr Nanos kPollSlice = 20ms;

    static constexpr Nanos kProbeSettle = 3s;
    static constexpr Nanos kProbeReplyLimit = 5s;
    static constexpr Nanos kProbeHold = 1s;
    static constexpr const char* kLineSettings = "9600,N,8,1";
    static constexpr const char* kBannerMarker = "****";

    Modulo1(CommControl& comm, const Clock& clock, EventPump& pump);

    // Shared state, alive for the whole run.
    qint16 CurrentPort = 0;
    qint16 SavedPort = 0;
    QString FilePath;
    QByteArray IdReply;
    QByteArray RxBuffer;
    QByteArray LastLine;
    bool TerminatorSeen = false;

    // Waits until strictly more than n hundredths of a second have passed; runs no user input meanwhile.
    void WaitHundredths(qint16 n);
    void FlushInput();
    // False when not all of it went out: the line failed, or the program is ending (then nothing more is sent).
    bool SendCommand(const QByteArray& command, const QByteArray& data);
    // The text before the terminator, blanks trimmed; the empty text on failure, after a silence of
    // kReadUntilSilenceLimit, or when the reply outgrows kReplyLengthLimit or kReplyTimeLimit.
    QByteArray ReadUntil(char terminator);
    void ClosePort();
    // 1 when the logger's banner answers a carriage return on that port, else 0. Leaves the line open on a
    // normal return, closed after a failure.
    qint16 ProbePort(qint16 port);

    // Why the last probe failed before it could listen for the logger, if it did.
    std::optional<CommFault> lastProbeFault() const { return m_lastProbeFault; }

    CommControl& comm() { return m_comm; }
    const Clock& clock() const { return m_clock; }
    EventPump& pump() { return m_pump; }

    // Blocks, running no user input, until more than `limit` (or at least `limit`, when inclusive) has
    // passed since `start`.
    void pauseUntil(Nanos start, Nanos limit, bool inclusive = false);

private:
    CommControl& m_comm;
    const Clock& m_clock;
    EventPump& m_pump;
    std::optional<CommFault> m_lastProbeFault;
};

} // namespace gf
