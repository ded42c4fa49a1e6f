#include "seriallink/SerialSession.h"

#include "seams/Spaces.h"

#include "seriallink/CommError.h"

#include <algorithm>
#include <utility>

namespace gf {

SerialSession::SerialSession(CommControl& comm, const Clock& clock, EventPump& pump)
    : m_comm(comm), m_clock(clock), m_pump(pump) {}

namespace {

// While the program waits or lets input gather, characters wait in the system instead of waking it at every
// chunk; released, what gathered is taken in.
class BackgroundReadsHeld {
public:
    explicit BackgroundReadsHeld(CommControl& comm) : m_comm(comm) { m_comm.holdBackgroundReads(true); }
    ~BackgroundReadsHeld() { m_comm.holdBackgroundReads(false); }
    BackgroundReadsHeld(const BackgroundReadsHeld&) = delete;
    BackgroundReadsHeld& operator=(const BackgroundReadsHeld&) = delete;

private:
    CommControl& m_comm;
};

} // namespace

void SerialSession::pauseUntil(Nanos start, Nanos limit, bool inclusive) {
    gf::pauseUntil(m_clock, m_pump, start, limit, inclusive);
}

void SerialSession::waitHundredths(Hundredths n) {
    const Nanos start = m_clock.now();
    // In slices, the line read between them: a device that streams does not wake the program at every chunk,
    // and what it sent is in the program's buffer before long.
    for (;;) {
        const Nanos elapsed = m_clock.now() - start;
        if (elapsed > n || m_pump.quitting())
            return;
        const Nanos slice = std::min<Nanos>(n - elapsed, kUnreadAtMost);
        BackgroundReadsHeld held(m_comm);
        pauseUntil(m_clock.now(), slice, slice < n - elapsed);
    }
}

void SerialSession::flushInput() {
    // What the program holds goes too when the line is closed: a reply left from before must not answer the
    // next question on a line opened again.
    m_received.clear();
    m_gathered.clear();
    m_gatherFailed = false;
    try {
        m_comm.input();
        m_comm.clearInBuffer();
    } catch (const CommError&) {
        // The line is closed or gone: nothing to discard.
    }
}

bool SerialSession::sendCommand(const QByteArray& command, const QByteArray& data) {
    flushInput();
    // Once the user has closed the program nothing more goes to the logger: a half-sent command after the
    // windows are gone would leave it waiting for the rest.
    if (m_pump.quitting())
        return false;
    try {
        if (!command.isEmpty())
            m_comm.output(command);
        for (const char c : data) {
            if (m_pump.quitting())
                return false;
            m_comm.output(QByteArray(1, c));
            waitHundredths(dialogue::kDataCharacterPacing);
        }
    } catch (const CommError&) {
        // What was written stays sent; the caller decides what a half-sent command means.
        return false;
    }
    return true;
}

void SerialSession::letInputGather(Nanos d, std::optional<char> end) {
    BackgroundReadsHeld held(m_comm);
    const Nanos gather = std::min(d, kUnreadAtMost);
    if (!end) {
        m_pump.rest(gather);
        return;
    }
    m_pump.restLooking(gather, kEndLookEvery, [this, end] {
        bool ended = false;
        try {
            // A full pass waiting is the capture's to take, end or not. Nothing is read past the end: what
            // follows it, a line that goes just after it included, is no part of this reply.
            while (!ended && m_gathered.size() < kCharsPerPass) {
                const QByteArray got = m_comm.input();
                if (got.isEmpty())
                    break;
                m_gathered += got;
                ended = got.contains(*end);
            }
        } catch (const CommError&) {
            m_gatherFailed = true;
            return true;
        }
        return ended || m_gathered.size() >= kCharsPerPass;
    });
}

QByteArray SerialSession::takeWaiting(int max, char stopAt, bool* lineFailed) {
    QByteArray chars = std::exchange(m_gathered, {});
    *lineFailed = std::exchange(m_gatherFailed, false);
    if (*lineFailed || chars.contains(stopAt) || chars.size() >= max)
        return chars;
    try {
        while (chars.size() < max) {
            const QByteArray got = m_comm.input();
            if (got.isEmpty())
                break;
            chars += got;
            if (got.contains(stopAt))
                break;
        }
    } catch (const CommError&) {
        // What came before the failure is the caller's all the same.
        *lineFailed = true;
    }
    return chars;
}

ReadResult SerialSession::readUntil(char terminator) {
    ReadResult result;
    const Nanos start = m_clock.now();
    Nanos lastArrival = start;
    // Only what arrived since the last pass is searched, and the buffer grows in place: the cost stays
    // proportional to the reply however long it gets.
    qsizetype searchedUpTo = 0;
    qsizetype at = -1;
    for (;;) {
        m_pump.processEvents();
        if (m_pump.quitting()) {
            result.end = ReadResult::End::Closing;
            return result;
        }
        bool failed = false;
        const QByteArray got = takeWaiting(kCharsPerPass, terminator, &failed);
        m_received += got;
        at = m_received.indexOf(terminator, searchedUpTo);
        if (at >= 0)
            break;
        if (failed) {
            result.end = ReadResult::End::LineFailed;
            return result;
        }
        searchedUpTo = m_received.size();
        const Nanos now = m_clock.now();
        if (m_received.size() > kReplyLengthLimit || now - start > kReplyTimeLimit) {
            m_received.clear();
            result.end = ReadResult::End::Overlong;
            return result;
        }
        if (!got.isEmpty()) {
            lastArrival = now;
        } else if (now - lastArrival > kReadUntilSilenceLimit) {
            result.end = ReadResult::End::Silence;
            return result;
        } else {
            m_comm.waitForNewInput(kPollSlice);
        }
    }
    QByteArray text = m_received.left(at);
    m_received.remove(0, at + 1);
    result.end = ReadResult::End::Terminator;
    result.text = withoutSurroundingSpaces(text);
    return result;
}

std::optional<CommFault> SerialSession::closePort() {
    try {
        m_comm.setPortOpen(false);
    } catch (const CommError& e) {
        return e.fault();
    }
    return std::nullopt;
}

namespace {

// What the probe has heard: the marker and the line feeds are looked for as characters come, and only the end
// of the reply is kept.
struct Heard {
    QByteArray tail;
    bool marker = false;
    bool prompt = false;
    // The prompt that ends a banner, after its marker.
    bool promptAfterMarker = false;
    qsizetype lineFeeds = 0;

