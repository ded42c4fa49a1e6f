#pragma once

#include "seams/EventPump.h"
#include "seriallink/CommControl.h"
#include "seriallink/Dialogue.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace gf {

// How a readUntil ended.
struct ReadResult {
    enum class End {
        Terminator, // `text` is what came before it
        Silence,    // nothing new arrived for kReadUntilSilenceLimit
        Overlong,   // a device that never stops talking: past kReplyLengthLimit or kReplyTimeLimit
        LineFailed, // the line is closed or gone
        Closing,    // the program is ending
    };
    End end = End::LineFailed;
    QByteArray text;
    bool terminated() const { return end == End::Terminator; }
};

// How a probe ended.
struct ProbeResult {
    bool answered = false; // the logger's banner came back
    // No banner, but lines that nobody asked for kept coming: a logger still sending a recording, most likely
    // one whose download ended early on our side.
    bool stillSending = false;
    // The last of what came, at most SerialSession::kProbeReplyKept characters.
    QByteArray replyTail;
    // Why the line could not be set up or used; empty when the probe got as far as listening.
    std::optional<CommFault> fault;
    // What the serial control said of it.
    QString faultText;
};

// The serial routines and the state they share for the whole run. Only these routines configure the
// line, send to the logger and read from it. None of them shows anything to the user.
class SerialSession {
public:
    // A reply that stops arriving (logger switched off, cable pulled) ends readUntil after this long
    // without a new character; a healthy logger answers within a fraction of a second.
    static constexpr Nanos kReadUntilSilenceLimit = 10s;
    // A reply to a command is a few characters; one that goes on past either bound comes from some other
    // device that never stops talking, and holding the scan on it would stall it for good.
    static constexpr qsizetype kReplyLengthLimit = 64 * 1024;
    static constexpr Nanos kReplyTimeLimit = 30s;
    // Characters taken in one pass of a reading loop before the windows get their next turn.
    static constexpr int kCharsPerPass = 4096;
    // How long a polling loop idles, at most, before it gives the windows their next turn.
    static constexpr Nanos kPollSlice = 20ms;
    // Longest the line is left unread while the program waits or lets input gather: a line pulled out then
    // loses at most this much of what it had already sent (about 120 characters at 9600 baud).
    static constexpr Nanos kUnreadAtMost = 125ms;
    // While input gathers for a reply whose end is known, how often the line is looked at for that end. A
    // look only moves what waits in the system into the program and searches the new characters: far less
    // than a capture pass, which files the lines and updates the windows.
    static constexpr Nanos kEndLookEvery = 15ms;
    // Of the probe's reply only this much of the end is kept: the marker and the line feeds are looked for as
    // it comes, so a device that floods the line cannot fill the memory.
    static constexpr qsizetype kProbeReplyKept = 4 * 1024;
    // Line feeds in a reply without the marker that mean a recording is still being sent: a wrong answer to
    // the wake-up is a line or two.
    static constexpr qsizetype kSendingLineFeeds = 3;

    SerialSession(CommControl& comm, const Clock& clock, EventPump& pump);

    // The port being worked on, and the one the last-port file named.
    qint16 currentPort() const { return m_currentPort; }
    void setCurrentPort(qint16 port) { m_currentPort = port; }
    qint16 savedPort() const { return m_savedPort; }
    void setSavedPort(qint16 port) { m_savedPort = port; }

    // Waits until strictly more than `n` has passed; runs no user input meanwhile.
    void waitHundredths(Hundredths n);
    // Discards everything received and not yet read.
    void flushInput();
    // False when not all of it went out: the line failed, or the program is ending (then nothing more is sent).
    bool sendCommand(const QByteArray& command, const QByteArray& data);
    // The text up to the terminator, blanks trimmed; what came after it stays for the next read.
    ReadResult readUntil(char terminator);
    // Closes the line; a failure is not thrown but handed back, for the one caller that reports it.
    std::optional<CommFault> closePort();
    // Opens the port, wakes the logger and looks for its banner. Leaves the line open when the probe got as
    // far as listening, closed after a failure.
    ProbeResult probePort(qint16 port);

    // Numbers the machine's serial devices anew, for a scan.
    void rescanPorts() { m_comm.refreshPorts(); }
    // The device a port number opens, "" when none.
    QString deviceName(qint16 port) const { return m_comm.deviceName(port); }

    // For the capture, which reads a recording as it comes: everything waiting, up to `max` characters and
    // up to the first `stopAt`. When the line fails on the way, says so in `lineFailed` and still hands
    // out what it received before.
    QByteArray takeWaiting(int max, char stopAt, bool* lineFailed);
    // Blocks without using the processor until new characters arrive or `limit` has passed.
    void awaitInput(Nanos limit) { m_comm.waitForNewInput(limit); }
    // Gives the windows a turn: clicks and closes happen here.
    void giveWindowsATurn() { m_pump.processEvents(); }
    // Lets characters gather in the system for `d` (kUnreadAtMost at most) while the windows run: the line is
    // not read meanwhile, so window events are not woken at every chunk that arrives. Given the character a
    // reply ends with, the line is looked at every kEndLookEvery for it, and the gathering ends as soon as
    // it is there (or a pass's worth waits): the reply's end is taken in at once, not at the next pass.
    void letInputGather(Nanos d, std::optional<char> end = std::nullopt);
    bool closing() const { return m_pump.quitting(); }
    Nanos now() const { return m_clock.now(); }

private:
    // Blocks, running no user input, until more than `limit` (or at least `limit`, when inclusive) has
    // passed since `start`.
    void pauseUntil(Nanos start, Nanos limit, bool inclusive = false);

    CommControl& m_comm;
    const Clock& m_clock;
    EventPump& m_pump;
    qint16 m_currentPort = 0;
    qint16 m_savedPort = 0;
    // Received by readUntil and not yet handed out: what followed the last terminator.
    QByteArray m_received;
    // Taken from the line while input gathered and not yet handed out by takeWaiting; and whether the line
    // failed meanwhile, for takeWaiting to say once it has handed that out.
    QByteArray m_gathered;
    bool m_gatherFailed = false;
};

} // namespace gf
