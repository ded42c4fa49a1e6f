#pragma once

#include "seams/EventPump.h"
#include "seriallink/CommError.h"

#include <QByteArray>
#include <QString>
#include <algorithm>

namespace gf {

enum class Parity { None, Even, Odd, Mark, Space };
enum class StopBits { One, OneAndHalf, Two };

// How the line carries characters. A new control starts at these values.
struct LineSettings {
    qint32 baud = 9600;
    Parity parity = Parity::None;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;
};

// The serial-communications control of the main window: the program writes and reads these properties and
// polls; it handles no events. Every operation may throw CommError.
// Characters are bytes: one byte on the line is one character of text.
class CommControl {
public:
    virtual ~CommControl() = default;

    // Selects the port the next opening uses. Refused (AlreadyOpen) while the line is open.
    virtual void setCommPort(qint16 port) = 0;
    virtual qint16 commPort() const = 0;
    // Taken by the line at once when it is open, otherwise at the next opening.
    virtual void setSettings(const LineSettings& settings) = 0;
    // A read of input() returns at most this many characters; 0 means all that are waiting.
    virtual void setInputLen(int length) = 0;
    virtual void setDTREnable(bool enable) = 0;
    // Received characters waiting to be read, including those the operating system holds.
    virtual int inBufferCount() = 0;
    // Discards every waiting character; does nothing on a closed line.
    virtual void clearInBuffer() = 0;
    // Opening an open line fails (AlreadyOpen); closing a closed line does nothing.
    virtual void setPortOpen(bool open) = 0;
    virtual bool portOpen() const = 0;
    // Queues the characters for sending, in order.
    virtual void output(const QByteArray& data) = 0;
    // Up to inputLen waiting characters, or nothing.
    virtual QByteArray input() = 0;

    // Not a property of the control: the device that a port number opens, or "" when there is none.
    virtual QString deviceName(qint16 port) const = 0;
    // Not a property of the control: numbers the machine's devices anew (an adapter plugged in since).
    virtual void refreshPorts() = 0;

    // Not a property of the control: blocks, without using the processor, until characters arrive that were
    // not there when it was called, or until `limit` has passed. Lets polling loops idle cheaply.
    virtual void waitForNewInput(Nanos limit) = 0;
    // Not a property of the control: while held, the line is read only when input() or a wait asks, not in
    // the background whenever window events run. Characters wait in the system meanwhile, so a loop that lets
    // input gather while the windows run is not woken at every chunk. Nothing is reordered; but a line that
    // drops meanwhile takes what the system held with it, so hold for a fraction of a second only. Released,
    // what gathered is taken in at once.
    virtual void holdBackgroundReads(bool hold) = 0;
};

// What one read of input() takes from the front of `waiting`: at most `inputLen` characters, all for 0.
inline QByteArray takeInput(QByteArray& waiting, int inputLen) {
    const qsizetype n = inputLen > 0 ? std::min<qsizetype>(inputLen, waiting.size()) : waiting.size();
    QByteArray out = waiting.left(n);
    waiting.remove(0, n);
    return out;
}

} // namespace gf
