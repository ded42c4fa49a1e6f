#include "seriallink/Win32CommControl.h"

#include "seriallink/ComPorts.h"
#include "seriallink/SystemComm.h"

#include <QThread>
#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <windows.h>

namespace gf {

namespace {

// One read takes at most this much; more waiting is read in further turns.
constexpr DWORD kReadChunk = 4096;

HANDLE handleOf(void* handle) {
    return static_cast<HANDLE>(handle);
}

QString lastErrorText() {
    return qt_error_string(static_cast<int>(::GetLastError()));
}

// Reads return at once with what is waiting, however little; a write that the driver does not take within
// the limit fails.
COMMTIMEOUTS immediateReads() {
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.ReadTotalTimeoutMultiplier = 0;
    timeouts.ReadTotalTimeoutConstant = 0;
    timeouts.WriteTotalTimeoutMultiplier = 0;
    timeouts.WriteTotalTimeoutConstant = static_cast<DWORD>(Win32CommControl::kWriteLimit.count());
    return timeouts;
}

// A read returns as soon as one character is there, or empty after `limit`.
COMMTIMEOUTS readsWaitingFor(std::chrono::milliseconds limit) {
    COMMTIMEOUTS timeouts = immediateReads();
    timeouts.ReadTotalTimeoutMultiplier = MAXDWORD;
    timeouts.ReadTotalTimeoutConstant = static_cast<DWORD>(
        std::clamp<std::chrono::milliseconds::rep>(limit.count(), 1, std::numeric_limits<DWORD>::max() - 1));
    return timeouts;
}

BYTE parityOf(Parity parity) {
    switch (parity) {
    case Parity::None:
        break;
    case Parity::Even:
        return EVENPARITY;
    case Parity::Odd:
        return ODDPARITY;
    case Parity::Mark:
        return MARKPARITY;
    case Parity::Space:
        return SPACEPARITY;
    }
    return NOPARITY;
}

BYTE stopBitsOf(StopBits stopBits) {
    switch (stopBits) {
    case StopBits::One:
        break;
    case StopBits::OneAndHalf:
        return ONE5STOPBITS;
    case StopBits::Two:
        return TWOSTOPBITS;
    }
    return ONESTOPBIT;
}

} // namespace

Win32CommControl::Win32CommControl(PortMap map) : m_map(std::move(map)) {}

Win32CommControl::~Win32CommControl() {
    closeHandle();
}

void Win32CommControl::closeHandle() {
    if (m_handle)
        ::CloseHandle(handleOf(m_handle));
    m_handle = nullptr;
}

void Win32CommControl::setCommPort(qint16 port) {
    if (m_handle)
        throw CommError(CommFault::AlreadyOpen, QStringLiteral("Port already open"));
    m_commPort = port;
}

void Win32CommControl::setSettings(const LineSettings& settings) {
    m_settings = settings;
    if (m_handle)
        applySettings();
}

void Win32CommControl::setDTREnable(bool enable) {
    m_dtr = enable;
    // A line without modem signals (an emulated port) refuses; the logger needs none there.
    if (m_handle)
        ::EscapeCommFunction(handleOf(m_handle), enable ? SETDTR : CLRDTR);
}

void Win32CommControl::applySettings() {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    bool ok = ::GetCommState(handleOf(m_handle), &dcb) != 0;
    if (ok) {
        dcb.BaudRate = static_cast<DWORD>(m_settings.baud);
        dcb.ByteSize = static_cast<BYTE>(m_settings.dataBits);
        dcb.Parity = parityOf(m_settings.parity);
        dcb.StopBits = stopBitsOf(m_settings.stopBits);
        dcb.fBinary = TRUE;
        dcb.fParity = m_settings.parity != Parity::None;
        // No flow control: the logger paces itself and answers commands only.
        dcb.fOutxCtsFlow = FALSE;
        dcb.fOutxDsrFlow = FALSE;
        dcb.fDsrSensitivity = FALSE;
        dcb.fOutX = FALSE;
        dcb.fInX = FALSE;
        dcb.fDtrControl = m_dtr ? DTR_CONTROL_ENABLE : DTR_CONTROL_DISABLE;
        dcb.fRtsControl = RTS_CONTROL_ENABLE;
        // Every byte as it came, zeros included; a line error does not stop the reads.
        dcb.fErrorChar = FALSE;
        dcb.fNull = FALSE;
        dcb.fAbortOnError = FALSE;
        ok = ::SetCommState(handleOf(m_handle), &dcb) != 0;
    }
    if (!ok) {
        const QString why = lastErrorText();
        closeHandle();
        throw CommError(CommFault::InvalidDevice, QStringLiteral("The line settings were refused: %1").arg(why));
    }
}

void Win32CommControl::setPortOpen(bool open) {
    if (!open) {
        closeHandle();
        m_lost = false;
        m_received.clear();
        return;
    }
    if (m_handle)
        throw CommError(CommFault::AlreadyOpen, QStringLiteral("Port already open"));
    const auto device = m_map.deviceFor(m_commPort);
    if (!device)
        throw CommError(CommFault::InvalidPort, QStringLiteral("Invalid port number %1").arg(m_commPort));
    m_lost = false;
    m_received.clear();
    const std::wstring path = comDevicePath(*device).toStdWString();
    // Not shared: a second program opening the port is refused, as we are when another holds it.
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        const CommFault fault = comOpenFault(error);
        const QString why = qt_error_string(static_cast<int>(error));
        if (fault == CommFault::Busy)
            throw CommError(fault, QStringLiteral("%1 is in use by another program (%2)").arg(*device, why));
        throw CommError(fault, QStringLiteral("%1: %2").arg(*device, why));
    }
    m_handle = handle;
    COMMTIMEOUTS timeouts = immediateReads();
    if (!::SetCommTimeouts(handle, &timeouts)) {
        const QString why = lastErrorText();
        closeHandle();
        throw CommError(CommFault::InvalidDevice, QStringLiteral("%1 is no serial line: %2").arg(*device, why));
    }
    applySettings();
    ::PurgeComm(handle, PURGE_RXCLEAR | PURGE_TXCLEAR);
}