    void add(const QByteArray& chars) {
        static const qsizetype markerLength = qstrlen(dialogue::kBannerMarker);
        // A marker split between two passes is found too.
        const qsizetype from = std::max<qsizetype>(0, tail.size() - (markerLength - 1));
        qsizetype promptFrom = tail.size();
        tail += chars;
        if (!marker) {
            promptFrom = tail.indexOf(dialogue::kBannerMarker, from);
            marker = promptFrom >= 0;
        }
        promptAfterMarker = promptAfterMarker || (marker && tail.indexOf(dialogue::kPrompt, promptFrom) >= 0);
        prompt = prompt || chars.contains(dialogue::kPrompt);
        lineFeeds += chars.count('\n');
        if (tail.size() > SerialSession::kProbeReplyKept)
            tail.remove(0, tail.size() - SerialSession::kProbeReplyKept);
    }
};

} // namespace

ProbeResult SerialSession::probePort(qint16 port) {
    ProbeResult result;
    try {
        m_comm.setCommPort(port);
        m_comm.setSettings(dialogue::kLineSettings);
        m_comm.setInputLen(1);
        m_comm.setDTREnable(true);
        m_comm.clearInBuffer();
        m_comm.setPortOpen(true);

        pauseUntil(m_clock.now(), dialogue::kSettleAfterOpen);
        // Closed during the settling time: the logger is not woken for a program that is going away.
        if (m_pump.quitting()) {
            closePort();
            return result;
        }

        // A logger still sending a recording talks before it is woken. What came then is gathered too, but
        // only what comes after the wake-up can be its answer: a banner that follows a recording's last
        // lines is waited for, and a prompt then may be the recording's own.
        const int beforeWakeUp = m_comm.inBufferCount();
        m_comm.output(QByteArray(dialogue::kWake));
        const Nanos wakeUp = m_clock.now();

        // The reply may come in pieces with pauses of any length between them: it is judged once the logger's
        // prompt ends its answer, or when the reply limit is reached. A marker seen before decides it, but
        // the rest of the banner is still taken in up to its prompt, so that it cannot be mistaken for the
        // answer to the next command.
        Heard heard;
        for (;;) {
            m_pump.processEvents();
            qsizetype got = 0;
            for (QByteArray c; got < kCharsPerPass && !(c = m_comm.input()).isEmpty(); got += c.size())
                heard.add(c);
            const Nanos elapsed = m_clock.now() - wakeUp;
            // Before the wake-up the logger may have been ending a recording, with a prompt of its own.
            const bool answerEnded = heard.promptAfterMarker || (beforeWakeUp == 0 && heard.prompt);
            if (m_pump.quitting() || answerEnded || elapsed > dialogue::kBannerReplyLimit)
                break;
            if (got >= kCharsPerPass)
                continue; // more is waiting
            m_comm.waitForNewInput(std::min(kPollSlice, dialogue::kBannerReplyLimit - elapsed + 1us));
        }
        result.answered = heard.marker;
        result.stillSending = !heard.marker && beforeWakeUp > 0 && heard.lineFeeds >= kSendingLineFeeds;
        result.replyTail = heard.tail;

        m_comm.clearInBuffer();
        pauseUntil(wakeUp, dialogue::kProbeHold, true);
        return result;
    } catch (const CommError& e) {
        result.fault = e.fault();
        result.faultText = e.description();
        closePort();
        return result;
    }
}

} // namespace gf