void Win32CommControl::requireOpen() const {
    if (m_lost)
        throw CommError(CommFault::LineLost, QStringLiteral("The serial device was disconnected"));
    if (!m_handle)
        throw CommError(CommFault::NotOpen, QStringLiteral("Device not open"));
}

void Win32CommControl::loseLine(const QString& why) {
    // What was received stays, to be read like any other input; the handle is of no more use.
    closeHandle();
    m_lost = true;
    throw CommError(CommFault::LineLost, QStringLiteral("The serial device was disconnected (%1)").arg(why));
}

int Win32CommControl::waitingInSystem() {
    DWORD errors = 0;
    COMSTAT status{};
    if (!::ClearCommError(handleOf(m_handle), &errors, &status))
        loseLine(lastErrorText());
    return static_cast<int>(std::min<DWORD>(status.cbInQue, std::numeric_limits<int>::max()));
}

bool Win32CommControl::readInto(qsizetype atMost, QString* why) {
    if (atMost <= 0)
        return true;
    const qsizetype before = m_received.size();
    m_received.resize(before + atMost);
    DWORD got = 0;
    const BOOL ok =
        ::ReadFile(handleOf(m_handle), m_received.data() + before, static_cast<DWORD>(atMost), &got, nullptr);
    const DWORD error = ok ? 0 : ::GetLastError();
    m_received.resize(before + (ok ? static_cast<qsizetype>(got) : 0));
    if (!ok)
        *why = qt_error_string(static_cast<int>(error));
    return ok;
}

void Win32CommControl::pullWaiting() {
    for (;;) {
        const qsizetype room = kReadBufferLimit - m_received.size();
        if (room <= 0)
            break;
        const qsizetype chunk = std::min<qsizetype>(room, kReadChunk);
        const qsizetype before = m_received.size();
        QString why;
        if (!readInto(chunk, &why))
            loseLine(why);
        if (m_received.size() - before < chunk)
            break;
    }
    // A line that has gone away (an adapter pulled, a line hung up) may still give empty reads; asking for
    // its state fails. Asked after the reads, so that what came before is kept.
    waitingInSystem();
}

int Win32CommControl::inBufferCount() {
    if (!m_lost) {
        requireOpen();
        try {
            return static_cast<int>(m_received.size()) + waitingInSystem();
        } catch (const CommError&) {
            // lost just now: what it received is counted below
        }
    }
    if (m_received.isEmpty())
        requireOpen();
    return static_cast<int>(m_received.size());
}

void Win32CommControl::clearInBuffer() {
    m_received.clear();
    if (m_handle)
        ::PurgeComm(handleOf(m_handle), PURGE_RXCLEAR);
}

void Win32CommControl::output(const QByteArray& data) {
    requireOpen();
    qsizetype sent = 0;
    while (sent < data.size()) {
        DWORD written = 0;
        if (!::WriteFile(handleOf(m_handle), data.constData() + sent, static_cast<DWORD>(data.size() - sent), &written,
                         nullptr))
            loseLine(lastErrorText());
        if (written == 0)
            loseLine(QStringLiteral("write timed out"));
        sent += static_cast<qsizetype>(written);
    }
}

QByteArray Win32CommControl::input() {
    if (!m_lost) {
        requireOpen();
        try {
            if (m_inputLen <= 0 || m_received.size() < m_inputLen)
                pullWaiting();
        } catch (const CommError&) {
            // lost just now: what it received is read below
        }
    }
    // The line is gone; what arrived before is still handed out, then reads fail.
    if (m_received.isEmpty())
        requireOpen();
    return takeInput(m_received, m_inputLen);
}

void Win32CommControl::waitForNewInput(Nanos limit) {
    using std::chrono::milliseconds;
    if (!m_handle || limit <= Nanos::zero())
        return;
    try {
        pullWaiting();
    } catch (const CommError&) {
        return; // the next read reports it
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::ceil<milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= milliseconds::zero())
            return;
        if (m_received.size() >= kReadBufferLimit) {
            // Full: the rest waits in the driver until input() takes some.
            QThread::msleep(static_cast<unsigned long>(std::min(left, kWaitSlice).count()));
            return;
        }
        // The read blocks until the first new character, without the processor.
        COMMTIMEOUTS waiting = readsWaitingFor(left);
        COMMTIMEOUTS immediate = immediateReads();
        const qsizetype before = m_received.size();
        bool lost = false;
        QString why;
        if (::SetCommTimeouts(handleOf(m_handle), &waiting)) {
            lost = !readInto(std::min<qsizetype>(kReadBufferLimit - before, kReadChunk), &why);
            if (!lost)
                ::SetCommTimeouts(handleOf(m_handle), &immediate);
        }
        if (lost) {
            try {
                loseLine(why);
            } catch (const CommError&) {
                return; // the next read reports it
            }
        }
        if (m_received.size() > before)
            return;
        try {
            waitingInSystem();
        } catch (const CommError&) {
            return; // the next read reports it
        }
        // A driver that returned before the time without a character: look again shortly.
        QThread::msleep(static_cast<unsigned long>(std::min(left, kWaitSlice).count()));
    }
}

std::unique_ptr<CommControl> makeSystemCommControl(PortMap map) {
    return std::make_unique<Win32CommControl>(std::move(map));
}

} // namespace gf
